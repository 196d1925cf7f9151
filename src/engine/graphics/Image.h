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

/// The size that a whole PNG or JPEG announces, read from its structure without decoding it. Nothing for one
/// that is cut short, huge or no picture at all.
std::optional<Size> pictureSize(std::string_view bytes);

/// Cheap enough for the main thread: the pixels are not decoded, so a picture that is whole but damaged
/// inside passes, and draws nothing later.
bool isWholePicture(std::string_view bytes);

/// Drops the cached texture of a picture file that has been replaced. Sprites that show it keep the old one.
void forgetPicture(const std::string& path);

}  // namespace engine
