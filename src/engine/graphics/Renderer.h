#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Textures.h"

namespace engine {

enum class Blend { Normal, Additive };

/// Draws in the window's pixels. Every call takes the transform from the caller's space to those pixels.
class Renderer {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel;  ///< in the texture's pixels, from its top left
    };

    explicit Renderer(std::shared_ptr<SDL_Renderer> renderer);

    /// Clears to black, and gives the transform that stretches `design` over the whole output.
    Transform beginFrame(Size design);
    void present();
    /// Pixels per design point in this frame.
    Vec2 pixelScale() const { return pixelScale_; }

    /// Draws `source` (texture pixels, from the top left) into `target`.
    void drawTexture(const Transform& transform, Texture& texture, const Rect& source, const Rect& target,
                     Color tint = kWhite, Blend blend = Blend::Normal);
    /// A triangle fan around the first vertex; plain colour without a texture.
    void drawFan(const Transform& transform, Texture* texture, std::span<const Vertex> vertices, Color tint,
                 Blend blend = Blend::Normal);
    void fillRect(const Transform& transform, const Rect& rect, Color color);
    void drawLine(const Transform& transform, Vec2 from, Vec2 to, float width, Color color);

    /// Until the matching `popClip`, draws only inside the upright box around `rect`.
    void pushClip(const Transform& transform, const Rect& rect);
    void popClip();

    /// What `draw` draws, as a texture of the output's size; null when the renderer cannot.
    TexturePtr capture(const std::function<void()>& draw);
    /// What has been drawn since `beginFrame`.
    Image readPixels();

private:
    SDL_Texture* prepare(Texture& texture, Color tint, Blend blend);
    void applyClip();

    std::shared_ptr<SDL_Renderer> sdl_;
    Vec2 pixelScale_{1, 1};
    std::vector<Rect> clips_;  // in pixels; the first is the whole output
};

}  // namespace engine
