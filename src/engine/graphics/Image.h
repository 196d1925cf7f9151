#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace engine {

/// Pixels in memory: 0xAARRGGBB with straight alpha, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0);

    Color at(int x, int y) const;
    bool isOpaque() const;
    size_t bytes() const { return pixels.size() * sizeof(uint32_t); }
    bool savePng(const std::string& path) const;
};

/// The most that one decode may take in memory beyond the pixels that it gives, whatever the picture.
inline constexpr size_t kMostDecodingBytes = 48 << 20;

/// Decodes a PNG or JPEG, told apart by content, straight into the pixels that are kept. A picture larger
/// than `largest` in either direction is shrunk to it on the way, row by row, so that its whole size never
/// sits in memory; an empty `largest` keeps its own size. Nothing for one that is cut short, damaged
/// anywhere up to its last row, huge, or no picture at all.
std::optional<Image> decodeImage(std::string_view bytes, Size largest = {});

/// The size that `decodeImage` gives a picture of `size` shrunk to `largest`.
Size decodedSize(Size size, Size largest);

/// The size that a whole PNG or JPEG announces, read from its structure without decoding it. Nothing for one
/// that is cut short, huge or no picture at all. Cheap enough for the main thread; a picture that passes may
/// still be damaged inside.
std::optional<Size> pictureSize(std::string_view bytes);

/// Whether the picture decodes to its last row without the decoder reporting corrupt or missing data. It
/// costs a decode, though little memory: never on the main thread.
bool isWholePicture(std::string_view bytes);

/// Drops the cached texture of a picture file that has been replaced. Sprites that show it keep the old one.
void forgetPicture(const std::string& path);

}  // namespace engine
