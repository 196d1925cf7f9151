#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/graphics/Textures.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

enum class Blend { Normal, Additive };

/// Draws in the window's pixels. Every call takes the transform from the caller's space to those pixels.
///
/// Between `beginFrame` and `endFrame` the calls are only written down. `endFrame` compares them with the
/// last frame's: only where a call came, went or changed is the kept picture drawn again, and nothing at
/// all when nothing did.
class Renderer {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texel;  ///< in the texture's pixels, from its top left
    };

    /// `memory` is the surface that a software renderer without a window draws into.
    explicit Renderer(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface* memory = nullptr);
    ~Renderer();

    /// Gives the transform that stretches `design` over the whole output.
    Transform beginFrame(Size design);
    /// Brings the output up to date; false when nothing had changed and the output was left alone.
    ///
    /// Also false when the frame would draw pixels that another thread is still making, such as those of a
    /// panel's pictures in the frame that opens it: the frame is held back and the last one stays on show,
    /// so that the game goes on meanwhile. A later frame, which finds the pixels made, draws all that
    /// changed since. A frame is held back for as long as its pictures take; after `kLongestHold` of frames
    /// held back, it no longer puts off what it could make itself (see `mayPrepare`).
    bool endFrame();
    /// Whether the last `endFrame` held its frame back for pixels still being made.
    bool heldBack() const { return heldBack_; }
    /// Off: every frame waits for its pixels, as a picture that is saved or compared must.
    void setHoldingBack(bool holds) { holdsBack_ = holds; }

    /// Whether this frame may still make what a first drawing needs, such as a new label's pixels, on this
    /// thread. When it may not, the caller leaves its drawing out and calls `holdBack`: what a panel needs
    /// all at once when it opens is then made over several frames, each of them short.
    bool mayPrepare() const;
    void holdBack() { holding_ = true; }
    /// Whether this frame is to be held back, as far as it has been drawn.
    bool holdingBack() const { return holding_; }
    /// The work of a frame begins, before the frame is drawn: its time for preparations counts from here.
    void frameStarts();
    /// The next frame is drawn whole, as after a resize or when the window system lost the picture.
    void redrawAll() { redrawAll_ = true; }
    void present();
    /// Pixels per design point in this frame.
    Vec2 pixelScale() const { return pixelScale_; }
    /// What the last `endFrame` drew again, as a share of the output: 0 to 1.
    double redrawnShare() const { return redrawnShare_; }
    /// How many of its calls the last `endFrame` drew into the picture. Those beneath a veil that stayed are
    /// copied from the picture kept of them, and are not counted.
    size_t drawnCalls() const { return drawnCalls_; }

    /// Keeps the picture in a texture of its own, as renderers whose output forgets it between frames must;
    /// the software renderer's output remembers it.
    void keepPictureInTexture() {
        direct_ = false;
        redrawAll_ = true;
    }
    /// Draws every frame once more in full and compares the two; a difference is handed over with both
    /// pictures. Null turns the comparison off.
    void compareWithFullDrawing(std::function<void(const Image& tracked, const Image& full)> onDifference);
    bool comparesWithFullDrawing() const { return static_cast<bool>(onDifference_); }
    /// While comparing: the calls written down so far are the frame in full, which this frame must equal
    /// pixel for pixel however it is written down; the frame is written down again from the start.
    void takeAsReference();

    /// Draws `source` (texture pixels, from the top left) into `target`.
    void drawTexture(const Transform& transform, Texture& texture, const Rect& source, const Rect& target,
                     Color tint = kWhite, Blend blend = Blend::Normal);
    /// A triangle fan around the first vertex; plain colour without a texture.
    void drawFan(const Transform& transform, Texture* texture, std::span<const Vertex> vertices, Color tint,
                 Blend blend = Blend::Normal);
    void fillRect(const Transform& transform, const Rect& rect, Color color);
    void drawLine(const Transform& transform, Vec2 from, Vec2 to, float width, Color color);

    /// How many calls this frame has written down so far.
    size_t recordedCalls() const;
    /// Whether the call written down at that place is opaque and covers the whole output, so that nothing
    /// before it shows.
    bool coversOutput(size_t place) const;

    /// Until the matching `popClip`, draws only inside the upright box around `rect`.
    void pushClip(const Transform& transform, const Rect& rect);
    void popClip();

    /// What `draw` draws, as a texture of the output's size; null when the renderer cannot, or when in a
    /// frame that may be held back it met pixels still being made: the frame is then held back.
    TexturePtr capture(const std::function<void()>& draw);
    /// What the last frame drawn left on the output, as a texture; null when that is not known.
    TexturePtr captureShown();
    /// What the output shows.
    Image readPixels();

