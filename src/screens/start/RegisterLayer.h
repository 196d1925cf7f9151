/*
 * Declares the registration screen, which adds a form and one request to the login chain of
 * LoginScreen and overrides how that chain ends.
 */
#pragma once

#include "engine/widgets/EditBox.h"
#include "screens/start/LoginScreen.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// Creates an account, and logs straight in with it.
class RegisterLayer : public LoginScreen {
public:
    RegisterLayer();
    static engine::Ref<RegisterLayer> create() { return engine::make<RegisterLayer>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }

private:
    void finish();
    void reqRegister(const std::string& name, const std::string& password, const std::string& deviceId);
    void respRegister(const engine::Value& reply);
    void reminderWordShowForOneSecond(const std::string& text);

    void onLoginFailed(Step step, int error) override;
    void onLoggedIn() override;

    Sheet sheet_{"RegisterLayer"};
    // The three boxes are set in the constructor and belong to the panel's node tree.
    engine::EditBox* nameBox_;
    engine::EditBox* passwordBox_;
    engine::EditBox* confirmationBox_;
    // Empty until the first request, which is how a reply nobody here asked for is recognised.
    std::optional<LoginIdentity::Account> requested_;
    bool agreed_ = true;
};

}  // namespace jinhua
