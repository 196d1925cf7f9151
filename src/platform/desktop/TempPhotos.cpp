#include "platform/desktop/TempPhotos.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/services/Files.h"
#include "platform/desktop/Exif.h"

namespace jinhua {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

struct Photo {
    const char* name;
    int side;
};
constexpr Photo kPhotos[] = {{"tempPhoto.jpg", 300}, {"s_tempPhoto.jpg", 100}};
constexpr int kJpegQuality = 90;
constexpr size_t kExifSearchBytes = 128 << 10;

Surface blankSquare(int side) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888));
}

/// On white, because a JPEG has no transparency.
Surface middleSquare(const std::string& path) {
    // Only a regular file: opening a pipe would wait for ever.
    const Surface picture(engine::files::exists(path) ? IMG_Load(path.c_str()) : nullptr);
    if (!picture || picture->w <= 0 || picture->h <= 0) return nullptr;
    const int side = std::min(picture->w, picture->h);
    const SDL_Rect middle{(picture->w - side) / 2, (picture->h - side) / 2, side, side};
    Surface square = blankSquare(side);
    if (!square) return nullptr;
    SDL_FillRect(square.get(), nullptr, SDL_MapRGB(square->format, 255, 255, 255));
    if (SDL_BlitSurface(picture.get(), &middle, square.get(), nullptr) != 0) return nullptr;
    return square;
}

/// Shrinks by at most a half at a time, so that every pixel counts and fine patterns do not turn into noise.
Surface scaled(Surface square, int side) {
    while (square && square->w != side) {
        Surface next = blankSquare(std::max(side, (square->w + 1) / 2));
        if (!next || SDL_SoftStretchLinear(square.get(), nullptr, next.get(), nullptr) != 0) return nullptr;
        square = std::move(next);
    }
    return square;
}

Orientation orientationOf(const std::string& path) {
    std::string head(kExifSearchBytes, '\0');
    std::ifstream file(path, std::ios::binary);
    head.resize(file.read(head.data(), std::ssize(head)).gcount());
    return exifOrientation(head);
}

Surface upright(const SDL_Surface& square, Orientation orientation) {
    const auto pixel = [](const SDL_Surface& surface, int x, int y) -> uint32_t& {
        return static_cast<uint32_t*>(surface.pixels)[y * surface.w + x];
    };
    const int last = square.w - 1;
    Surface turned = blankSquare(square.w);
    for (int y = 0; turned && y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            const int column = orientation.mirrorX ? last - x : x;
            const int row = orientation.mirrorY ? last - y : y;
            pixel(*turned, x, y) =
                orientation.transpose ? pixel(square, row, column) : pixel(square, column, row);
        }
    }
    return turned;
}

bool saveJpeg(SDL_Surface* square, const std::string& path) {
    // Even noise takes less than the bare pixels.
    std::string bytes(square->pitch * square->h, '\0');
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!memory) return false;
    const bool encoded = IMG_SaveJPG_RW(square, memory, 0, kJpegQuality) == 0;
    bytes.resize(SDL_RWtell(memory));
    SDL_RWclose(memory);
    return encoded && engine::files::write(path, bytes);
}

}  // namespace

bool writeTempPhotos(const std::string& picturePath, const std::string& folder) {
    if (folder.empty()) return false;
    Surface square = scaled(middleSquare(picturePath), kPhotos[0].side);
    if (square) square = upright(*square, orientationOf(picturePath));
    bool written = engine::files::createFolders(folder);
    for (const Photo& photo : kPhotos) {
        square = scaled(std::move(square), photo.side);
        written = written && square && saveJpeg(square.get(), folder + photo.name);
    }
    if (!written) {
        for (const Photo& photo : kPhotos) engine::files::remove(folder + photo.name);
    }
    SDL_TLSCleanup();  // SDL frees its error text only for the threads that it started itself
    return written;
}

}  // namespace jinhua
