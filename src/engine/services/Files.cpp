/*
 * Resolves names against two folders and reads, replaces and removes whole files. A replacement is
 * built as a draft beside its target: bytes are appended, the user's own data is flushed, and a
 * rename puts the draft in place. Deferred writes take the same route from one background thread,
 * which shares a queue and a set of failed paths with its callers under one mutex. That thread
 * starts with the first deferred write, and the queue is emptied before it is joined at exit.
 */
#include "engine/services/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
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

// An unreadable link gives an empty path, and the default assets folder then falls back to
// "assets" below the current directory.
fs::path executable() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

// Joining with "" adds the closing slash just when it is missing: "/a/b" and "/a/b/" both give
// "/a/b/". A relative folder is fixed against the current directory now, so a later change of
// directory does not move it.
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

// The system may take fewer bytes than offered, so the rest is offered again. Empty input succeeds
// without a system call, which lets `FileWriter::append` be asked for its state alone.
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
    // The number must reach right up to the dash: "812-3.part" gives 812, "81x-3.part" nothing.
    // Zero is refused because `kill` would take it for the whole process group.
    if (fault != std::errc() || stop != end || pid <= 0) return std::nullopt;
    return pid;
}

// Signal 0 delivers nothing and just tests for the process; EPERM means that it exists but belongs
// to another user.
bool isRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The user's own data waits for the disk before it replaces the old file, and on a busy machine that can take
// a frame, or many.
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
            // Just the newest entry is compared, which keeps the order: A, A, B shrinks to A, B,
            // while A, B, A stays three writes. An entry being written has already left the queue,
            // so its bytes are not touched.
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
        // The entry being written is no longer in the queue, so an empty queue alone would end the
        // wait too early.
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
            // An empty queue gets past the wait only when stopping, so whatever was queued before
            // the destructor ran is still written.
            if (queue_.empty()) return;
            auto [path, bytes] = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // The disk is used without the lock, so callers can go on queueing meanwhile.
            lock.unlock();
            const bool written = files::write(path, bytes, Access::OwnerOnly);
            if (!written) log::warning("cannot write %s", path);
            lock.lock();
            busy_ = false;
            if (written) {
                failed_.erase(path);
            } else {
                failed_.insert(path);
            }
            // Callers in `finish` wait on the same condition as this thread, hence `notify_all`:
            // waking a single waiter could pick the wrong one.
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

Writer& writer() {
    static Writer instance;
    return instance;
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
    // The new path is in force even when creating the folder fails. Restoring the default returns
    // true without creating anything.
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
    // The check looks at the opened descriptor, not the path, so it holds for the very file that
    // is read below.
    if (file < 0 || ::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 means that the file shrank after its size was taken; a partial result is
        // not returned. An empty file skips the loop and gives an empty string.
        if (count <= 0) return std::nullopt;
        done += count;
    }
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, Access access) {
    FileWriter file(path, access);
    return file.append(bytes) && file.commit();
}

FileWriter::FileWriter(std::string path, Access access) : path_(std::move(path)) {
    static std::atomic<unsigned> serial;
    // For "/d/save", process 812 and serial 0 the draft is "/d/save.812-0.part". Being in the same
    // folder keeps the rename within one file system, and the atomic serial keeps writers on
    // different threads apart.
    draft_ = format("%s.%d-%u%s", path_, ::getpid(), serial++, kDraftEnd);
    personal_ = access == Access::OwnerOnly;
    ::unlink(draft_.c_str());  // left by a killed run that had the same process id
    file_ = ::open(draft_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, personal_ ? 0600 : 0666);
    failed_ = file_ < 0;
}

FileWriter::~FileWriter() {
    // Negative after a failed open or once `commit` has closed the draft; neither leaves anything
    // to clean up here.
    if (file_ < 0) return;
    ::close(file_);
    ::unlink(draft_.c_str());
}

bool FileWriter::append(std::string_view bytes) {
    if (!failed_) failed_ = !writeAll(file_, bytes);
    return !failed_;
}

bool FileWriter::commit() {
    // Flushing has to come before the rename, or a power cut could leave the new name on
    // incomplete data. On failure the descriptor stays open, and the destructor removes the draft.
    if (failed_ || (personal_ && ::fdatasync(file_) != 0)) return false;
    ::close(std::exchange(file_, -1));
    if (rename(draft_, path_)) return true;
    ::unlink(draft_.c_str());
    return false;
}

void removeStaleDrafts(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(kDraftEnd)) continue;
        // For "save", the name "save.812-0.part" leaves "812-0.part" to parse; names that do not
        // fit this pattern are kept.
        const std::optional<pid_t> writer = draftWriter(std::string_view(name).substr(prefix.size()));
        if (writer && (*writer == ::getpid() || !isRunning(*writer))) remove(entry.path().string());
    }
}

void writeLater(const std::string& path, std::string bytes) {
    writer().write(path, std::move(bytes));
}

bool finishWriting() {
    return writer().finish();
}

bool laterWriteFailed(const std::string& path) {
    return writer().hasFailed(path);
}

bool createFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // `create_directories` also returns false for a folder that was already there, so the result
    // is tested instead.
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
