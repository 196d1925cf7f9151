#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/graphics/Damage.h"
#include "engine/graphics/FrameHold.h"
#include "engine/graphics/Textures.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Canvas;

enum class Blend { Normal, Additive };

/// Draws in the window's pixels. Every call takes the transform from the caller's space to those pixels.
///
/// Between `beginFrame` and `endFrame` the calls are only written down. `endFrame` compares them with the
/// last frame's: only where a call came, went or changed is the picture drawn again, and nothing at all when
/// nothing did. Where the processor draws, pixman composites straight into the window's surface; elsewhere
/// SDL's renderer draws.
class Renderer {
public:
    using Vertex = engine::Vertex;

    /// `memory` is the surface that a software renderer without a window draws into.
    explicit Renderer(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface* memory = nullptr);
    ~Renderer();

    /// Gives the transform that stretches `design` over the whole output.
    Transform beginFrame(Size design);
    /// Brings the output up to date; false when nothing had changed and the output was left alone, or when
    /// the frame was held back (see `FrameHold`).
    bool endFrame();
    /// Whether and for how long frames are held back for pixels still being made.
    FrameHold& hold() { return hold_; }
    const FrameHold& hold() const { return hold_; }

    /// The next frame is drawn whole, as after a resize or when the window system lost the picture.
    void redrawAll() { redrawAll_ = true; }
    void present();
    /// Pixels per design point in this frame.
    Vec2 pixelScale() const { return pixelScale_; }
    /// What the last `endFrame` drew again, as a share of the output: 0 to 1.
    double redrawnShare() const { return redrawnShare_; }
    /// How many of its calls the last `endFrame` drew. Those beneath a veil that stayed are copied from the
    /// picture kept of them, and are not counted.
    size_t drawnCalls() const { return drawnCalls_; }
    /// Draws the frame on show once more, whole, and nothing else: what drawing alone costs, for measuring.
    void drawShownAgain();
    /// Whether pixman composites here, in memory.
    bool composites() const;

    /// Keeps the picture in a picture of its own, copied to the output each frame, as ways of drawing
    /// whose output forgets it between frames must.
    void keepPictureApart() {
        outputKeepsPicture_ = false;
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
    size_t recordedCalls() const { return frame_->calls.size(); }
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
    struct ScaledCopy {
        std::shared_ptr<Picture> picture;
        uint64_t id;
        bool used;
    };

    /// Null for pixels still being made, when the frame may be held back for them.
    Picture* upload(Texture& texture);
    TexturePtr textureOf(std::shared_ptr<Picture> picture);
    /// Draws a copy from a picture kept at its scale, when it had that scale in the last frame too.
    void prescale(DrawCall& call);
    void dropUnusedScaled();
    /// Writes the call down, or makes it at once outside a frame.
    void add(DrawCall& call, std::span<const Vertex> vertices, Texture* texture);
    void setTarget(Picture* picture);
    /// Copies the area of `picture` to the same place of the target.
    void copyArea(Picture& picture, const PixelBox& area);
    /// Begins from the base when it holds the frame's first `fromBase` calls, else from black.
    /// Gives how many calls it ran.
    size_t drawAll(const RecordedFrame& frame, const std::vector<PixelBox>& areas, bool whole,
                   size_t fromBase = 0);
    /// Brings the base up to date with the frame, which is drawn `whole` or not; gives how many of its
    /// first calls the base holds, or 0.
    size_t updateBase(const RecordedFrame& now, bool whole);
    /// Makes `picture` one of that size; true when it is new, and what it shows unknown.
    bool keepPicture(std::shared_ptr<Picture>& picture, int width, int height);
    void compare(const RecordedFrame& now, const RecordedFrame* reference);

    std::shared_ptr<Canvas> canvas_;
    // Names this renderer's canvas to the textures that it has drawn: unlike an address, never reused.
    uint64_t canvasNumber_;
    Vec2 pixelScale_{1, 1};
    std::vector<PixelBox> clips_;  // the first is the whole output
    std::unique_ptr<RecordedFrame> frame_;
    std::unique_ptr<RecordedFrame> shown_;  // what the picture shows
    std::unique_ptr<RecordedFrame> reference_;
    bool recording_ = false;
    FrameHold hold_;
    bool captureMissed_ = false;  // a capture under way met pixels still being made
    bool redrawAll_ = true;
    double redrawnShare_ = 0;
    size_t drawnCalls_ = 0;
    bool outputKeepsPicture_ = false;   // the output keeps the picture itself
    std::shared_ptr<Picture> picture_;  // else this does
    Picture* target_ = nullptr;         // where calls draw now; null: the output
    std::vector<PixelBox> presented_;
    std::shared_ptr<Picture> fullDrawing_;  // where a frame is drawn in full to be compared
    // What the calls beneath the topmost veil over the whole output draw, kept like the picture itself: a
    // panel over a screen, or a fade over a scene at rest, then costs a copy instead of all beneath it.
    std::shared_ptr<Picture> beneathVeil_;
    std::unique_ptr<RecordedFrame> beneathVeilCalls_;  // the calls that it holds
    uint64_t veilHash_ = 0;                            // the hash of the veil over them
    std::function<void(const Image&, const Image&)> onDifference_;
    std::unordered_map<uint64_t, ScaledCopy> scaled_;
    std::unordered_set<uint64_t> scaledBefore_;  // asked for in the last frame
    std::unordered_set<uint64_t> scaledNow_;
    int64_t scaledPixels_ = 0;
    std::vector<Vertex> fanTriangles_;  // of the fan being written down, in the memory of the last one's
    std::vector<uint32_t> trackedPixels_;
    std::vector<uint32_t> fullPixels_;
};

}  // namespace engine
