#include "engine/services/UserDefault.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/services/Cipher.h"
#include "engine/services/Files.h"

namespace engine::userDefault {
namespace {

// The file is text: a first line, one "key=value" line for each value, and a last line, without which it
// counts as cut short. Control characters, "=" and "%" are written as "%" and two hexadecimal digits.
constexpr std::string_view kFirstLine = "# user defaults 1\n";
constexpr std::string_view kLastLine = "# end\n";
constexpr const char* kStoreFile = "user-defaults.txt";
constexpr const char* kKeyFile = "user-defaults.key";

using Values = std::map<std::string, std::string>;

struct Store {
    std::string dir;  // empty while the store is in memory alone
    Values values;
    Values forThisRun;
    std::string secretKey;
    bool changed = false;
};
Store store;

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char& c : text) {
        if (static_cast<unsigned char>(c) < ' ' || c == '=' || c == '%') {
            escaped += '%' + cipher::toHex({&c, 1});
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string plain;
    for (size_t mark = text.find('%'); mark != text.npos; mark = text.find('%')) {
        const auto byte = cipher::fromHex(text.substr(mark + 1, 2));
        if (!byte || byte->empty()) return std::nullopt;
        plain.append(text.substr(0, mark)).append(*byte);
        text.remove_prefix(mark + 3);
    }
    return plain.append(text);
}

std::string serialise(const Values& values) {
    std::string text(kFirstLine);
    for (const auto& [key, value] : values) text += escape(key) + '=' + escape(value) + '\n';
    return text.append(kLastLine);
}

std::optional<Values> parse(std::string_view text) {
    if (!text.starts_with(kFirstLine)) return std::nullopt;
    text.remove_prefix(kFirstLine.size());

    Values values;
    while (text != kLastLine) {
        const size_t end = text.find('\n');
        const size_t equals = text.find('=');
        if (end == text.npos || equals > end) return std::nullopt;
        const auto key = unescape(text.substr(0, equals));
        const auto value = unescape(text.substr(equals + 1, end - equals - 1));
        if (!key || !value) return std::nullopt;
        values[*key] = *value;
        text.remove_prefix(end + 1);
    }
    return values;
}

const std::string* find(const Values& values, const std::string& key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

const std::string* findCurrent(const std::string& key) {
    const std::string* value = find(store.forThisRun, key);
    return value ? value : find(store.values, key);
}

// The key is written before the store that holds what it enciphers.
void makeSecretKey() {
    store.secretKey = cipher::randomBytes(cipher::kSealKeyBytes);
    if (!store.dir.empty()) files::writeLater(store.dir + kKeyFile, store.secretKey);
}

}  // namespace

void open(const std::string& dir) {
    close();
    std::error_code error;
    store.dir = (std::filesystem::absolute(dir, error) / "").string();
    files::createFolders(store.dir);
    // A draft that a kill left behind would stay for good, with the secrets that it holds.
    for (const char* file : {kStoreFile, kKeyFile}) files::removeStaleDrafts(store.dir + file);
    store.secretKey = files::read(store.dir + kKeyFile).value_or("");

    const std::string path = store.dir + kStoreFile;
    if (!std::filesystem::exists(path, error)) return;
    if (auto values = parse(files::read(path).value_or(""))) {
        store.values = std::move(*values);
    } else {
        log::warning("%s is corrupt; setting it aside and starting with the defaults", path);
        files::rename(path, path + ".corrupt");
    }
}

void close() {
    flush();
    files::finishWriting();
    store = {};
}

bool flush() {
    if (store.dir.empty()) return true;
    const std::string path = store.dir + kStoreFile;
    // What a failed write carried is given again.
    const bool failed = files::laterWriteFailed(path);
    if (store.changed || failed) files::writeLater(path, serialise(store.values));
    store.changed = false;
    return !failed;
}

std::string getString(const std::string& key, const std::string& fallback) {
    const std::string* value = findCurrent(key);
    return value ? *value : fallback;
}

int getInt(const std::string& key, int fallback) {
    const std::string* value = findCurrent(key);
    return value ? Value(*value).asInt() : fallback;
}

bool getBool(const std::string& key, bool fallback) {
    return getInt(key, fallback) != 0;
}

void setString(const std::string& key, const std::string& value) {
    store.forThisRun.erase(key);
    if (const std::string* old = find(store.values, key); old && *old == value) return;
    store.values[key] = value;
    store.changed = true;
}

void setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void setBool(const std::string& key, bool value) {
    setInt(key, value);
}

void erase(const std::string& key) {
    store.forThisRun.erase(key);
    if (store.values.erase(key) > 0) store.changed = true;
}

void setSecret(const std::string& key, const std::string& value) {
    if (store.secretKey.size() != cipher::kSealKeyBytes) makeSecretKey();
    if (const auto sealed = cipher::seal(store.secretKey, value, key)) {
        setString(key, cipher::toHex(*sealed));
    } else {
        log::warning("cannot encipher \"%s\"; it lasts for this run only", key);
        erase(key);
        setForThisRun(key, value);
    }
}

std::string getSecret(const std::string& key) {
    if (const std::string* value = find(store.forThisRun, key)) return *value;
    const std::string sealed = cipher::fromHex(getString(key)).value_or("");
    return cipher::unseal(store.secretKey, sealed, key).value_or("");
}

void setForThisRun(const std::string& key, const std::string& value) {
    store.forThisRun[key] = value;
}

}  // namespace engine::userDefault
