#pragma once

#include <string_view>

#include "engine/widgets/EditBox.h"

// What the login, registration and password-change forms have in common.

namespace jinhua {

/// Black text, for the light entry fields. The length limits are those of account names and passwords.
engine::EditBox::Style nameBoxStyle(float fontSize, std::string placeholder);
engine::EditBox::Style passwordBoxStyle(float fontSize, std::string placeholder);

// Each gives the first thing to complain of, or null. Lengths count bytes, as the wire's fields do.

const char* registrationFault(bool agreed, std::string_view name, std::string_view password,
                              std::string_view confirmation);
const char* passwordChangeFault(std::string_view name, std::string_view oldPassword,
                                std::string_view newPassword, std::string_view confirmation);

}  // namespace jinhua
