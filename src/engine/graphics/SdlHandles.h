#pragma once

// For the engine's own .cpp files only.

#include <SDL.h>

#include <memory>

#include "engine/graphics/Image.h"

namespace engine::sdl {

/// The layout of `Image::pixels`.
constexpr SDL_PixelFormatEnum kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

template <auto destroy>
struct Deleter {
    void operator()(auto* handle) const { destroy(handle); }
};

using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using Window = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;

/// A surface over the image's own pixels, for reading.
inline Surface viewOf(const Image& image) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, kPixelFormat));
}

}  // namespace engine::sdl
