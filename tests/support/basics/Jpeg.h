#pragma once

#include <turbojpeg.h>

#include <memory>
#include <string>

#include "engine/graphics/Image.h"

namespace support {

/// Encoded by the JPEG library itself, as a camera or a photo server would; empty when it fails.
inline std::string jpegOf(const engine::Image& image, int quality = 95) {
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitCompress(), tjDestroy);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const bool encoded =
        tjCompress2(codec.get(), reinterpret_cast<const unsigned char*>(image.pixels.data()), image.width, 0,
                    image.height, TJPF_BGRA, &bytes, &size, TJSAMP_420, quality, 0) == 0;
    std::string out = encoded ? std::string(reinterpret_cast<char*>(bytes), size) : std::string();
    tjFree(bytes);
    return out;
}

/// The JPEG with its header whole and garbage after it, as long as the pixels were and with its end marker:
/// its structure is sound, and only decoding it shows the damage.
inline std::string damagedJpeg(const std::string& whole) {
    const size_t scan = whole.find("\xFF\xDA");
    if (scan == std::string::npos || scan + 4 > whole.size()) return {};
    const size_t pixels =
        scan + 2 + (static_cast<uint8_t>(whole[scan + 2]) << 8 | static_cast<uint8_t>(whole[scan + 3]));
    std::string damaged = whole.substr(0, pixels);
    uint32_t state = 12345;
    while (damaged.size() + 2 < whole.size()) {
        state = state * 1103515245 + 12345;
        damaged += static_cast<char>((state >> 16) % 0xFF);  // never a marker's 0xFF
    }
    return damaged + "\xFF\xD9";
}

}  // namespace support
