#include "platform/desktop/Exif.h"

#include <iterator>

namespace jinhua {
namespace {

constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kExifStart{"Exif\0\0", 6};
constexpr size_t kDirectoryPointerAt = 4;
constexpr size_t kEntryBytes = 12;
constexpr size_t kEntryValueAt = 8;
constexpr size_t kOrientationTag = 0x0112;

/// By the tag's value, 1 to 8.
constexpr Orientation kOrientations[] = {
    {false, false, false}, {false, true, false}, {false, true, true}, {false, false, true},
    {true, false, false},  {true, true, false},  {true, true, true},  {true, false, true},
};

/// In the block's own byte order; 0 beyond its end.
size_t numberAt(std::string_view block, size_t offset, size_t bytes) {
    if (offset + bytes > block.size()) return 0;
    const bool bigEndian = block.starts_with("MM");
    size_t number = 0;
    for (size_t i = 0; i < bytes; ++i) {
        number = number << 8 | static_cast<unsigned char>(block[offset + (bigEndian ? i : bytes - 1 - i)]);
    }
    return number;
}

}  // namespace

Orientation exifOrientation(std::string_view fileStart) {
    const size_t start = fileStart.find(kExifStart);
    if (!fileStart.starts_with(kJpegStart) || start == std::string_view::npos) return {};
    const std::string_view block = fileStart.substr(start + kExifStart.size());

    const size_t directory = numberAt(block, kDirectoryPointerAt, 4);
    for (size_t i = 0; i < numberAt(block, directory, 2); ++i) {
        const size_t entry = directory + 2 + i * kEntryBytes;
        if (numberAt(block, entry, 2) != kOrientationTag) continue;
        const size_t value = numberAt(block, entry + kEntryValueAt, 2);
        if (value >= 1 && value <= std::size(kOrientations)) return kOrientations[value - 1];
    }
    return {};
}

}  // namespace jinhua
