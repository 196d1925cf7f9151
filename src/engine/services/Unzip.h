#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace engine {

enum class UnzipResult { Done, BadArchive, CannotWrite, Cancelled };

/// Unpacks a zip archive from an untrusted source into `folder`, an absolute path. Callable from any thread.
///
/// Nothing is written unless the whole archive is sound: every checksum right, no more than `maxBytes` in
/// all, no entry a link, and none that leads out of the folder or through a link in it. The entries are
/// checked, then written, a piece at a time: memory does not grow with their size.
UnzipResult unzip(std::string_view bytes, const std::string& folder, size_t maxBytes,
                  const std::atomic<bool>& cancelled);
/// The same for an archive in a file, which is read as it is needed rather than all at once.
UnzipResult unzipFile(const std::string& archivePath, const std::string& folder, size_t maxBytes,
                      const std::atomic<bool>& cancelled);

}  // namespace engine
