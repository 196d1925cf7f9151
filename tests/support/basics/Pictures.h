#pragma once

#include <string>

#include "engine/graphics/Textures.h"
#include "support/basics/TempDir.h"

namespace support {

/// Writes a picture of one colour (0xAARRGGBB) into `folder`; gives its path.
inline std::string plainPicture(const TempDir& folder, const std::string& name, int width, int height,
                                uint32_t color = 0xFFFFFFFF) {
    engine::Image(width, height, color).savePng(folder.path(name));
    return folder.path(name);
}

}  // namespace support
