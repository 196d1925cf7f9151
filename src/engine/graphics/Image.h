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
    bool savePng(const std::string& path) const;
};

/// Decodes a PNG or JPEG, told apart by content. Nothing for one that is broken, cut short or huge.
std::optional<Image> decodeImage(std::string_view bytes);

/// The size that a whole PNG announces, without decoding it.
std::optional<Size> pngSize(std::string_view bytes);

bool isWholePicture(std::string_view bytes);

/// Drops the cached texture of a picture file that has been replaced. Sprites that show it keep the old one.
void forgetPicture(const std::string& path);

}  // namespace engine
