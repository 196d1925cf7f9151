#include "engine/services/Unzip.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr zip_int64_t kMaxEntries = 10'000;
constexpr size_t kChunkBytes = 64 << 10;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive openArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
}

Archive openArchiveFile(const std::string& path) {
    return {zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard};
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    const mode_t type = (attributes >> 16) & S_IFMT;
    return system != ZIP_OPSYS_UNIX || type == 0 || type == S_IFREG || type == S_IFDIR;
}

bool staysInside(const fs::path& folder, const fs::path& name) {
    if (name.empty() || name.is_absolute()) return false;
    fs::path reached = folder;
    for (const auto& step : name) {
        std::error_code error;
        reached /= step;
        if (step == ".." || fs::is_symlink(reached, error)) return false;
    }
    return true;
}

/// Hands what really comes out of an entry to `take`, a chunk at a time, since the size that an archive
/// states may be a lie. The length of the entry; nothing when it is damaged, longer than `maxBytes`, or
/// `take` fails.
template <class Take>
std::optional<size_t> inflate(zip_t* archive, zip_uint64_t index, size_t maxBytes,
                              const std::atomic<bool>& cancelled, Take take) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                  zip_fclose);
    size_t length = 0;
    std::string chunk(kChunkBytes, '\0');
    while (file && !cancelled) {
        const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size());
        if (count == 0) return length;
        if (count < 0 || length + count > maxBytes) break;
        length += count;
        if (!take(std::string_view(chunk).substr(0, count))) break;
    }
    return std::nullopt;
}

UnzipResult refuse(const std::string& reason) {
    log::warning("zip archive refused: %s", reason);
    return UnzipResult::BadArchive;
}

/// Every entry, once its archive has been checked whole.
UnzipResult writeEntries(zip_t* archive, zip_int64_t count, const std::string& folder,
                         const std::atomic<bool>& cancelled) {
    for (zip_int64_t index = 0; index < count; ++index) {
        if (cancelled) return UnzipResult::Cancelled;
        const fs::path path = fs::path(folder) / zip_get_name(archive, index, 0);
        bool written = files::createFolders(path.parent_path());
        if (written && path.has_filename()) {
            files::FileWriter file(path);
            written = inflate(archive, index, SIZE_MAX, cancelled,
                              [&](std::string_view bytes) { return file.append(bytes); }) &&
                      file.commit();
        }
        if (cancelled) return UnzipResult::Cancelled;
        if (!written) {
            log::warning("cannot write %s", path.string());
            return UnzipResult::CannotWrite;
        }
    }
    return UnzipResult::Done;
}

UnzipResult unpack(const Archive& archive, const std::string& folder, size_t maxBytes,
                   const std::atomic<bool>& cancelled) {
    if (!archive) return refuse("it cannot be opened");
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 1 || count > kMaxEntries)
        return refuse(format("it has %lld entries", static_cast<long long>(count)));

    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) return refuse("an entry has no name");
        if (!isFileOrFolder(archive.get(), index)) return refuse(format("%s is no plain file", name));
        if (!staysInside(folder, name)) return refuse(format("%s leads out of the folder", name));

        const auto length =
            inflate(archive.get(), index, maxBytes, cancelled, [](std::string_view) { return true; });
        if (cancelled) return UnzipResult::Cancelled;
        if (!length) return refuse(format("%s is damaged or too large", name));
        maxBytes -= *length;
    }
    return writeEntries(archive.get(), count, folder, cancelled);
}

}  // namespace

UnzipResult unzip(std::string_view bytes, const std::string& folder, size_t maxBytes,
                  const std::atomic<bool>& cancelled) {
    return unpack(openArchive(bytes), folder, maxBytes, cancelled);
}

UnzipResult unzipFile(const std::string& archivePath, const std::string& folder, size_t maxBytes,
                      const std::atomic<bool>& cancelled) {
    return unpack(openArchiveFile(archivePath), folder, maxBytes, cancelled);
}

}  // namespace engine
