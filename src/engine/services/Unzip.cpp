#include "engine/services/Unzip.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr zip_int64_t kMaxEntries = 10'000;
constexpr size_t kChunkBytes = 64 << 10;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct Entry {
    fs::path path;  // ends with a separator for a folder
    std::string content;
};

Archive openArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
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

/// Counts what really comes out, since the size that an archive states may be a lie.
std::optional<std::string> inflate(zip_t* archive, zip_uint64_t index, size_t maxBytes,
                                   const std::atomic<bool>& cancelled) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                  zip_fclose);
    std::string content;
    std::string chunk(kChunkBytes, '\0');
    while (file && !cancelled) {
        const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size());
        if (count == 0) return content;
        if (count < 0 || content.size() + count > maxBytes) break;
        content.append(chunk, 0, count);
    }
    return std::nullopt;
}

UnzipResult refuse(const std::string& reason) {
    log::warning("zip archive refused: %s", reason);
    return UnzipResult::BadArchive;
}

UnzipResult writeEntries(const std::vector<Entry>& entries, const std::atomic<bool>& cancelled) {
    for (const auto& entry : entries) {
        if (cancelled) return UnzipResult::Cancelled;
        if (!files::createFolders(entry.path.parent_path()) ||
            (entry.path.has_filename() && !files::write(entry.path, entry.content))) {
            log::warning("cannot write %s", entry.path.string());
            return UnzipResult::CannotWrite;
        }
    }
    return UnzipResult::Done;
}

}  // namespace

UnzipResult unzip(std::string_view bytes, const std::string& folder, size_t maxBytes,
                  const std::atomic<bool>& cancelled) {
    const Archive archive = openArchive(bytes);
    if (!archive) return refuse("it cannot be opened");
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 1 || count > kMaxEntries)
        return refuse(format("it has %lld entries", static_cast<long long>(count)));

    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name) return refuse("an entry has no name");
        if (!isFileOrFolder(archive.get(), index)) return refuse(format("%s is no plain file", name));
        if (!staysInside(folder, name)) return refuse(format("%s leads out of the folder", name));

        auto content = inflate(archive.get(), index, maxBytes, cancelled);
        if (cancelled) return UnzipResult::Cancelled;
        if (!content) return refuse(format("%s is damaged or too large", name));
        maxBytes -= content->size();
        entries.push_back({fs::path(folder) / name, std::move(*content)});
    }
    return writeEntries(entries, cancelled);
}

}  // namespace engine
