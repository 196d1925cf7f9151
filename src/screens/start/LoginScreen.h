#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// Who logs in: an account, or, without one, the guest that belongs to this device.
struct LoginIdentity {
    struct Account {
        std::string name;
        std::string password;
    };
    std::optional<Account> account;

    /// The stored account; the guest when neither a name nor a password is stored.
    static LoginIdentity stored();
};

/// What the start-up, login and registration screens share: the chain from the account login on the master
/// server, over the game-server login, the side bet's state and the bag, to the lobby's door.
class LoginScreen : public Panel {
protected:
    enum class Step { MasterLogin, GameLogin, SideBet, Bag };

    LoginScreen();

    /// Starts the chain. The game server is told the same identity that the master server accepted.
    void reqMasterServerLogin(LoginIdentity identity, bool showWaiting);
    void reqIsOpenYDMM();

    /// What to tell a player whose account login was refused with that result.
    static std::string refusalText(int error);

    virtual void onAccountAccepted() {}
    /// The chain has stopped.
    virtual void onLoginFailed(Step step, int error) = 0;
    virtual void onLoggedIn() = 0;

private:
    void respMasterServerLogin(const engine::Value& reply);
    void reqGameServerLogin();
    void respGameServerLogin(const engine::Value& reply);
    void respSSCInfo(const engine::Value& reply);
    void reqPackages();
    void respPackages(const engine::Value& reply);
    void respIsOpenYDMM(const engine::Value& reply);

    bool passed(Step step, const engine::Value& reply);
    engine::Dictionary credentials() const;

    LoginIdentity identity_;
    /// An answer to any other step belongs to an attempt whose connection is gone, and must not lead on.
    std::optional<Step> awaited_;
};

}  // namespace jinhua
