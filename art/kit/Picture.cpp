/*
 * Builds pictures as values: a size and a shared, recorded drawing. Methods return a new picture
 * whose drawing wraps the old one, and nothing is painted until draw is called with a canvas. Each
 * picture draws in its own coordinates from its lower left corner, and draw saves and restores
 * Cairo's state around it, so transforms and clips do not leak to the next one. Group effects and
 * blurs paint on a separate surface first and then lay down the result.
 */
#include "kit/Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/Canvas.h"

namespace art {
namespace {

/// Draws `picture` apart, lets `finish` work on it, and lays the result on the canvas.
Picture grouped(const Picture& picture, double opacity, const Picture::Drawing& finish) {
    // Captures copies, since the drawing runs long after the arguments are gone.
    return {picture.width(), picture.height(), [=](Canvas& canvas) {
                cairo_push_group(canvas.cairo());
                picture.draw(canvas);
                // Sees only the group, so it cannot alter what is already on the canvas. faded
                // passes no function, hence the test.
                if (finish) finish(canvas);
                cairo_pop_group_to_source(canvas.cairo());
                // Opacity applies to the flattened result, so overlapping parts do not show
                // through each other.
                cairo_paint_with_alpha(canvas.cairo(), opacity);
            }};
}

}  // namespace

Picture::Picture(double width, double height) : width_(width), height_(height) {}

// The drawing is held by a shared pointer, so copies of a picture share it instead of duplicating
// the chain of steps.
Picture::Picture(double width, double height, Drawing drawing)
    : width_(width), height_(height), drawing_(std::make_shared<const Drawing>(std::move(drawing))) {}

void Picture::draw(Canvas& canvas) const {
    // A picture made from a size alone has no drawing and only takes up space.
    if (!drawing_) return;
    cairo_save(canvas.cairo());
    (*drawing_)(canvas);
    cairo_restore(canvas.cairo());
}

Picture Picture::then(Drawing drawing) const {
    return {width_, height_, [below = *this, drawing = std::move(drawing)](Canvas& canvas) {
                // Goes through draw, so the new step starts without the transforms or clips of the
                // earlier ones.
                below.draw(canvas);
                drawing(canvas);
            }};
}

Picture Picture::fill(const Paint& paint) const {
    return fill(rect(0, 0, width_, height_), paint);
}

Picture Picture::fill(const Path& path, const Paint& paint) const {
    return then([=](Canvas& canvas) {
        canvas.trace(path);
        canvas.usePaint(paint);
        cairo_fill(canvas.cairo());
    });
}

Picture Picture::stroke(const Path& path, const Paint& paint, double lineWidth) const {
    return then([=](Canvas& canvas) {
        canvas.trace(path);
        // The gradient follows the path's own bounds, without the line width; beyond them the end
        // colours continue.
        canvas.usePaint(paint);
        cairo_set_line_width(canvas.cairo(), lineWidth);
        cairo_stroke(canvas.cairo());
    });
}

Picture Picture::put(const Picture& other) const {
    return put(other, width_ / 2, height_ / 2);
}

Picture Picture::put(const Picture& other, double x, double y) const {
    return then([=](Canvas& canvas) {
        // x and y name the centre: a picture 40 wide put at 50 starts at 30. Its overhang is not
        // cut, and this picture's size does not change.
        cairo_translate(canvas.cairo(), x - other.width() / 2, y - other.height() / 2);
        other.draw(canvas);
    });
}

Picture Picture::putLeft(const Picture& other, double x, double y) const {
    return put(other, x + other.width() / 2, y);
}

Picture Picture::putRight(const Picture& other, double x, double y) const {
    return put(other, x - other.width() / 2, y);
}

Picture Picture::scaled(double factorX, double factorY) const {
    constexpr double kVanishing = 1e-3;  // Cairo refuses a matrix that it cannot invert
    // Tiny, zero and negative factors give an empty picture of no size. Flipping is therefore done
    // by mirrored, which scales on its own.
    if (factorX < kVanishing || factorY < kVanishing) return {0, 0};
    return {width_ * factorX, height_ * factorY, [=, self = *this](Canvas& canvas) {
                cairo_scale(canvas.cairo(), factorX, factorY);
                self.draw(canvas);
            }};
}

Picture Picture::fitted(double width, double height) const {
    // The smaller ratio keeps the proportions: 100 by 50 fitted into 40 by 40 becomes 40 by 20.
    return scaled(std::min(width / width_, height / height_));
}

Picture Picture::within(double width, double height) const {
    return width_ <= width && height_ <= height ? *this : fitted(width, height);
}

Picture Picture::framed(double width, double height) const {
    // Changes the frame without scaling; the picture is centred and may stick out.
    return Picture(width, height).put(*this);
}

Picture Picture::rotated(double degrees) const {
    const double angle = degrees * std::numbers::pi / 180;
    const double sine = std::abs(std::sin(angle));
    const double cosine = std::abs(std::cos(angle));
    // The new size is the box around the turned rectangle: 100 by 50 turned by 90 degrees is 50 by
    // 100.
    const double width = width_ * cosine + height_ * sine;
    const double height = width_ * sine + height_ * cosine;
    return {width, height, [=, self = *this](Canvas& canvas) {
                // Read from the last step back: the old centre goes to the origin, the picture
                // turns there, then moves to the centre of the new box.
                cairo_translate(canvas.cairo(), width / 2, height / 2);
                // With y up Cairo turns anticlockwise for positive angles, while degrees here
                // count clockwise.
                cairo_rotate(canvas.cairo(), -angle);
                cairo_translate(canvas.cairo(), -self.width() / 2, -self.height() / 2);
                self.draw(canvas);
            }};
}

Picture Picture::mirrored() const {
    return {width_, height_, [self = *this](Canvas& canvas) {
                // Together with the flip, x becomes width - x, so the picture stays inside its
                // frame.
                cairo_translate(canvas.cairo(), self.width(), 0);
                cairo_scale(canvas.cairo(), -1, 1);
                self.draw(canvas);
            }};
}

Picture Picture::clipped(const Path& path) const {
    return {width_, height_, [path, self = *this](Canvas& canvas) {
                // The clip must be set before drawing. The frame keeps its size even if the path
                // is smaller.
                canvas.trace(path);
                cairo_clip(canvas.cairo());
                self.draw(canvas);
            }};
}

Picture Picture::faded(double opacity) const {
    return grouped(*this, std::clamp(opacity, 0.0, 1.0), nullptr);
}

Picture Picture::tinted(const Paint& paint) const {
    return grouped(*this, 1, [paint, bounds = rect(0, 0, width_, height_)](Canvas& canvas) {
        // Traced only so that usePaint can spread a gradient over the whole frame.
        canvas.trace(bounds);
        canvas.usePaint(paint);
        cairo_new_path(canvas.cairo());
        // Paints only where the picture already has pixels and keeps their alpha. The setting ends
        // with the group.
        cairo_set_operator(canvas.cairo(), CAIRO_OPERATOR_ATOP);
        cairo_paint(canvas.cairo());
    });
}

Picture Picture::greyed() const {
    return grouped(*this, 1, &Canvas::desaturateGroup);
}

Picture Picture::blurred(double radius) const {
    return {width_, height_, [radius, self = *this](Canvas& canvas) {
                // Leaves room for the blur to spread past the frame instead of being cut off
                // there.
                const double margin = std::ceil(radius) + 8;
                Canvas soft(static_cast<int>(self.width() + 2 * margin),
                            static_cast<int>(self.height() + 2 * margin));
                // Drawing is shifted inwards by the margin, and the result is shifted back by the
                // same amount below.
                cairo_translate(soft.cairo(), margin, margin);
                self.draw(soft);
                soft.blur(radius);
                cairo_translate(canvas.cairo(), -margin, -margin);
                canvas.show(soft);
            }};
}

Picture Picture::shadowed(double radius, double drop, Color color) const {
    // An opaque tint makes a silhouette in one colour. The colour's own opacity is applied last,
    // to the blurred whole.
    const Picture shadow = tinted(color.alpha(1)).blurred(radius).faded(color.a);
    // The frame keeps its size, so a shadow can reach beyond it and needs free space around the
    // picture.
    return Picture(width_, height_).put(shadow, width_ / 2, height_ / 2 - drop).put(*this);
}

Picture Picture::glowing(Color color, double radius) const {
    // A tight glow first, then a wider one cast by the picture and the first glow together.
    return shadowed(radius / 2, 0, color).shadowed(radius, 0, color);
}

Picture row(const std::vector<Picture>& pictures, double gap) {
    // Starting at -gap cancels the one gap too many: three pictures 10 wide with gap 2 give -2 +
    // 36 = 34.
    double width = -gap, height = 0;
    for (const Picture& picture : pictures) {
        width += picture.width() + gap;
        height = std::max(height, picture.height());
    }
    Picture result(width, height);
    double left = 0;
    for (const Picture& picture : pictures) {
        result = result.putLeft(picture, left, height / 2);
        left += picture.width() + gap;
    }
    return result;
}

Picture column(const std::vector<Picture>& pictures, double gap) {
    double width = 0, top = -gap;
    for (const Picture& picture : pictures) {
        width = std::max(width, picture.width());
        top += picture.height() + gap;
    }
    // The summed height becomes the upper edge, and the loop walks down from it, so the first
    // picture ends up on top.
    Picture result(width, top);
    for (const Picture& picture : pictures) {
        result = result.put(picture, width / 2, top - picture.height() / 2);
        top -= picture.height() + gap;
    }
    return result;
}

}  // namespace art
