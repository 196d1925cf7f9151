#include "engine/graphics/Blend.h"

#include <cstdint>

// GCC spreads the blending loop over vector lanes only with its dynamic cost model; the cheapest one leaves
// it four times slower. Clang does by itself.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("vect-cost-model=dynamic")
#endif

namespace engine {
namespace {

// What SDL's software renderer makes of a translucent fill, with its rounding, in a loop that the compiler
// spreads over vector lanes: each channel becomes d × (255 − a) / 255 + c × a / 255, both rounded down.
template <bool kAlpha>
void blendRow(uint32_t* row, int width, uint32_t kept, uint32_t red, uint32_t green, uint32_t blue,
              uint32_t alpha) {
    for (int x = 0; x < width; ++x) {
        const uint32_t was = row[x];
        uint32_t r = ((was >> 16) & 255) * kept;
        uint32_t g = ((was >> 8) & 255) * kept;
        uint32_t b = (was & 255) * kept;
        // n / 255 is (n + 1 + n / 256) / 256 for every n up to 255 × 255.
        r = ((r + 1 + (r >> 8)) >> 8) + red;
        g = ((g + 1 + (g >> 8)) >> 8) + green;
        b = ((b + 1 + (b >> 8)) >> 8) + blue;
        uint32_t a = 0;
        if constexpr (kAlpha) {
            a = (was >> 24) * kept;
            a = (((a + 1 + (a >> 8)) >> 8) + alpha) << 24;
        }
        row[x] = a | (r << 16) | (g << 8) | b;
    }
}

}  // namespace

void blendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color) {
    const uint32_t kept = 255 - color.a;
    const uint32_t red = color.r * color.a / 255;
    const uint32_t green = color.g * color.a / 255;
    const uint32_t blue = color.b * color.a / 255;
    const bool alpha = surface.format->format == SDL_PIXELFORMAT_ARGB8888;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* const row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch) + rect.x;
        alpha ? blendRow<true>(row, rect.w, kept, red, green, blue, color.a)
              : blendRow<false>(row, rect.w, kept, red, green, blue, color.a);
    }
}

}  // namespace engine
