/*
 * Stands between the engine and SDL's drawing functions, so that a drawing can be captured as a
 * list of calls and made again later. While `recording` is null, each wrapper passes its call
 * straight on to SDL. While recordDrawCalls() runs, the wrappers append a closure with copies of
 * the arguments instead. The closures call the real functions, so replaying them records nothing.
 */
#include "DrawCalls.h"

#include <SDL.h>

#include <optional>

namespace bench {
namespace {

// Null except during recordDrawCalls(). It is a plain pointer without a lock, so the drawing must
// stay on one thread meanwhile.
DrawCalls* recording = nullptr;

// A recorded call outlives its caller's rectangles, so it keeps copies.
template <class T>
T kept(T value) {
    return value;
}
// Chosen over the template for rectangles. A null pointer, which SDL takes as the whole area,
// stays apart from a real rectangle as an empty optional.
std::optional<SDL_Rect> kept(const SDL_Rect* rect) {
    return rect ? std::optional(*rect) : std::nullopt;
}
template <class T>
T passed(T value) {
    return value;
}
// Takes a reference because the pointer returned must lead into the closure's own copy, which
// outlasts the call; a parameter by value would be gone by then.
const SDL_Rect* passed(const std::optional<SDL_Rect>& rect) {
    return rect ? &*rect : nullptr;
}

template <class... Arguments>
int callOrRecord(int (*function)(Arguments...), Arguments... arguments) {
    if (!recording) return function(arguments...);
    [function](auto... copies) {
        recording->emplace_back([function, copies...] { function(passed(copies)...); });
    }(kept(arguments)...);
    // SDL's code for success, so the caller carries on as if it had drawn.
    return 0;
}

}  // namespace

DrawCalls recordDrawCalls(const std::function<void()>& draw) {
    DrawCalls calls;
    recording = &calls;
    draw();
    recording = nullptr;
    return calls;
}

// The linker's --wrap sends the engine's calls to __wrap_…, and ours of __real_… to SDL.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming,bugprone-macro-parentheses)
#define WRAP(name, parameters, ...)                          \
    extern "C" int __real_SDL_##name parameters;             \
    extern "C" int __wrap_SDL_##name parameters {            \
        return callOrRecord(__real_SDL_##name, __VA_ARGS__); \
    }

// A function that is wrapped neither here nor below reaches SDL even during a recording. Each name
// also has to be among the linker's --wrap options.
WRAP(RenderClear, (SDL_Renderer * sdl), sdl)
WRAP(RenderCopy, (SDL_Renderer * sdl, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to), sdl,
     texture, from, to)
WRAP(RenderFillRect, (SDL_Renderer * sdl, const SDL_Rect* rect), sdl, rect)
WRAP(RenderSetClipRect, (SDL_Renderer * sdl, const SDL_Rect* rect), sdl, rect)
WRAP(SetRenderDrawBlendMode, (SDL_Renderer * sdl, SDL_BlendMode mode), sdl, mode)
WRAP(SetRenderDrawColor, (SDL_Renderer * sdl, Uint8 r, Uint8 g, Uint8 b, Uint8 a), sdl, r, g, b, a)
WRAP(SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), texture, alpha)
WRAP(SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode), texture, mode)
WRAP(SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b), texture, r, g, b)

extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
// Written out by hand because the arrays need their counts to be copied; kept() would save the
// bare pointers.
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* sdl, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int count, const int* indices, int indexCount) {
    if (!recording) return __real_SDL_RenderGeometry(sdl, texture, vertices, count, indices, indexCount);
    recording->emplace_back([=, corners = std::vector(vertices, vertices + count),
                             order = std::vector(indices, indices + indexCount)] {
        // Without indices SDL takes the vertices in order, so an empty list goes back as null.
        __real_SDL_RenderGeometry(sdl, texture, corners.data(), count, order.empty() ? nullptr : order.data(),
                                  indexCount);
    });
    return 0;
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming,bugprone-macro-parentheses)

}  // namespace bench
