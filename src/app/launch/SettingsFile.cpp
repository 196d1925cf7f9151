/*
 * Reads a TOML file into Settings by way of one list of keys. keysOf ties each "table.key" name to
 * a member and a check; takeValues walks the file, finds the key for each value and lets it check
 * and store in one step. Complaints about values are gathered rather than thrown, so one run
 * reports them all, and the good values are stored even then. A file that does not parse changes
 * nothing.
 */
#include "app/launch/SettingsFile.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string_view>

namespace jinhua::launch {
namespace {

// One allowed setting. `take` both checks a value and stores it through a reference to the member,
// so a Key must not be used after the Settings it was made from is gone.
struct Key {
    std::string name;
    std::string expected;                         // completes "… must be"
    std::function<bool(const toml::node&)> take;  // false for a bad value
};

struct TextRule {
    const char* expected;
    bool (*accepts)(std::string_view);
};

// The unsigned char matters: the cctype functions are undefined for most negative values, which
// the bytes of UTF-8 text become where char is signed.
bool allOf(std::string_view text, int (*isOfClass)(int)) {
    return std::all_of(text.begin(), text.end(), [isOfClass](unsigned char c) { return isOfClass(c) != 0; });
}

bool isHost(std::string_view text) {
    return !text.empty() &&
           allOf(text, [](int c) -> int { return isalnum(c) || c == '.' || c == '-' || c == '_'; });
}

bool isUrl(std::string_view text) {
    return (text.starts_with("http://") || text.starts_with("https://")) && !text.ends_with("//") &&
           allOf(text, isgraph);
}

constexpr TextRule kAnyText{"a text", [](std::string_view) { return true; }};
constexpr TextRule kMarker{"a text that is not empty", [](std::string_view text) { return !text.empty(); }};
constexpr TextRule kHost{"a host name or an IPv4 address", isHost};
constexpr TextRule kBaseUrl{"an http or https address without a \"/\" at its end",
                            [](std::string_view text) { return isUrl(text) && !text.ends_with('/'); }};
// Unlike kBaseUrl, this lets a closing "/" through.
constexpr TextRule kOptionalUrl{"an http or https address, or empty",
                                [](std::string_view text) { return text.empty() || isUrl(text); }};
constexpr TextRule kClientWord{
    "4 letters", [](std::string_view text) { return text.size() == 4 && allOf(text, isalpha); }};
// A space counts as printable and is accepted.
constexpr TextRule kCipherKey{"8 ASCII characters",
                              [](std::string_view text) { return text.size() == 8 && allOf(text, isprint); }};
constexpr TextRule kAppKey{"24 hexadecimal digits",
                           [](std::string_view text) { return text.size() == 24 && allOf(text, isxdigit); }};

Key text(const char* name, std::string& member, TextRule rule) {
    return {name, rule.expected, [&member, rule](const toml::node& node) {
                // Only a TOML string will do; a number is not converted. On failure the member
                // keeps its earlier value.
                const auto value = node.value_exact<std::string>();
                if (!value || !rule.accepts(*value)) return false;
                member = *value;
                return true;
            }};
}

template <class Number>
Key number(const char* name, Number& member, const char* expected, int64_t low, int64_t high) {
    return {name, expected, [&member, low, high](const toml::node& node) {
                const auto value = node.value_exact<int64_t>();
                // The range is checked before the cast, which would otherwise turn 70000 into port
                // 4464.
                if (!value || *value < low || *value > high) return false;
                member = static_cast<Number>(*value);
                return true;
            }};
}

Key port(const char* name, uint16_t& member) {
    return number(name, member, "a port number from 1 to 65535", 1, UINT16_MAX);
}

// Both loadSettings and settingKeys draw on this list, so a new setting is accepted in the file
// only once it has a line here.
std::vector<Key> keysOf(Settings& settings) {
    return {
        text("servers.master_host", settings.servers.masterHost, kHost),
        port("servers.master_port", settings.servers.masterPort),
        port("servers.game_port", settings.servers.gamePort),
        text("servers.web_host", settings.servers.webHost, kHost),
        port("servers.web_port", settings.servers.webPort),
        text("servers.photo_host", settings.servers.photoHost, kHost),
        port("servers.photo_port", settings.servers.photoPort),
        text("servers.update_url", settings.servers.updateUrl, kBaseUrl),
        text("web_api.client_word", settings.webApi.clientWord, kClientWord),
        text("web_api.cipher_key", settings.webApi.cipherKey, kCipherKey),
        text("accounts.guest_name_marker", settings.accounts.guestNameMarker, kMarker),
        text("accounts.guest_password_marker", settings.accounts.guestPasswordMarker, kMarker),
        number("accounts.administrator_id", settings.accounts.administratorId, "a user id", 0, INT64_MAX),
        text("texts.contact_number", settings.texts.contactNumber, kAnyText),
        text("texts.permit_line", settings.texts.permitLine, kAnyText),
        text("texts.update_site", settings.texts.updateSite, kAnyText),
        text("analytics.app_key", settings.analytics.appKey, kAppKey),
        text("analytics.channel", settings.analytics.channel, kAnyText),
        text("payments.url", settings.payments.url, kOptionalUrl),
    };
}

std::string complaint(const std::string& path, const toml::source_region& place, std::string_view what) {
    // Gives lines such as "my.toml:7: unknown setting foo".
    return (path + ":" + std::to_string(place.begin.line) + ": ").append(what);
}

std::vector<std::string> takeValues(const std::string& path, const toml::table& file,
                                    const std::vector<Key>& keys) {
    std::vector<std::string> complaints;
    const auto complain = [&](const toml::node& node, const std::string& what) {
        complaints.push_back(complaint(path, node.source(), what));
    };

    for (const auto& [tableName, node] : file) {
        const std::string table(tableName.str());
        // With the dot, a table called "server" does not pass for "servers".
        const std::string prefix = table + ".";
        const bool known = std::any_of(keys.begin(), keys.end(),
                                       [&](const Key& key) { return key.name.starts_with(prefix); });
        if (!known || !node.is_table()) {
            // An unknown name is reported as such whatever it holds, while "servers = 5" gives
            // "servers must be a table".
            complain(node, known ? table + " must be a table" : "unknown setting " + table);
            continue;
        }
        // Goes one level deep: a further table inside is treated as a plain value, and is either
        // unknown or of the wrong kind.
        for (const auto& [keyName, value] : *node.as_table()) {
            const std::string name = prefix + std::string(keyName.str());
            const auto key =
                std::find_if(keys.begin(), keys.end(), [&](const Key& each) { return each.name == name; });
            if (key == keys.end()) {
                complain(value, "unknown setting " + name);
            } else if (!key->take(value)) {
                complain(value, name + " must be " + key->expected);
            }
        }
    }
    return complaints;
}

}  // namespace

std::vector<std::string> loadSettings(const std::string& path, Settings& settings) {
    std::error_code ignored;
    // With an error code this check does not throw when the path cannot be examined. A folder gets
    // the same message as a missing file.
    if (!std::filesystem::is_regular_file(path, ignored)) return {path + ": no such file"};
    try {
        // Parsing finishes before takeValues begins, so a syntax error leaves `settings`
        // untouched. The temporary table and keys live until the call returns.
        return takeValues(path, toml::parse_file(path), keysOf(settings));
    } catch (const toml::parse_error& error) {
        return {complaint(path, error.source(), error.description())};
    }
}

std::vector<std::string> settingKeys() {
    // The keys need members to refer to, though nothing is written to them: only the names are
    // copied out.
    Settings unused;
    std::vector<std::string> names;
    for (const Key& key : keysOf(unused)) names.push_back(key.name);
    return names;
}

}  // namespace jinhua::launch
