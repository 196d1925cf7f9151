/*
 * Clips rectangles and builds, combines and inverts affine maps, with bounds and operator* going
 * through apply for positions.
 */
#include "engine/graphics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart would give a negative extent, so it stops at zero: spans 0 to 2
    // and 5 to 6 give left 5, width 0.
    return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
            std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::rotation(float degreesClockwise) {
    const float sine = std::sin(radians(degreesClockwise));
    const float cosine = std::cos(radians(degreesClockwise));
    // With y running up, 90 degrees sends (0, 1) to (1, 0).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 centre = apply(rect.centre());
    // Absolute values keep turned or mirrored sides from cancelling out: 4 by 2 turned by 90
    // degrees becomes 2 by 4.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return {centre - size.centre(), size};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    // Keeps the divisions below from a zero determinant; a uniform scale under about 0.00003
    // already counts as flat.
    if (std::abs(determinant) < 1e-9f) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
