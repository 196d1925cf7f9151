#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/graphics/SdlHandles.h"

namespace engine {
namespace {

constexpr uint32_t kLongestSide = 4096;
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";

uint32_t bigEndian(std::string_view bytes, size_t offset, size_t width) {
    uint32_t value = 0;
    for (size_t i = offset; i < offset + width; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    }
    return value;
}

bool fits(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

// Chunk by chunk, from the header to the end chunk: a transfer that was cut short ends inside one.
std::optional<Size> wholePngSize(std::string_view bytes) {
    constexpr size_t kChunkFrame = 12;  // length, type and check
    std::optional<Size> size;
    for (size_t at = kPngStart.size(); at + kChunkFrame <= bytes.size();) {
        const size_t length = bigEndian(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - kChunkFrame) break;
        if (!size) {
            const uint32_t width = bigEndian(bytes, at + 8, 4);
            const uint32_t height = bigEndian(bytes, at + 12, 4);
            if (type != "IHDR" || length != 13 || !fits(width, height)) break;
            size = Size(width, height);
        }
        if (type == "IEND") return size;
        at += kChunkFrame + length;
    }
    return std::nullopt;
}

// Segment by segment up to the scan. The decoder fills in a JPEG that is cut short, so the end marker is
// looked for here.
std::optional<Size> wholeJpegSize(std::string_view bytes) {
    constexpr uint32_t kScanStart = 0xFFDA;
    std::optional<Size> size;
    for (size_t at = kJpegStart.size(); at + 4 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = bigEndian(bytes, at, 2);
        if (marker == kScanStart) {
            return size && bytes.find("\xFF\xD9", at) != std::string_view::npos ? size : std::nullopt;
        }
        if ((marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFCC) {
            const uint32_t height = bigEndian(bytes, at + 5, 2);
            const uint32_t width = bigEndian(bytes, at + 7, 2);
            if (!fits(width, height)) break;
            size = Size(width, height);
        }
    }
    return std::nullopt;
}

}  // namespace

Image::Image(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

Color Image::at(int x, int y) const {
    const uint32_t pixel = pixels[y * width + x];
    const auto channel = [pixel](int shift) { return static_cast<uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

// A block at a time, in a loop of fixed length that the compiler makes wide: an opaque backdrop is read
// whole on the way to the screen, and a picture with transparency mostly shows it in its first rows.
bool Image::isOpaque() const {
    constexpr size_t kBlock = 1024;
    const auto opaque = [](uint32_t all) { return all >= 0xFF000000; };
    const uint32_t* pixel = pixels.data();
    const uint32_t* const end = pixel + pixels.size();
    for (; end - pixel >= static_cast<std::ptrdiff_t>(kBlock); pixel += kBlock) {
        uint32_t all = 0xFFFFFFFF;
        for (size_t i = 0; i < kBlock; ++i) all &= pixel[i];
        if (!opaque(all)) return false;
    }
    uint32_t all = 0xFFFFFFFF;
    for (; pixel != end; ++pixel) all &= *pixel;
    return opaque(all);
}

bool Image::savePng(const std::string& path) const {
    const sdl::Surface surface = sdl::viewOf(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

std::optional<Image> decodeImage(std::string_view bytes) {
    if (!pictureSize(bytes)) return std::nullopt;

    sdl::Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // True colour is converted straight into the image; a copy in between would cost a backdrop 6 ms.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), sdl::kPixelFormat, 0));
    }
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      sdl::kPixelFormat, image.pixels.data(), image.width * 4);
    return image;
}

std::optional<Size> pictureSize(std::string_view bytes) {
    if (bytes.starts_with(kPngStart)) return wholePngSize(bytes);
    if (bytes.starts_with(kJpegStart)) return wholeJpegSize(bytes);
    return std::nullopt;
}

bool isWholePicture(std::string_view bytes) {
    return pictureSize(bytes).has_value();
}

}  // namespace engine
