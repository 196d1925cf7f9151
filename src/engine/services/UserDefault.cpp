#include "engine/services/UserDefault.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>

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

/// Writes files on a thread of its own, in the order they were given: the store waits for the disk before it
/// replaces the old file, and that can take a frame, or many, on a busy machine. A file that is given again
/// before its turn is written once, with the newer bytes.
class Writer {
public:
    ~Writer() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void write(const std::string& path, std::string bytes) {
        {
            const std::lock_guard lock(mutex_);
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
            if (!queue_.empty() && queue_.back().first == path) {
                queue_.back().second = std::move(bytes);
            } else {
                queue_.emplace_back(path, std::move(bytes));
            }
        }
        changed_.notify_all();
    }

    /// Waits until everything given has been written. False when the last write of some file failed.
    bool finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
        return failed_.empty();
    }

    /// Whether the last write of that file failed, without waiting.
    bool hasFailed(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return failed_.contains(path);
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            auto [path, bytes] = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            const bool written = files::write(path, bytes, files::Access::OwnerOnly);
            if (!written) log::warning("cannot write %s", path);
            lock.lock();
            busy_ = false;
            if (written) {
                failed_.erase(path);
            } else {
                failed_.insert(path);
            }
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::string, std::string>> queue_;
    bool busy_ = false;
    std::set<std::string> failed_;
    bool stopping_ = false;
    std::thread thread_;
};
Writer writer;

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
    if (!store.dir.empty()) writer.write(store.dir + kKeyFile, store.secretKey);
}

}  // namespace

void open(const std::string& dir) {
    close();
    std::error_code error;
    store.dir = (std::filesystem::absolute(dir, error) / "").string();
    files::createFolders(store.dir);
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
    finishWriting();
    store = {};
}

bool flush() {
    if (store.dir.empty()) return true;
    const std::string path = store.dir + kStoreFile;
    // What a failed write carried is given again.
    const bool failed = writer.hasFailed(path);
    if (store.changed || failed) writer.write(path, serialise(store.values));
    store.changed = false;
    return !failed;
}

bool finishWriting() {
    return writer.finish();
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
