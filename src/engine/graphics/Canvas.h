#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Damage.h"
#include "engine/graphics/Image.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

/// A way of drawing: the calls that the renderer wrote down and compared are made here, area by area, into
/// the output or into a picture of the canvas's own.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The output's size in pixels, asked anew each frame: a window's changes with it.
    virtual PixelBox output() = 0;
    /// Whether the output keeps its pixels from frame to frame, so that only what changed is drawn there.
    virtual bool keepsOutput() const = 0;
    /// Whether any part of any call gives the same pixels there as the call drawn whole.
    virtual bool drawsPartsExactly() const = 0;

    /// Takes a picture's pixels for drawing. Null when it cannot.
    virtual std::shared_ptr<Picture> upload(Image image, bool opaque) = 0;
    /// A picture to draw into, its pixels unknown; with an alpha channel unless `opaque`. Null when it
    /// cannot.
    virtual std::shared_ptr<Picture> makePicture(int width, int height, bool opaque = true) = 0;
    /// Where the calls that follow draw: the picture, or the output for null.
    virtual void setTarget(Picture* picture) = 0;

    /// Makes the area black.
    virtual void clear(const PixelBox& area) = 0;
    /// Makes the call, inside its clip and `area` only; `vertices` are those of the whole frame.
    virtual void draw(const DrawCall& call, std::span<const Vertex> vertices, const PixelBox& area) = 0;
    /// All the pixels of the picture, or of the output for null, as 0xAARRGGBB with the alpha full.
    virtual void read(Picture* picture, std::vector<uint32_t>& pixels) = 0;
    /// What the output shows, as a picture; null when the output does not keep it.
    virtual std::shared_ptr<Picture> copyOfOutput() = 0;
    /// Shows what was drawn; only `areas` changed.
    virtual void present(std::span<const PixelBox> areas) = 0;
};

/// Composites with pixman in the window's own surface, or in `memory` where there is no window: the way of
/// drawing where the processor draws. Null when the output's pixels are of a layout that it does not draw.
std::unique_ptr<Canvas> makePixelCanvas(SDL_Renderer& software, SDL_Surface* memory);
/// Draws with SDL's renderer, as where a GPU draws.
std::unique_ptr<Canvas> makeRendererCanvas(std::shared_ptr<SDL_Renderer> renderer);

}  // namespace engine
