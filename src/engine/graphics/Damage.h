#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace engine {

/// A rectangle of whole pixels of the output, from its top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr int64_t area() const { return empty() ? 0 : static_cast<int64_t>(width) * height; }
    constexpr bool operator==(const PixelBox&) const = default;
};

/// What both boxes cover; empty when they do not meet.
PixelBox overlap(const PixelBox& one, const PixelBox& other);
/// The smallest box around both.
PixelBox unite(const PixelBox& one, const PixelBox& other);
/// Whether `inner` lies wholly inside `outer`.
bool encloses(const PixelBox& outer, const PixelBox& inner);

/// A point of a triangle fan. `position` is in the caller's space, or in output pixels once written down;
/// `texel` is in the picture's pixels, from its top left.
struct Vertex {
    Vec2 position;
    Vec2 texel;
};

/// What a way of drawing keeps of a picture so as to draw it.
struct Picture {
    virtual ~Picture() = default;
    int width = 0;
    int height = 0;
    bool opaque = false;
};

/// How a call's pixels meet those beneath.
enum class Mix : uint8_t {
    Replace,  ///< they take the place of what was there
    Over,     ///< laid over it by their alpha
    Add,      ///< added to it, for light
};

/// One drawing call, with all that decides its pixels.
struct DrawCall {
    enum class Kind : uint8_t { Copy, Fan, Fill };

    Kind kind = Kind::Fill;
    Mix mix = Mix::Replace;
    Color color;                 // the tint, or the plain colour
    Picture* picture = nullptr;  // null for a plain colour
    uint64_t pictureId = 0;      // never reused, unlike the address
    PixelBox from;               // a copy's source, in the picture's pixels
    PixelBox to;                 // a copy's or a fill's target
    bool mirroredX = false;      // a copy's source runs from right to left
    bool mirroredY = false;      // and from bottom to top
    uint32_t firstVertex = 0;    // a fan's triangles, three vertices each
    uint32_t vertexCount = 0;
    PixelBox clip;    // in force when it was made
    PixelBox bounds;  // every pixel that it may change
    // Whether drawing a part of it gives the same pixels there as drawing it whole.
    bool exact = false;
    uint64_t hash = 0;

    bool scaled() const { return from.width != to.width || from.height != to.height; }
    bool mirrored() const { return mirroredX || mirroredY; }
    /// Opaque over all of its bounds, so that nothing beneath it shows there.
    bool hides() const { return kind != Kind::Fan && mix == Mix::Replace && !bounds.empty(); }
};

/// Every pixel that the triangles may cover, with a pixel more on each side for the rasteriser's rounding.
PixelBox boundsOf(std::span<const Vertex> vertices);

/// Gives the call its bounds, its hash and whether it is exact, from what it draws. `partsExact` says that
/// the way of drawing gives the same pixels for any part of any call, as one that samples every pixel from
/// where it lies does; otherwise only copies that are neither scaled nor mirrored, and fills, are exact.
void seal(DrawCall& call, std::span<const Vertex> vertices, bool partsExact);

/// The calls of one frame, in order.
struct RecordedFrame {
    int width = 0;
    int height = 0;
    std::vector<DrawCall> calls;
    std::vector<Vertex> vertices;
    std::vector<std::shared_ptr<const void>> kept;  // what the calls draw, held while they may be drawn

    PixelBox output() const { return {0, 0, width, height}; }
    void clear(int newWidth, int newHeight);
    /// Its first `count` calls. What they draw is not held: this frame holds it while they are drawn.
    RecordedFrame firstCalls(size_t count) const;
};

/// Where the output must be drawn again to go from `before` to `now`: apart, and each holding whole every
/// call that is not exact and that it touches. One area of negative width when the calls that stayed changed
/// their order.
std::vector<PixelBox> damage(const RecordedFrame& before, const RecordedFrame& now);

/// Whether the output is better drawn whole than in these areas: they cover more than the share past which
/// drawing parts costs as much, or they are the one area of negative width that says the calls changed order.
bool wholeIsCheaper(const std::vector<PixelBox>& areas, const PixelBox& output);

/// Whether the call is a veil: a translucent fill over the whole output, as behind a panel or in a fade.
bool isVeil(const DrawCall& call, const PixelBox& output);

}  // namespace engine
