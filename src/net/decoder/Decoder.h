#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Value.h"

namespace jinhua {

class ControlCenter;

namespace decoder {

/// Writes what a whole message says into the model and sends the requests that it calls for. Gives the
/// dictionary for the screens: "messageCode", "error" where a request failed, and the keys of the code.
///
/// A message of a wrong length, or with a seat, an index or a card that cannot be, is logged and changes
/// nothing. Where a screen waits for it, "error" is `RESULT_BAD_LENGTH` or `RESULT_BAD_CONTENT`.
std::optional<engine::Dictionary> decode(std::string_view message, ControlCenter& model);

}  // namespace decoder
}  // namespace jinhua
