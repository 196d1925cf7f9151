#pragma once

#include "engine/widgets/EditBox.h"
#include "screens/start/LoginScreen.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// Logs in by name and password, or as the device's guest; leads to registration and the password change.
class LoginLayer : public LoginScreen {
public:
    LoginLayer();
    static engine::Ref<LoginLayer> create() { return engine::make<LoginLayer>(); }
    static engine::Ref<engine::Scene> scene();

    void reminderWordShowForOneSecond(const std::string& text);

private:
    engine::EditBox* addBox(engine::Node* panel, engine::EditBox::Style style, float y, int tag);
    void showStoredAccount();
    void toggleRememberPassword(engine::Sprite* toggle);
    void login();
    bool isGuestLogin() const;

    void onAccountAccepted() override;
    void onLoginFailed(Step step, int error) override;
    void onLoggedIn() override;

    Sheet sheet_{"LoginLayer"};
    engine::EditBox* nameBox_;
    engine::EditBox* passwordBox_;
    std::string enteredName_;
    std::string enteredPassword_;
    bool rememberPassword_ = true;
};

}  // namespace jinhua
