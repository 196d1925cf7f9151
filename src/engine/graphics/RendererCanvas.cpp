/*
 * Carries out recorded drawing calls through SDL's renderer, with SDL textures as the pictures.
 * Drawing goes to the target that setTarget chose last, and draw cuts each call to the area being
 * drawn again. Clip, blend mode and colour are state that SDL keeps between calls, so the drawing
 * methods set what they depend on instead of relying on what the last one left. The canvas shares
 * ownership of the renderer, while its pictures refer to it only weakly.
 */
#include <SDL.h>

#include <string_view>
#include <utility>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/SdlHandles.h"

namespace engine {
namespace {

SDL_Rect rectOf(const PixelBox& box) {
    return {box.x, box.y, box.width, box.height};
}

// Owns one texture. The weak reference lets a picture outlive the renderer without keeping it
// alive.
struct RendererPicture final : Picture {
    RendererPicture(SDL_Texture* made, const std::shared_ptr<SDL_Renderer>& renderer)
        : texture(made), owner(renderer) {}
    RendererPicture(const RendererPicture&) = delete;
    RendererPicture& operator=(const RendererPicture&) = delete;
    // A renderer that has gone took its textures with it.
    ~RendererPicture() override {
        if (!owner.expired()) SDL_DestroyTexture(texture);
    }

    SDL_Texture* texture;
    std::weak_ptr<SDL_Renderer> owner;
};

// A null picture gives a null texture, which SDL takes as the output in SDL_SetRenderTarget and as
// plain colour in SDL_RenderGeometry. The cast is unchecked, so the picture must come from a
// RendererCanvas.
SDL_Texture* textureOf(Picture* picture) {
    return picture ? static_cast<RendererPicture*>(picture)->texture : nullptr;
}

SDL_BlendMode blendOf(Mix mix) {
    switch (mix) {
        case Mix::Replace: return SDL_BLENDMODE_NONE;
        case Mix::Over: return SDL_BLENDMODE_BLEND;
        case Mix::Add: return SDL_BLENDMODE_ADD;
    }
    return SDL_BLENDMODE_BLEND;
}

class RendererCanvas final : public Canvas {
public:
    explicit RendererCanvas(std::shared_ptr<SDL_Renderer> renderer) : sdl_(std::move(renderer)) {
        // The name is compared only once the query has succeeded: otherwise it is still null, and
        // a string_view must not be built from null.
        SDL_RendererInfo info{};
        // The software renderer draws into memory that keeps its pixels from frame to frame.
        keepsOutput_ =
            SDL_GetRendererInfo(sdl_.get(), &info) == 0 && info.name == std::string_view("software");
    }

    PixelBox output() override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
        return {0, 0, width, height};
    }
    bool keepsOutput() const override { return keepsOutput_; }
    // A scaled copy or a triangle is sampled from where its clipped part begins.
    bool drawsPartsExactly() const override { return false; }

