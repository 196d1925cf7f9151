#include "engine/services/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/core/Format.h"
#include "engine/services/DataHome.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    operator int() const { return number_; }

private:
    int number_;
};

fs::path executable() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

std::string asFolder(const fs::path& dir) {
    std::error_code error;
    return (fs::absolute(dir, error) / "").string();
}

std::string defaultAssetsDir() {
    return asFolder(executable().parent_path() / "assets");
}

std::string defaultWritablePath() {
    return asFolder(dataHome() / executable().filename());
}

std::string& currentAssetsDir() {
    static std::string dir = defaultAssetsDir();
    return dir;
}

std::string& currentWritablePath() {
    static std::string dir = defaultWritablePath();
    return dir;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// What follows the process id and the serial number in a draft's name.
constexpr const char* kDraftEnd = ".part";

/// The process id in a draft's name without the file's own: "<pid>-<serial>.part".
std::optional<pid_t> draftWriter(std::string_view rest) {
    const size_t dash = rest.find('-');
    if (dash == rest.npos) return std::nullopt;
    const char* const end = rest.data() + dash;
    pid_t pid = 0;
    const auto [stop, fault] = std::from_chars(rest.data(), end, pid);
    if (fault != std::errc() || stop != end || pid <= 0) return std::nullopt;
    return pid;
}

bool isRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

void setAssetsDir(const std::string& dir) {
    currentAssetsDir() = dir.empty() ? defaultAssetsDir() : asFolder(dir);
}

const std::string& assetsDir() {
    return currentAssetsDir();
}

bool setWritablePath(const std::string& dir) {
    currentWritablePath() = dir.empty() ? defaultWritablePath() : asFolder(dir);
    return dir.empty() || createFolders(writablePath());
}

const std::string& writablePath() {
    return currentWritablePath();
}

std::string fullPath(const std::string& name) {
    return name.starts_with('/') ? name : assetsDir() + name;
}

bool exists(const std::string& name) {
    const std::string path = fullPath(name);
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), R_OK) == 0;
}

std::optional<std::string> read(const std::string& name) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const Descriptor file(::open(fullPath(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        done += count;
    }
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, Access access) {
    static std::atomic<unsigned> serial;
    const std::string draft = format("%s.%d-%u%s", path, ::getpid(), serial++, kDraftEnd);
    const bool personal = access == Access::OwnerOnly;

    ::unlink(draft.c_str());  // left by a killed run that had the same process id
    const Descriptor file(
        ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, personal ? 0600 : 0666));
    if (file < 0) return false;
    if (writeAll(file, bytes) && (!personal || ::fdatasync(file) == 0) && rename(draft, path)) return true;
    ::unlink(draft.c_str());
    return false;
}

void removeStaleDrafts(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(kDraftEnd)) continue;
        const std::optional<pid_t> writer = draftWriter(std::string_view(name).substr(prefix.size()));
        if (writer && (*writer == ::getpid() || !isRunning(*writer))) remove(entry.path().string());
    }
}

bool createFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

bool rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool removeTree(const std::string& path) {
    // With a slash at its end, a link's path would name the folder behind it.
    const std::string bare = path.substr(0, path.find_last_not_of('/') + 1);
    std::error_code error;
    return !bare.empty() && fs::remove_all(bare, error) > 0 && !error;
}

}  // namespace engine::files
