/*
 * Draws flat rectangles, outlines and lines as scene nodes through the Renderer. Constructors turn
 * float components into the node's byte colour and opacity, and each draw method reads them back
 * through tint(). BaseLine draws nothing itself but builds its path from BaseDrawLine children.
 */
#include "toolkit/BaseDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"
#include "toolkit/BaseUtilNodes.h"

namespace jinhua {

using namespace engine;

namespace {

uint8_t byteOf(float component) {
    // Clamping comes first so that the rounded result fits a byte: 0.5 gives 128 and 1.7 gives
    // 255.
    return static_cast<uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255));
}

}  // namespace

BaseDraw::BaseDraw(float r, float g, float b, float a) {
    setColor({byteOf(r), byteOf(g), byteOf(b)});
    setOpacity(byteOf(a));
}

// Fractions are dropped before scaling, so 128.9 ends up as byte 128, not 129.
BaseFillRect::BaseFillRect(float width, float height, float r, float g, float b, float a)
    : BaseDraw(std::trunc(r) / 255, std::trunc(g) / 255, std::trunc(b) / 255, a) {
    setSize({width, height});
}

void BaseFillRect::draw(Renderer& renderer, const Transform& transform) {
    renderer.fillRect(transform, {{}, size()}, tint());
}

BaseFillRect* addDimmer(Node* parent, float alpha, int tag) {
    return parent->add(make<BaseFillRect>(BaseUtil::screenW(), BaseUtil::screenH(), 0, 0, 0, alpha), tag);
}

BaseDrawRect::BaseDrawRect(float width, float height, float r, float g, float b, float a)
    : BaseDraw(r, g, b, a) {
    setSize({width, height});
    setAnchor(anchor::kCentre);
}

void BaseDrawRect::draw(Renderer& renderer, const Transform& transform) {
    if (Rect({}, size()).empty()) return;
    const Vec2 corners[] = {{0, 0}, {width(), 0}, {width(), height()}, {0, height()}};
    // The modulo joins the last corner to the first and closes the outline.
    for (int i = 0; i < 4; ++i) renderer.drawLine(transform, corners[i], corners[(i + 1) % 4], 1, tint());
}

void BaseDrawLine::draw(Renderer& renderer, const Transform& transform) {
    renderer.drawLine(transform, from_, to_, lineWidth, tint());
}

BaseLine::BaseLine(const std::vector<Vec2>& points, float r, float g, float b) {
    // Starting at 1 pairs each point with the one before it; an empty or single-point list adds no
    // segment.
    for (size_t i = 1; i < points.size(); ++i) {
        add(make<BaseDrawLine>(points[i - 1], points[i], r, g, b, 0.6f))->lineWidth = 6;
    }
}

}  // namespace jinhua
