#pragma once

#include <map>
#include <string>

#include "server/core/World.h"

namespace server {

/// What a new account starts with: enough for a long evening in the novice room.
constexpr int64_t kStartingCoins = 50'000;

/// The master server (address, login, registration, password change), and the game server's login and
/// heartbeat.
class Logins {
public:
    explicit Logins(World& world);

private:
    /// What a session key stands for. It opens the game server once.
    struct Ticket {
        /// Null for the built-in guest account, whose device is named only to the game server.
        Account* player;
        std::string hardwareId;
        int64_t expires;
    };

    void masterLogin(Connection& connection, const Reader& in);
    void gameLogin(Connection& connection, const Reader& in);
    Account* redeem(const std::string& sessionKey, const std::string& login, const std::string& device);
    int registerAccount(const Reader& in);
    int changePassword(const Reader& in);

    Account* findLogin(const std::string& login);
    Account* authenticate(const std::string& login, const std::string& passwordMd5);
    bool isBuiltInGuest(const std::string& login, const std::string& passwordMd5) const;
    Account& guestOf(const std::string& device);

    World& world_;
    std::map<std::string, Ticket> tickets_;
};

}  // namespace server
