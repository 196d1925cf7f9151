/*
 * Declares the form's flow from confirm() over reqModifyPassword() to respModifyPassword(), with
 * the four boxes as its input.
 */
#pragma once

#include "engine/widgets/EditBox.h"
#include "screens/common/Panel.h"

namespace jinhua {

/// The login screen's password-change form; its pictures are in that screen's sheet.
class ChangePassword : public Panel {
public:
    ChangePassword();
    static engine::Ref<ChangePassword> create() { return engine::make<ChangePassword>(); }

private:
    void confirm();
    void reqModifyPassword(const std::string& name, const std::string& oldPassword,
                           const std::string& newPassword);
    void respModifyPassword(const engine::Value& reply);
    void reminderWordShowForOneSecond(const std::string& text);

    // The boxes are children of the panel sprite, so these pointers do not own them; the
    // constructor sets all four.
    engine::EditBox* nameBox_;
    engine::EditBox* oldPasswordBox_;
    engine::EditBox* newPasswordBox_;
    engine::EditBox* confirmationBox_;
};

}  // namespace jinhua
