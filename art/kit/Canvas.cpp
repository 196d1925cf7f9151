/*
 * Replays paths and paints as Cairo calls on a 32-bit image surface, and works on the raw pixels
 * where Cairo has no call for the job. A drawing goes through trace, then usePaint, then a Cairo
 * fill or stroke; that order matters because a gradient is fitted to the path traced last. The
 * pixel methods reach memory through pixelsOf and, if they write there, mark the surface dirty
 * afterwards. writePng draws a whole picture on a fresh canvas and ends the program if Cairo
 * reports an error.
 */
#include "kit/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace art {
namespace {

constexpr int kChannels = 4;

/// Premultiplied 0xAARRGGBB, row by row from the top.
std::span<uint32_t> pixelsOf(cairo_surface_t* surface) {
    // Finishes pending drawing first, so the memory read below is up to date.
    cairo_surface_flush(surface);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<size_t>(cairo_image_surface_get_width(surface)) *
                cairo_image_surface_get_height(surface)};
}

/// Replaces each of `count` bytes, `stride` apart, by the mean of its neighbours within `reach`.
void boxBlur(unsigned char* bytes, int count, int stride, int reach, std::vector<int>& sums) {
    // sums[i] holds the total of the first i bytes, so a window's sum is one subtraction and the
    // bytes can be overwritten in place.
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + bytes[i * stride];
    if (sums[count] == 0) return;
    for (int i = 0; i < count; ++i) {
        const int sum = sums[std::min(count, i + reach + 1)] - sums[std::max(0, i - reach)];
        // The divisor stays the full window even at the ends, so whatever lies beyond them counts
        // as zero. With reach 1, the bytes 0, 90, 0 become 30, 30, 30.
        bytes[i * stride] = static_cast<unsigned char>(sum / (2 * reach + 1));
    }
}

// Gradients are laid out in a unit square with y up, so the vertical one starts at y = 1, the top.
// usePaint stretches the square over the path.
cairo_pattern_t* unitGradient(Paint::Kind kind) {
    switch (kind) {
        case Paint::Kind::Horizontal: return cairo_pattern_create_linear(0, 0, 1, 0);
        case Paint::Kind::Diagonal: return cairo_pattern_create_linear(0, 1, 1, 0);
        case Paint::Kind::Radial: return cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5);
        default: return cairo_pattern_create_linear(0, 1, 0, 0);
    }
}

}  // namespace

