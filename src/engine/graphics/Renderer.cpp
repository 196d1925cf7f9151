#include "engine/graphics/Renderer.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/graphics/SdlHandles.h"

namespace engine {
namespace {

constexpr float kNearlyZero = 1e-4f;

bool isUpright(const Transform& transform) {
    return std::abs(transform.b) < kNearlyZero && std::abs(transform.c) < kNearlyZero;
}

// Each edge is rounded by itself, so that neighbours meet without a seam and unscaled pictures stay sharp.
SDL_Rect snapped(const Rect& rect) {
    // Slightly off the half, where centred pictures of odd size lie and both edges must round alike.
    const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.49f)); };
    const int left = round(rect.x);
    const int top = round(rect.y);
    return {left, top, round(rect.right()) - left, round(rect.top()) - top};
}

std::array<Renderer::Vertex, 4> corners(const Rect& target, const Rect& source) {
    return {{{{target.x, target.y}, {source.x, source.top()}},
             {{target.right(), target.y}, {source.right(), source.top()}},
             {{target.right(), target.top()}, {source.right(), source.y}},
             {{target.x, target.top()}, {source.x, source.y}}}};
}

}  // namespace

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer) : sdl_(std::move(renderer)) {}

Transform Renderer::beginFrame(Size design) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    pixelScale_ = {width / design.width, height / design.height};
    clips_.assign(1, Rect(0, 0, width, height));
    applyClip();

    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl_.get());
    return Transform::translation({0, height}) * Transform::scaling(pixelScale_.x, -pixelScale_.y);
}

void Renderer::present() {
    SDL_RenderPresent(sdl_.get());
}

SDL_Texture* Renderer::prepare(Texture& texture, Color tint, Blend blend) {
    if (const auto awaitPixels = std::exchange(texture.awaitPixels_, nullptr)) {
        texture.image_ = awaitPixels();
        texture.opaque_ = texture.image_.isOpaque();
    }
    if (const Image& image = texture.image_; !image.pixels.empty()) {
        // Without an alpha channel, the software renderer copies rows instead of blending pixels.
        const Uint32 format = texture.opaque_ ? SDL_PIXELFORMAT_XRGB8888 : sdl::kPixelFormat;
        texture.uploaded_ =
            SDL_CreateTexture(sdl_.get(), format, SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
        if (texture.uploaded_) {
            SDL_UpdateTexture(texture.uploaded_, nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureScaleMode(texture.uploaded_, SDL_ScaleModeLinear);
            texture.owner_ = sdl_;
        }
        texture.image_ = {};
    }
    if (texture.owner_.expired()) return nullptr;

    const bool covers = texture.opaque_ && tint.a == 255;
    SDL_SetTextureBlendMode(texture.uploaded_, blend == Blend::Additive ? SDL_BLENDMODE_ADD
                                               : covers                 ? SDL_BLENDMODE_NONE
                                                                        : SDL_BLENDMODE_BLEND);
    return texture.uploaded_;
}

void Renderer::drawTexture(const Transform& transform, Texture& texture, const Rect& source,
                           const Rect& target, Color tint, Blend blend) {
    const Rect box = transform.bounds(target);
    if (tint.a == 0 || source.empty() || box.intersection(clips_.back()).empty()) return;

    const bool mirrored = transform.a < 0 || transform.d > 0;
    if (mirrored || !isUpright(transform)) {
        drawFan(transform, &texture, corners(target, source), tint, blend);
        return;
    }
    // The common case; a copy is several times faster than triangles on the software renderer.
    const SDL_Rect from = snapped(source);
    const SDL_Rect to = snapped(box);
    SDL_Texture* const prepared = prepare(texture, tint, blend);
    if (!prepared || SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
    SDL_SetTextureColorMod(prepared, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(prepared, tint.a);
    SDL_RenderCopy(sdl_.get(), prepared, &from, &to);
}

void Renderer::drawFan(const Transform& transform, Texture* texture, std::span<const Vertex> vertices,
                       Color tint, Blend blend) {
    SDL_Texture* const prepared = texture ? prepare(*texture, tint, blend) : nullptr;
    if (vertices.size() < 3 || clips_.back().empty() || (texture && !prepared)) return;

    const Size size = texture ? texture->size() : Size(1, 1);
    std::vector<SDL_Vertex> triangles;
    for (size_t i = 2; i < vertices.size(); ++i) {
        for (const Vertex& vertex : {vertices[0], vertices[i - 1], vertices[i]}) {
            const Vec2 at = transform.apply(vertex.position);
            triangles.push_back({{at.x, at.y},
                                 {tint.r, tint.g, tint.b, tint.a},
                                 {vertex.texel.x / size.width, vertex.texel.y / size.height}});
        }
    }
    if (prepared) {
        SDL_SetTextureColorMod(prepared, 255, 255, 255);
        SDL_SetTextureAlphaMod(prepared, 255);
    }
    SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl_.get(), prepared, triangles.data(), static_cast<int>(triangles.size()), nullptr,
                       0);
}

void Renderer::fillRect(const Transform& transform, const Rect& rect, Color color) {
    if (color.a == 0 || rect.empty()) return;
    if (!isUpright(transform)) {
        drawFan(transform, nullptr, corners(rect, {}), color);
        return;
    }
    const SDL_Rect box = snapped(transform.bounds(rect).intersection(clips_.back()));
    if (SDL_RectEmpty(&box)) return;
    SDL_SetRenderDrawBlendMode(sdl_.get(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(sdl_.get(), &box);
}

void Renderer::drawLine(const Transform& transform, Vec2 from, Vec2 to, float width, Color color) {
    const float length = (to - from).length();
    if (length == 0) return;
    const Vec2 along = (to - from) * (1 / length);
    const Transform onLine{along.x, along.y, -along.y, along.x, from.x, from.y};
    fillRect(transform * onLine, {0, -width / 2, length, width}, color);
}

void Renderer::pushClip(const Transform& transform, const Rect& rect) {
    const SDL_Rect box = snapped(transform.bounds(rect).intersection(clips_.back()));
    clips_.emplace_back(box.x, box.y, box.w, box.h);
    applyClip();
}

void Renderer::popClip() {
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    const SDL_Rect box = snapped(clips_.back());
    SDL_RenderSetClipRect(sdl_.get(), clips_.size() > 1 ? &box : nullptr);
}

TexturePtr Renderer::capture(const std::function<void()>& draw) {
    const SDL_Rect output = snapped(clips_.front());
    SDL_Texture* const target =
        SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET, output.w, output.h);
    if (!target) return nullptr;

    auto texture = std::make_shared<Texture>(Image());
    texture->size_ = {output.w, output.h};
    texture->uploaded_ = target;
    texture->owner_ = sdl_;

    SDL_SetRenderTarget(sdl_.get(), target);
    fillRect({}, clips_.front(), kBlack);
    draw();
    SDL_SetRenderTarget(sdl_.get(), nullptr);
    return texture;
}

Image Renderer::readPixels() {
    const SDL_Rect output = snapped(clips_.front());
    Image image(output.w, output.h);
    SDL_RenderReadPixels(sdl_.get(), &output, sdl::kPixelFormat, image.pixels.data(), image.width * 4);
    return image;
}

}  // namespace engine
