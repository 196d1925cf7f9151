#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kit/Paint.h"
#include "kit/Path.h"

namespace art {

class Canvas;

/// A drawing of a given size. It is a cheap, immutable value: every operation returns a new picture, and
/// nothing is rasterised until a file is written, so scaling loses no sharpness. What reaches beyond the
/// size is cut off only in the picture that is written.
class [[nodiscard]] Picture {
public:
    using Drawing = std::function<void(Canvas&)>;

    /// A transparent picture.
    Picture(double width, double height);
    Picture(double width, double height, Drawing drawing);

    double width() const { return width_; }
    double height() const { return height_; }
    void draw(Canvas& canvas) const;

    // Drawing on top.
    Picture fill(const Paint& paint) const;
    Picture fill(const Path& path, const Paint& paint) const;
    Picture stroke(const Path& path, const Paint& paint, double lineWidth) const;
    /// Centres `other` on this picture, or on (x, y).
    Picture put(const Picture& other) const;
    Picture put(const Picture& other, double x, double y) const;
    Picture put(const Picture& other, Point at) const { return put(other, at.x, at.y); }
    /// Sets the middle of `other`'s left or right edge on (x, y).
    Picture putLeft(const Picture& other, double x, double y) const;
    Picture putRight(const Picture& other, double x, double y) const;

    // Changing size and place.
    Picture scaled(double factor) const { return scaled(factor, factor); }
    Picture scaled(double factorX, double factorY) const;
    /// Scaled evenly, up or down, to the largest size that fits.
    Picture fitted(double width, double height) const;
    /// Scaled down evenly if it does not fit.
    Picture within(double width, double height) const;
    /// The same drawing in the middle of a picture of another size.
    Picture framed(double width, double height) const;
    /// Turned clockwise; the size grows to hold the corners.
    Picture rotated(double degrees) const;
    Picture mirrored() const;
    Picture clipped(const Path& path) const;

    // Effects. The size stays, so leave room (`framed`) for those that spread.
    Picture faded(double opacity) const;
    /// Paints over whatever is drawn; use a translucent paint to keep some of it.
    Picture tinted(const Paint& paint) const;
    Picture darkened(double share) const { return tinted(kBlack.alpha(share)); }
    Picture greyed() const;
    Picture blurred(double radius) const;
    Picture shadowed(double radius = 3, double drop = 2, Color color = kBlack.alpha(0.55)) const;
    Picture glowing(Color color, double radius) const;

private:
    Picture then(Drawing drawing) const;

    double width_, height_;
    std::shared_ptr<const Drawing> drawing_;
};

/// Side by side, centred on one line.
Picture row(const std::vector<Picture>& pictures, double gap = 0);
/// From the top down, centred on one line.
Picture column(const std::vector<Picture>& pictures, double gap = 0);

}  // namespace art
