#pragma once

#include <cstdint>
#include <string>

namespace jinhua {

/// What an operator may change without a new build. The client and the local server read the same file;
/// `jinhua.example.toml` explains each key, and `app/launch/SettingsFile.cpp` maps keys to members.
struct Settings {
    struct Servers {
        std::string masterHost = "127.0.0.1";
        uint16_t masterPort = 25600;
        uint16_t gamePort = 25601;  ///< The local server's; the client learns it from the master.
        std::string webHost = "127.0.0.1";
        uint16_t webPort = 8080;
        std::string photoHost = "127.0.0.1";
        uint16_t photoPort = 3099;
        std::string updateUrl = "http://127.0.0.1:8080";

        bool operator==(const Servers&) const = default;
    } servers;

    struct WebApi {
        std::string clientWord = "lumo";     ///< 4 letters.
        std::string cipherKey = "jinhua08";  ///< 8 characters.

        bool operator==(const WebApi&) const = default;
    } webApi;

    struct Accounts {
        std::string guestNameMarker = "408213";
        std::string guestPasswordMarker = "visit_870";
        int64_t administratorId = 1000;  ///< This user's horn lines in the lobby go out as announcements.

        bool operator==(const Accounts&) const = default;
    } accounts;

    /// Shown to the player as they stand.
    struct Texts {
        std::string contactNumber = "000-0000-0000";
        std::string permitLine = "本地试玩版 仅供娱乐";
        std::string updateSite = "官方网站";  ///< Where a player is sent when the self-update fails.

        bool operator==(const Texts&) const = default;
    } texts;

    struct Analytics {
        std::string appKey = "000000000000000000000000";  ///< 24 hexadecimal digits.
        std::string channel = "12014A0200";

        bool operator==(const Analytics&) const = default;
    } analytics;

    struct Payments {
        std::string url;  ///< Empty for the web server's "/pay"; see `paymentUrl`.

        bool operator==(const Payments&) const = default;
    } payments;

    bool operator==(const Settings&) const = default;

    /// "http://host:port", to which a path is appended.
    std::string webUrl() const { return origin(servers.webHost, servers.webPort); }
    std::string photoUrl() const { return origin(servers.photoHost, servers.photoPort); }
    /// Where a simulated checkout reports its order.
    std::string paymentUrl() const { return payments.url.empty() ? webUrl() + "/pay" : payments.url; }

private:
    static std::string origin(const std::string& host, uint16_t port) {
        return "http://" + host + ":" + std::to_string(port);
    }
};

/// The settings of this run. Assigned at launch, before any other thread starts.
inline Settings& settings() {
    static Settings current;
    return current;
}

}  // namespace jinhua