void fail(const std::string& message) {
    std::fprintf(stderr, "jinhua-art: %s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

Canvas::Canvas(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_.reset(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface, so this one can go.
    cairo_surface_destroy(surface);
    // Turns Cairo's y upwards: on a canvas 100 high, y = 30 lands 70 rows below the top.
    cairo_translate(cairo(), 0, height);
    cairo_scale(cairo(), 1, -1);
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_EVEN_ODD);
}

void Canvas::trace(const Path& path) {
    // Drops any path left over from earlier drawing, which would otherwise be painted again.
    cairo_new_path(cairo());
    for (const auto& [kind, to, first, second] : path.steps()) {
        switch (kind) {
            case Path::Step::Kind::Move: cairo_move_to(cairo(), to.x, to.y); break;
            case Path::Step::Kind::Line: cairo_line_to(cairo(), to.x, to.y); break;
            case Path::Step::Kind::Close: cairo_close_path(cairo()); break;
            case Path::Step::Kind::Curve:
                cairo_curve_to(cairo(), first.x, first.y, second.x, second.y, to.x, to.y);
                break;
        }
    }
}

void Canvas::usePaint(const Paint& paint) {
    // A single colour is used as it is, whatever the kind, which also keeps the division by size -
    // 1 below away from zero.
    if (paint.colors.size() == 1) {
        const Color color = paint.colors.front();
        cairo_set_source_rgba(cairo(), color.r, color.g, color.b, color.a);
        return;
    }
    cairo_pattern_t* gradient = unitGradient(paint.kind);
    for (size_t i = 0; i < paint.colors.size(); ++i) {
        const Color color = paint.colors[i];
        // Three colours sit at 0, 0.5 and 1.
        cairo_pattern_add_color_stop_rgba(gradient, static_cast<double>(i) / (paint.colors.size() - 1.0),
                                          color.r, color.g, color.b, color.a);
    }
    double left = 0, bottom = 0, right = 0, top = 0;
    cairo_path_extents(cairo(), &left, &bottom, &right, &top);
    cairo_matrix_t toUnit;
    // Taking at least 1 keeps the matrix invertible for a straight line, whose bounds have no
    // width or no height.
    cairo_matrix_init_scale(&toUnit, 1 / std::max(right - left, 1.0), 1 / std::max(top - bottom, 1.0));
    // The shift acts before the scale: for bounds from 20 to 70, x = 45 becomes 25 and then 0.5.
    cairo_matrix_translate(&toUnit, -left, -bottom);
    cairo_pattern_set_matrix(gradient, &toUnit);
    cairo_set_source(cairo(), gradient);
    cairo_pattern_destroy(gradient);
}

void Canvas::show(const Canvas& other) {
    cairo_save(cairo());
    // The other surface stores its top row first, so y is turned back for the copy. An image 40
    // high then spans -40 to 0 here, which is 0 to 40 with y up.
    cairo_scale(cairo(), 1, -1);
    cairo_set_source_surface(cairo(), other.surface(), 0, -other.height());
    cairo_pattern_set_filter(cairo_get_source(cairo()), CAIRO_FILTER_BEST);
    cairo_paint(cairo());
    cairo_restore(cairo());
}

void Canvas::blur(double radius) {
    constexpr int kPasses = 2;
    auto* bytes = reinterpret_cast<unsigned char*>(pixelsOf(surface()).data());
    // Half the radius goes to each pass; radius 6 gives reach 3, a window of 7 pixels.
    const int reach = std::max(1, static_cast<int>(std::lround(radius / kPasses)));
    const int stride = width() * kChannels;
    std::vector<int> sums;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Runs along each row once per channel: i = 5 is row 1, channel 1. Colours are
        // premultiplied, so channels can be averaged separately without clear pixels tinting the
        // edges.
        for (int i = 0; i < height() * kChannels; ++i) {
            boxBlur(bytes + i / kChannels * stride + i % kChannels, width(), kChannels, reach, sums);
        }
        for (int i = 0; i < stride; ++i) boxBlur(bytes + i, height(), stride, reach, sums);
    }
    cairo_surface_mark_dirty(surface());
}

void Canvas::desaturateGroup() {
    cairo_surface_t* group = cairo_get_group_target(cairo());
    for (uint32_t& pixel : pixelsOf(group)) {
        // The weights add up to 100, so grey never exceeds the largest channel, nor therefore the
        // alpha, and the pixel stays validly premultiplied.
        const uint32_t grey =
            ((pixel >> 16 & 0xff) * 30 + (pixel >> 8 & 0xff) * 59 + (pixel & 0xff) * 11) / 100;
        pixel = (pixel & 0xff000000) | grey * 0x010101;
    }
    cairo_surface_mark_dirty(group);
}

Canvas Canvas::trimmed() const {
    constexpr uint32_t kFaintest = 8;
    const auto pixels = pixelsOf(surface());
    const int columns = width();
    int left = columns, right = 0, top = height(), bottom = 0;
    for (int i = 0; i < static_cast<int>(pixels.size()); ++i) {
        // Fainter pixels do not widen the box, though those inside it are kept.
        if (pixels[i] >> 24 < kFaintest) continue;
        left = std::min(left, i % columns);
        right = std::max(right, i % columns + 1);
        top = std::min(top, i / columns);
        bottom = std::max(bottom, i / columns + 1);
    }
    // Nothing visible was found. The copy returned shares this canvas's context and pixels.
    if (right == 0) return *this;
    Canvas result(right - left, bottom - top);
    // Moves the box's lower left corner to the origin. With height 100 and rows 10 to 60 in use,
    // the content starts at y = 40 and is shifted by 60 - 100 = -40.
    cairo_translate(result.cairo(), -left, bottom - height());
    result.show(*this);
    return result;
}

void writePng(const Picture& picture, const std::string& file) {
    // Rounds up, but forgives a tiny excess: 100.005 gives 100 pixels, 100.3 gives 101.
    Canvas canvas(static_cast<int>(std::ceil(picture.width() - 0.01)),
                  static_cast<int>(std::ceil(picture.height() - 0.01)));
    picture.draw(canvas);
    // A Cairo context keeps its first error, so one check after drawing covers all calls made on
    // it.
    cairo_status_t status = cairo_status(canvas.cairo());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(canvas.surface(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) fail(file + ": " + cairo_status_to_string(status));
}

}  // namespace art
