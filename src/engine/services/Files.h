#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the program's files are, and whole-file access to them.
///
/// A `name` is an absolute path, or a path below the assets folder. The two folders are set on the main
/// thread; what works on absolute paths is callable from any thread.
namespace engine::files {

/// An empty text restores the default, "assets/" beside the executable.
void setAssetsDir(const std::string& dir);
/// Absolute, ending with "/".
const std::string& assetsDir();

/// Also creates the folder; false when that fails. An empty text restores the default, a folder named
/// after the executable in the user's data folder.
bool setWritablePath(const std::string& dir);
/// Absolute, ending with "/".
const std::string& writablePath();

std::string fullPath(const std::string& name);
/// True for a regular file that may be read.
bool exists(const std::string& name);
/// Nothing when `name` is not a regular file or cannot be read.
std::optional<std::string> read(const std::string& name);

enum class Access {
    Shared,     ///< For what can be fetched again; writing does not wait for the disk.
    OwnerOnly,  ///< For the user's own data; it is on the disk before it replaces the old file.
};

/// Replaces the file in one step: even after a kill it holds either its old content or all of `bytes`.
bool write(const std::string& path, std::string_view bytes, Access access = Access::Shared);

/// Writes one file piece by piece, for what is too large to hold in memory. Like `write`, it replaces the
/// file in one step, on `commit`; dropped before that, it leaves the file as it was and no draft behind.
class FileWriter {
public:
    explicit FileWriter(std::string path, Access access = Access::Shared);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    /// False once any piece could not be written, or the draft could not be made.
    bool append(std::string_view bytes);
    bool commit();

private:
    std::string path_;
    std::string draft_;
    bool personal_;
    int file_;
    bool failed_ = false;
};
/// Removes the drafts of `path` that `write` leaves when it is killed. Those of a writer that still runs are
/// kept, unless it is this process, which must not be writing `path` meanwhile.
void removeStaleDrafts(const std::string& path);
/// Writes as `Access::OwnerOnly` does, on a thread of its own and in the order given, so that the caller
/// never waits for the disk. New bytes for a file that is still waiting its turn take the place of the old
/// ones. A failure is logged.
void writeLater(const std::string& path, std::string bytes);
/// Waits until all that `writeLater` was given is written; false when the last write of some file failed.
bool finishWriting();
/// Whether the last write of that file by `writeLater` failed; does not wait.
bool laterWriteFailed(const std::string& path);
/// Makes the folder and its missing parents; true when it is there afterwards.
bool createFolders(const std::string& path);
bool rename(const std::string& from, const std::string& to);
/// Removes one file; false when there was none.
bool remove(const std::string& path);
/// Removes a folder with all that it holds. A link is removed itself, never followed.
bool removeTree(const std::string& path);

}  // namespace engine::files
