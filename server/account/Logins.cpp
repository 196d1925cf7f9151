/*
 * Logging in takes two steps, joined by `tickets_`. The master server checks a password or
 * recognises a device and hands out a random session key; the game server then redeems that key
 * and brings the player into the world. Registration turns a device's guest into an account with a
 * login, and a password change cancels the keys still waiting. Apart from the heartbeat, these
 * requests arrive on connections that have no player yet.
 */
#include "server/account/Logins.h"

#include "server/account/LoginRecord.h"
#include "server/account/Profiles.h"
#include "server/account/Secrets.h"

namespace server {
namespace {

constexpr int kWrongPassword = 3;
constexpr int kBadSessionKey = 4;
constexpr int kBadRegistration = 9;
constexpr int kLoginTaken = 10;
constexpr int kAlreadyOnline = 10;
constexpr int kDeviceRegistered = 11;

constexpr size_t kShortestCredential = 6;
constexpr size_t kSessionKeyBytes = 20;
constexpr int64_t kTicketSeconds = 120;
constexpr int kLoginRewardDays = 7;

/// 127.0.0.1, with its last number first.
constexpr int32_t kLoopbackAddress = 0x0100007F;

// The length counts bytes, not characters: two Chinese characters of three bytes each are enough.
bool isAcceptableCredential(const std::string& text) {
    return text.size() >= kShortestCredential && isPrintable(text);
}

// Does nothing on a second login of the same day. On a new day the counters start afresh, and the
// reward day moves on only if yesterday's reward was taken: after day 2 comes 3, after day 6 comes
// 0 again. A missed day or an untaken reward also leads back to 0.
void renewDay(Account::Daily& daily, int64_t today) {
    if (daily.day == today) return;
    const bool unbroken = daily.day == today - 1 && daily.loginRewardTaken;
    daily = {.day = today, .loginRewardDay = unbroken ? (daily.loginRewardDay + 1) % kLoginRewardDays : 0};
}

}  // namespace

// The handlers keep `this`, so the object must stay where it is for as long as the world can call
// them.
Logins::Logins(World& world) : world_(world) {
    world.handleStranger(Service::Master, MSG_IP_AND_PORT, 19, [this](Connection& connection, const Reader&) {
        connection.send(Writer(MSG_IP_AND_PORT).i32(13, kLoopbackAddress).u16(17, world_.ports().game));
    });
    world.handleStranger(Service::Master, MSG_MASTER_SERVER_LOGIN, 201,
                         std::bind_front(&Logins::masterLogin, this));
    world.handleStranger(Service::Master, MSG_REGISTER, 157,
                         [this](Connection& connection, const Reader& in) {
                             connection.send(statusMessage(MSG_REGISTER, registerAccount(in)));
                         });
    world.handleStranger(Service::Master, MSG_MODIFY_PASSWORD, 162,
                         [this](Connection& connection, const Reader& in) {
                             connection.send(statusMessage(MSG_MODIFY_PASSWORD, changePassword(in)));
                         });
    world.handleStranger(Service::Game, MSG_GAME_SERVER_LOGIN, 171,
                         std::bind_front(&Logins::gameLogin, this));
    world.handle(MSG_HEART_BREAK, kHeadSize,
                 [this](Account& player, const Reader&) { world_.send(player, Writer(MSG_HEART_BREAK)); });
}

void Logins::masterLogin(Connection& connection, const Reader& in) {
    const std::string login = in.text(17, 65);
    const std::string passwordMd5 = in.text(82, 45);
    const std::string device = in.text(127, 40);

    // No login but a device means a guest, who is created on the first visit. Anything else needs
    // a matching password.
    Account* player = login.empty() && !device.empty() ? &guestOf(device) : authenticate(login, passwordMd5);
    if (!player && !isBuiltInGuest(login, passwordMd5)) {
        connection.send(statusMessage(MSG_MASTER_SERVER_LOGIN, kWrongPassword));
        return;
    }
    const int64_t now = world_.seconds();
    // Sweeps out the keys that nobody came back for, so that abandoned logins do not pile up.
    std::erase_if(tickets_, [now](const auto& entry) { return entry.second.expires < now; });
    const std::string sessionKey = randomToken(kSessionKeyBytes);
    // `player` is null here for the built-in guest. A key given out at second 1000 is good up to
    // and including 1120.
    tickets_[sessionKey] = {player, in.text(171, 30), now + kTicketSeconds};
    connection.send(Writer(MSG_MASTER_SERVER_LOGIN, 201).text(82, 45, sessionKey));
}

void Logins::gameLogin(Connection& connection, const Reader& in) {
    Account* player = redeem(in.text(82, 45), in.text(17, 65), in.text(127, 40));
    if (!player || player->computer) {
        connection.send(statusMessage(MSG_GAME_SERVER_LOGIN, player ? kAlreadyOnline : kBadSessionKey));
        return;
    }
    // The newest login wins. An older connection is most often what a crashed client left, and its heartbeat
    // would keep the player out for more than a minute.
    world_.logOut(*player);
    // The day is renewed before the events and the reply, so that both see today's counters.
    // `loggedIn` comes after the reply, so whatever its listeners send follows the record that
    // fills the client's model.
    renewDay(player->daily, world_.today());
    world_.events().loggingIn(*player);
    world_.logIn(connection, *player);
    connection.send(loginRecord(*player, world_.accounts().find(player->spouse), world_.seconds()));
    world_.events().loggedIn(*player);
}

Account* Logins::redeem(const std::string& sessionKey, const std::string& login, const std::string& device) {
    // Taking the ticket out before any check makes the key good for one attempt, even a late one
    // or one with the wrong name.
    const auto entry = tickets_.extract(sessionKey);
    if (!entry || entry.mapped().expires < world_.seconds()) return nullptr;
    const Ticket& ticket = entry.mapped();
    if (!ticket.player) {
        // The built-in guest plays as the guest of the device named now, or else of the hardware
        // id from the first step. With neither there is no account to give.
        const std::string& known = device.empty() ? ticket.hardwareId : device;
        return known.empty() ? nullptr : &guestOf(known);
    }
    // A guest is recognised by the device and a registered player by the login, which must agree
    // with the account that the key was made for.
    const bool named =
        ticket.player->isGuest() ? ticket.player->device == device : ticket.player->login == login;
    return named ? ticket.player : nullptr;
}

int Logins::registerAccount(const Reader& in) {
    const std::string device = in.text(17, 40);
    const std::string login = in.text(57, 56);
    const std::string password = in.text(113, 40);
    const Options& options = world_.options();

    if (device.empty() || !isAcceptableCredential(login) || !isAcceptableCredential(password))
        return kBadRegistration;
    // The markers count as taken in either role, because the built-in guest may log in with either
    // one as its name.
    if (findLogin(login) || login == options.guestNameMarker || login == options.guestPasswordMarker) {
        return kLoginTaken;
    }
    // One registered account a device. Its guest does not count, since that is the account about
    // to be registered.
    if (world_.accounts().findIf(
            [&](const Account& other) { return other.device == device && !other.isGuest(); })) {
        return kDeviceRegistered;
    }
    // The device's guest becomes the account and keeps what it has won.
    Account& player = guestOf(device);
    player.login = login;
    // The password arrives here as plain text, but a login sends its MD5. Hashing the MD5 lets
    // `authenticate` compare the two.
    player.passwordHash = hashPassword(md5Hex(password), options.passwordRounds);
    return kOk;
}

int Logins::changePassword(const Reader& in) {
    // The old password comes as an MD5, the new one below as plain text.
    Account* player = authenticate(in.text(17, 56), in.text(73, 45));
    if (!player) return kWrongPassword;
    const std::string password = in.text(118, 40);
    if (!isAcceptableCredential(password)) return kBadRegistration;
    player->passwordHash = hashPassword(md5Hex(password), world_.options().passwordRounds);
    // Keys obtained with the old password stop working; a player already in the game is not logged
    // out here.
    std::erase_if(tickets_, [player](const auto& entry) { return entry.second.player == player; });
    return kOk;
}

Account* Logins::findLogin(const std::string& login) {
    // Guests and computer players are created without a login, so an empty one must not be
    // searched for: it would find one of them.
    if (login.empty()) return nullptr;
    return world_.accounts().findIf([&](const Account& account) { return account.login == login; });
}

Account* Logins::authenticate(const std::string& login, const std::string& passwordMd5) {
    Account* player = findLogin(login);
    return player && passwordMatches(player->passwordHash, passwordMd5) ? player : nullptr;
}

/// The login screen knows the two markers in either order.
bool Logins::isBuiltInGuest(const std::string& login, const std::string& passwordMd5) const {
    const std::string& name = world_.options().guestNameMarker;
    const std::string& password = world_.options().guestPasswordMarker;
    if (name.empty() || password.empty()) return false;
    return (login == name && passwordMd5 == md5Hex(password)) ||
           (login == password && passwordMd5 == md5Hex(name));
}

// Finds the device's guest or creates one, so callers always get an account. The name is the id
// with the guest suffix, which `Profiles` refuses as a chosen name.
Account& Logins::guestOf(const std::string& device) {
    Account* known = world_.accounts().findIf(
        [&](const Account& account) { return account.isGuest() && account.device == device; });
    if (known) return *known;
    Account& guest = world_.accounts().create();
    guest.device = device;
    guest.name = std::to_string(guest.id) + std::string(kGuestSuffix);
    guest.coins = kStartingCoins;
    return guest;
}

}  // namespace server