private:
    struct Call;
    struct Frame;

    /// Null for pixels still being made, when the frame may be held back for them.
    SDL_Texture* upload(Texture& texture);
    /// Whether this frame may be held back for pixels still being made: it is being written down, and no
    /// whole frame is asked for.
    bool holdsForPixels() const { return recording_ && holdsBack_; }
    bool withinPreparingTime() const;
    /// Draws a copy from a picture kept at its scale, when it had that scale in the last frame too.
    void prescale(Call& call);
    void dropUnusedScaled();
    /// Writes the call down, or makes it at once outside a frame.
    void add(Call call, std::span<const SDL_Vertex> vertices, Texture* texture);
    void run(const Call& call, const SDL_Vertex* vertices, const SDL_Rect& area);
    /// Makes a translucent fill straight in the software renderer's output, when it is drawing there.
    bool blendIntoOutput(const Call& call, const SDL_Rect& clip);
    /// Begins from the base when it holds the frame's first `fromBase` calls, else from black.
    /// Gives how many calls it ran.
    size_t drawAll(const Frame& frame, const std::vector<SDL_Rect>& areas, bool whole, size_t fromBase = 0);
    /// Brings the base up to date with the frame, which is drawn `whole` or not; gives how many of its
    /// first calls the base holds, or 0.
    size_t updateBase(const Frame& now, bool whole);
    /// Where the output must be drawn again: apart, and each holding whole every call that it needs whole.
    /// One area of negative width when the calls that stayed changed their order.
    std::vector<SDL_Rect> damage(const Frame& before, const Frame& now) const;
    /// Makes `target` a texture of that size; true when it is new, and what it shows unknown.
    bool keepTarget(SDL_Texture*& target, int width, int height);
    /// Null reads the output.
    void readTarget(SDL_Texture* target, const Frame& frame, std::vector<uint32_t>& pixels);

    std::shared_ptr<SDL_Renderer> sdl_;
    SDL_Surface* memory_;
    Vec2 pixelScale_{1, 1};
    std::vector<Rect> clips_;  // in pixels; the first is the whole output
    std::unique_ptr<Frame> frame_;
    std::unique_ptr<Frame> shown_;  // what the kept picture shows
    std::unique_ptr<Frame> reference_;
    bool recording_ = false;
    bool holdsBack_ = true;
    bool holding_ = false;        // this frame meets pixels still being made
    bool captureHolds_ = false;   // a capture under way holds its frame back for pixels still being made
    bool captureMissed_ = false;  // and has met some
    bool heldBack_ = false;       // the last one did
    std::optional<std::chrono::steady_clock::time_point> holdingSince_;
    std::chrono::steady_clock::time_point frameBegan_;
    std::optional<std::chrono::steady_clock::time_point> frameStarted_;
    bool redrawAll_ = true;
    double redrawnShare_ = 0;
    size_t drawnCalls_ = 0;
    bool direct_ = false;          // the output keeps the picture itself
    SDL_Texture* kept_ = nullptr;  // else this does
    std::vector<SDL_Rect> presented_;
    SDL_Texture* checked_ = nullptr;
    // What the calls beneath the topmost veil over the whole output draw, kept like the picture itself: a
    // panel over a screen, or a fade over a scene at rest, then costs a copy instead of all beneath it.
    SDL_Texture* base_ = nullptr;
    std::unique_ptr<Frame> baseFrame_;  // the calls that it holds
    uint64_t baseVeil_ = 0;             // the hash of the veil over them
    std::function<void(const Image&, const Image&)> onDifference_;
    struct Scaled {
        SDL_Texture* texture;
        uint64_t id;
        bool used;
    };
    std::unordered_map<uint64_t, Scaled> scaled_;
    std::unordered_set<uint64_t> scaledBefore_;  // asked for in the last frame
    std::unordered_set<uint64_t> scaledNow_;
    int64_t scaledPixels_ = 0;
    std::vector<uint32_t> trackedPixels_;
    std::vector<uint32_t> fullPixels_;
};

}  // namespace engine
