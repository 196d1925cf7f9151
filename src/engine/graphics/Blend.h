#pragma once

#include <SDL.h>

namespace engine {

/// Lays a translucent colour over a rectangle of a surface of 32-bit pixels (XRGB or ARGB), giving the same
/// pixels as SDL's software renderer does for a blended fill, only faster.
void blendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color);

}  // namespace engine