    std::shared_ptr<Picture> upload(Image image, bool opaque) override {
        // Without an alpha channel, a copy need not blend.
        const Uint32 format = opaque ? SDL_PIXELFORMAT_XRGB8888 : sdl::kPixelFormat;
        SDL_Texture* const texture =
            SDL_CreateTexture(sdl_.get(), format, SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
        if (!texture) return nullptr;
        // The last argument is the bytes from one row to the next: 100 pixels make 400. The same
        // pixels suit both formats, which differ only in whether the top byte counts as alpha.
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return made(texture, image.width, image.height, opaque);
    }

    std::shared_ptr<Picture> makePicture(int width, int height, bool opaque) override {
        if (width <= 0 || height <= 0) return nullptr;
        // Only a texture with target access can be given to setTarget. Nothing is drawn into it
        // here, so the caller must fill it before its pixels mean anything.
        SDL_Texture* const texture =
            SDL_CreateTexture(sdl_.get(), opaque ? SDL_PIXELFORMAT_XRGB8888 : sdl::kPixelFormat,
                              SDL_TEXTUREACCESS_TARGET, width, height);
        return texture ? made(texture, width, height, opaque) : nullptr;
    }

    void setTarget(Picture* picture) override { SDL_SetRenderTarget(sdl_.get(), textureOf(picture)); }

    // Paints opaque black. SDL_RenderClear would ignore the clip and wipe the whole target; a
    // filled rectangle obeys it, so a clip left by an earlier draw is replaced first.
    void clear(const PixelBox& area) override {
        const SDL_Rect rect = rectOf(area);
        SDL_RenderSetClipRect(sdl_.get(), &rect);
        SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
        SDL_RenderFillRect(sdl_.get(), &rect);
    }

    void draw(const DrawCall& call, std::span<const Vertex> vertices, const PixelBox& area) override {
        const SDL_Rect clip = rectOf(overlap(call.clip, area));
        if (SDL_RectEmpty(&clip)) return;
        SDL_RenderSetClipRect(sdl_.get(), &clip);
        SDL_Texture* const texture = textureOf(call.picture);
        const SDL_Color color{call.color.r, call.color.g, call.color.b, call.color.a};
        switch (call.kind) {
            case DrawCall::Kind::Copy: {
                const SDL_Rect from = rectOf(call.from);
                const SDL_Rect to = rectOf(call.to);
                // These settings stay with the texture, and the same picture may be drawn next
                // with another tint or mix.
                SDL_SetTextureBlendMode(texture, blendOf(call.mix));
                SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
                SDL_SetTextureAlphaMod(texture, color.a);
                const int flip =
                    (call.mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (call.mirroredY ? SDL_FLIP_VERTICAL : 0);
                if (flip == 0) {
                    SDL_RenderCopy(sdl_.get(), texture, &from, &to);
                } else {
                    SDL_RenderCopyEx(sdl_.get(), texture, &from, &to, 0, nullptr,
                                     static_cast<SDL_RendererFlip>(flip));
                }
                break;
            }
            case DrawCall::Kind::Fan: {
                triangles_.clear();
                // Texels are counted in pixels, while SDL wants shares of the texture: texel 50 of
                // a picture 200 wide becomes 0.25.
                const float width = call.picture ? static_cast<float>(call.picture->width) : 1;
                const float height = call.picture ? static_cast<float>(call.picture->height) : 1;
                // This call's range must lie inside the span. Without an index list SDL takes
                // every three vertices as one triangle, so the fan must already be split up.
                for (const Vertex& vertex : vertices.subspan(call.firstVertex, call.vertexCount)) {
                    triangles_.push_back({{vertex.position.x, vertex.position.y},
                                          color,
                                          {vertex.texel.x / width, vertex.texel.y / height}});
                }
                if (texture) {
                    SDL_SetTextureBlendMode(texture, blendOf(call.mix));
                    // The tint is already in the vertices. One left on the texture by a copy would
                    // multiply it again: 128 twice gives about 64.
                    SDL_SetTextureColorMod(texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(texture, 255);
                }
                // Without a texture, geometry takes its blend mode from the renderer, where a
                // clear or a fill may have left another.
                SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(sdl_.get(), texture, triangles_.data(),
                                   static_cast<int>(triangles_.size()), nullptr, 0);
                break;
            }
            case DrawCall::Kind::Fill: {
                const SDL_Rect to = rectOf(call.to);
                SDL_SetRenderDrawBlendMode(sdl_.get(), blendOf(call.mix));
                SDL_SetRenderDrawColor(sdl_.get(), color.r, color.g, color.b, color.a);
                SDL_RenderFillRect(sdl_.get(), &to);
                break;
            }
        }
    }

    void read(Picture* picture, std::vector<uint32_t>& pixels) override {
        const PixelBox box = picture ? PixelBox{0, 0, picture->width, picture->height} : output();
        // Kept from frame to frame: a new buffer every frame costs more than the comparison.
        pixels.resize(static_cast<size_t>(box.area()));
        // Put back below, so that a read between drawing calls does not send the later ones
        // elsewhere.
        SDL_Texture* const target = SDL_GetRenderTarget(sdl_.get());
        SDL_SetRenderTarget(sdl_.get(), textureOf(picture));
        SDL_RenderSetClipRect(sdl_.get(), nullptr);
        SDL_RenderReadPixels(sdl_.get(), nullptr, sdl::kPixelFormat, pixels.data(), box.width * 4);
        SDL_SetRenderTarget(sdl_.get(), target);
    }

    std::shared_ptr<Picture> copyOfOutput() override {
        if (!keepsOutput_) return nullptr;
        const PixelBox box = output();
        SDL_Texture* const texture = SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_XRGB8888,
                                                       SDL_TEXTUREACCESS_STREAMING, box.width, box.height);
        if (!texture) return nullptr;
        // Wrapped before anything else can fail, so that the early returns below free the texture
        // with the picture.
        auto picture = made(texture, box.width, box.height, true);
        // Read straight into the texture's memory: the output is in memory too.
        void* pixels = nullptr;
        // SDL chooses the distance between rows, which can exceed four bytes a pixel, so it is
        // handed on to the read.
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return nullptr;
        SDL_RenderSetClipRect(sdl_.get(), nullptr);
        const int read = SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_XRGB8888, pixels, pitch);
        SDL_UnlockTexture(texture);
        return read == 0 ? picture : nullptr;
    }

    void present(std::span<const PixelBox> /*areas*/) override { SDL_RenderPresent(sdl_.get()); }

private:
    std::shared_ptr<Picture> made(SDL_Texture* texture, int width, int height, bool opaque) {
        auto picture = std::make_shared<RendererPicture>(texture, sdl_);
        picture->width = width;
        picture->height = height;
        picture->opaque = opaque;
        return picture;
    }

    std::shared_ptr<SDL_Renderer> sdl_;
    bool keepsOutput_ = false;
    std::vector<SDL_Vertex> triangles_;
};

}  // namespace

std::unique_ptr<Canvas> makeRendererCanvas(std::shared_ptr<SDL_Renderer> renderer) {
    return std::make_unique<RendererCanvas>(std::move(renderer));
}

}  // namespace engine
