/*
 * Draws pictures whole, in part, as nine-slices or as sectors, and swaps their textures. Each
 * change of picture goes through `show`, which also resets the visible part to the whole texture.
 * Stretched pictures are requested at the size they cover, and `draw` asks for a larger decoding
 * when that no longer suffices. `draw` also settles whether a picture from outside stays or gives
 * way to the one it replaced, so that choice waits until the sprite is drawn.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// The four cuts along one side of a nine-slice; the caps shrink when they do not both fit.
std::array<float, 4> cuts(float length, float firstCap, float lastCap) {
    // Caps of 20 and 40 in a length of 30 are halved to 10 and 20, giving cuts at 0, 10, 10 and
    // 30. Without caps the factor stays 1, so a length of 0 never divides by zero.
    const float squeeze = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {0, firstCap * squeeze, length - lastCap * squeeze, length};
}

}  // namespace

Sprite::Sprite(const std::string& picture) {
    setAnchor(anchor::kCentre);
    setPicture(picture);
}

void Sprite::setPicture(const std::string& picture) {
    // Forgets any earlier picture, which `draw` could otherwise bring back over this one.
    replaced_ = {};
    show(picture.empty() ? nullptr : textures::find(picture), picture, false);
    setSize(textureSize());
}

void Sprite::setTexture(const std::string& picture) {
    replaced_ = {};
    show(picture.empty() ? nullptr : textures::find(picture, shownPixels()), picture, true);
}

bool Sprite::trySetTexture(const std::string& picture) {
    TexturePtr texture = picture.empty() ? nullptr : textures::tryFind(picture, shownPixels());
    if (!texture) return false;
    // A broken texture is not worth returning to, so it is not kept.
    if (texture_ && !texture_->broken()) replaced_ = {texture_, picture_, stretched_};
    show(std::move(texture), picture, true);
    return true;
}

void Sprite::show(TexturePtr texture, const std::string& picture, bool stretched) {
    texture_ = std::move(texture);
    picture_ = picture;
    stretched_ = stretched;
    // Must follow the assignment of `texture_`, from which `textureSize` reads.
    textureRect_ = {{}, textureSize()};
}

Size Sprite::shownPixels() const {
    const Vec2 scale = textures::pixelScale();
    return {width() * scale.x, height() * scale.y};
}

// A panel that grows as it opens, or a window made larger, shows a picture larger than it was first asked
// for. Within a few per cent it is not worth decoding again.
void Sprite::sharpen(const Transform& transform) {
    constexpr float kTolerance = 1.05f;
    // The lengths of the transformed axes give the scale whatever the rotation: a = 1.2 and b =
    // 1.6 double the width.
    const Size shown{width() * std::hypot(transform.a, transform.b),
                     height() * std::hypot(transform.c, transform.d)};
    const Size has = textureSize();
    // A texture 200 wide serves up to a shown width of 210.
    if (shown.width <= has.width * kTolerance && shown.height <= has.height * kTolerance) return;
    TexturePtr sharper = textures::tryFind(picture_, shown);
    if (sharper && sharper != texture_) show(std::move(sharper), picture_, true);
}

void Sprite::setTextureRect(const Rect& rect) {
    // A part reaching beyond the picture is clipped, and the sprite takes the clipped size.
    textureRect_ = rect.intersection({{}, textureSize()});
    setSize(textureRect_.size());
}

void Sprite::draw(Renderer& renderer, const Transform& transform) {
    if (!texture_) return;
    // Nothing is decided while the new picture is still decoding. Afterwards the old one is either
    // shown again or released.
    if (replaced_.texture && !texture_->decoding()) {
        if (texture_->broken()) show(std::move(replaced_.texture), replaced_.picture, replaced_.stretched);
        replaced_ = {};
    }
    if (stretched_) {
        // Recorded for `shownPixels`, which sizes the next request by it.
        textures::setPixelScale(renderer.pixelScale());
        if (texture_->shrunk()) sharpen(transform);
    }
    // Maps x to width - x within the sprite's own box: at a width of 80, 10 becomes 70. Only this
    // drawing uses it, so the node's transform is untouched.
    const Transform mirror{-1, 0, 0, 1, width(), 0};
    renderer.drawTexture(flipX_ ? transform * mirror : transform, *texture_, textureRect_, {{}, size()},
                         tint());
}

NineSlice::NineSlice(const std::string& picture, Size size, const Rect& middle)
    : Sprite(picture), middle_(middle) {
    // The base constructor has taken the picture's own size, which this replaces.
    setSize(size);
}

void NineSlice::draw(Renderer& renderer, const Transform& transform) {
    if (!texture()) return;
    const Size whole = textureSize();
    // Rounded down to whole pixels, with the remainder going to the middle: a width of 100 splits
    // into 33, 34 and 33.
    const Vec2 third{std::floor(whole.width / 3), std::floor(whole.height / 3)};
    const Rect middle = middle_.empty() ? Rect(third, {whole.width - 2 * third.x, whole.height - 2 * third.y})
                                        : middle_.intersection(texture()->whole());
    const float rightCap = whole.width - middle.right();
    // Picture rows count downwards, so `top()`, the larger y, is the middle's lower edge here.
    const float bottomCap = whole.height - middle.top();

    const auto fromX = cuts(whole.width, middle.x, rightCap);
    const auto fromY = cuts(whole.height, middle.y, bottomCap);
    const auto toX = cuts(width(), middle.x, rightCap);
    const auto toY = cuts(height(), middle.y, bottomCap);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                              fromY[row + 1] - fromY[row]};
            // Node y runs upwards, so the rows are turned over: with a height of 100 and an upper
            // cap of 10, row 0 fills y from 90 to 100.
            const Rect target{toX[column], height() - toY[row + 1], toX[column + 1] - toX[column],
                              toY[row + 1] - toY[row]};
            renderer.drawTexture(transform, *texture(), source, target, tint());
        }
    }
}

void RadialProgress::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

Action RadialProgress::progress(float seconds, float fromPercentage, float toPercentage) {
    return act::tween(seconds, [=](Node& node, float t) {
        // On a node of another kind the action runs its time without effect.
        if (auto* const ring = dynamic_cast<RadialProgress*>(&node)) {
            ring->setPercentage(std::lerp(fromPercentage, toPercentage, t));
        }
    });
}

void RadialProgress::draw(Renderer& renderer, const Transform& transform) {
    if (!texture() || percentage_ <= 0) return;
    // `towards` runs from -1 to 1 across the picture, so its corners lie at 45 degrees whatever its shape.
    const auto vertex = [this](Vec2 towards) {
        const Vec2 share{(1 + towards.x) / 2, (1 + towards.y) / 2};
        // Texture y counts from the top, hence 1 - share.y.
        return Renderer::Vertex{{share.x * width(), share.y * height()},
                                {share.x * textureSize().width, (1 - share.y) * textureSize().height}};
    };
    const auto onEdge = [&](float degrees) {
        // Sine gives x and cosine y, so 0 degrees points up and 90 right. Reversing needs only x
        // negated, since cosine is the same for both signs.
        const Vec2 ray{std::sin(radians(reversed_ ? -degrees : degrees)), std::cos(radians(degrees))};
        // Dividing by the larger part pushes the ray out to the edge: 45 degrees lands on (1, 1).
        // The larger part is at least about 0.7, never zero.
        const float reach = std::max(std::abs(ray.x), std::abs(ray.y));
        return vertex({ray.x / reach, ray.y / reach});
    };

    // The middle, the top, at most the four corners, and the end: drawn in every frame that a clock runs.
    const float sweep = percentage_ * 3.6f;
    std::array<Renderer::Vertex, 7> fan{vertex({}), onEdge(0)};
    size_t count = 2;
    // Half way the sweep is 180, which passes the corners at 45 and 135 and makes five vertices; a
    // full circle passes four and fills all seven. A sweep ending exactly on a corner adds it
    // once, as the end.
    for (int corner = 45; corner < sweep; corner += 90) fan[count++] = onEdge(static_cast<float>(corner));
    fan[count++] = onEdge(sweep);
    renderer.drawFan(transform, texture(), std::span(fan).first(count), tint());
}

}  // namespace engine
