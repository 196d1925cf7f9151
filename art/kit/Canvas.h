#pragma once

// The kit's own door to Cairo. Sheets draw through Picture and do not include this.

#include <cairo.h>

#include <memory>
#include <string>

#include "kit/Picture.h"

namespace art {

/// Ends the program, and so the build, with a message.
[[noreturn]] void fail(const std::string& message);

/// Pixels, and a Cairo context on them whose y runs up.
class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* cairo() const { return cairo_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(cairo()); }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }

    void trace(const Path& path);
    /// Spreads the paint over the bounds of the traced path.
    void usePaint(const Paint& paint);
    /// Draws another canvas with its lower left corner at the origin, one unit to a pixel.
    void show(const Canvas& other);

    void blur(double radius);
    /// Takes the colour out of what has been drawn since the last group was pushed.
    void desaturateGroup();
    /// The smallest canvas that holds everything drawn here.
    Canvas trimmed() const;

private:
    std::shared_ptr<cairo_t> cairo_;
};

void writePng(const Picture& picture, const std::string& file);

}  // namespace art
