/*
 * Records outlines as lists of moves, lines, cubic curves and closes. The shape functions are
 * written on top of Path's own methods, and arcs are turned into curves as they are added, so
 * whoever replays a path has just those four kinds to handle. Path's methods return the path
 * itself, which lets calls be chained.
 */
#include "kit/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

Point polar(Point centre, double radius, double degrees) {
    // Sine gives x and cosine gives y, so 0 degrees is up and 90 is right: radius 10 at 90 degrees
    // is (10, 0) from the centre.
    return {centre.x + radius * std::sin(radians(degrees)), centre.y + radius * std::cos(radians(degrees))};
}

Path& Path::moveTo(Point to) {
    steps_.push_back({Step::Kind::Move, to});
    return *this;
}

Path& Path::lineTo(Point to) {
    steps_.push_back({Step::Kind::Line, to});
    return *this;
}

Path& Path::curveTo(Point first, Point second, Point to) {
    steps_.push_back({Step::Kind::Curve, to, first, second});
    return *this;
}

Path& Path::arc(Point centre, double radius, double from, double to) {
    const Point start = polar(centre, radius, from);
    // Only an empty or just closed path starts a new outline here. Otherwise a line leads to the
    // arc, which is how rect gets its sides and sector its first edge.
    if (steps_.empty() || steps_.back().kind == Step::Kind::Close) {
        moveTo(start);
    } else {
        lineTo(start);
    }
    // One cubic curve follows a circle closely for up to a quarter turn.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const double sweep = (to - from) / pieces;
    // The usual length for control points of a circular arc; a quarter turn gives about 0.5523 of
    // the radius. A negative sweep makes it negative, which flips the control points and lets the
    // same loop run anticlockwise.
    const double handle = radius * 4 / 3 * std::tan(radians(sweep) / 4);
    for (int i = 0; i < pieces; ++i) {
        const double begin = from + sweep * i;
        const Point end = polar(centre, radius, begin + sweep);
        // The control points lie on the tangents, ahead of the start and behind the end.
        curveTo(polar(polar(centre, radius, begin), handle, begin + 90),
                polar(end, handle, begin + sweep - 90), end);
    }
    return *this;
}

Path& Path::close() {
    steps_.push_back({Step::Kind::Close});
    return *this;
}

// Copies the steps without a joining line, so the other path stays a separate outline if it begins
// with a move.
Path& Path::add(const Path& other) {
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

Path rect(double left, double bottom, double width, double height, double radius) {
    // The radius is limited to half the shorter side and never negative: 20 by 10 with radius 8
    // gets 5.
    const double r = std::max(0.0, std::min({radius, width / 2, height / 2}));
    const double right = left + width;
    const double top = bottom + height;
    if (r == 0) return polygon({{left, bottom}, {left, top}, {right, top}, {right, bottom}});
    return Path()
        .arc({right - r, top - r}, r, 0, 90)
        .arc({right - r, bottom + r}, r, 90, 180)
        .arc({left + r, bottom + r}, r, 180, 270)
        .arc({left + r, top - r}, r, 270, 360)
        .close();
}

Path box(double x, double y, double width, double height, double radius) {
    return rect(x - width / 2, y - height / 2, width, height, radius);
}

Path circle(double x, double y, double radius) {
    return Path().arc({x, y}, radius, 0, 360).close();
}

Path ellipse(double x, double y, double radiusX, double radiusY) {
    // The same ratio that arc reaches for a quarter turn, applied to each axis on its own.
    constexpr double kHandle = 0.5523;
    const double dx = radiusX * kHandle;
    const double dy = radiusY * kHandle;
    return Path()
        .moveTo({x, y + radiusY})
        .curveTo({x + dx, y + radiusY}, {x + radiusX, y + dy}, {x + radiusX, y})
        .curveTo({x + radiusX, y - dy}, {x + dx, y - radiusY}, {x, y - radiusY})
        .curveTo({x - dx, y - radiusY}, {x - radiusX, y - dy}, {x - radiusX, y})
        .curveTo({x - radiusX, y + dy}, {x - dx, y + radiusY}, {x, y + radiusY})
        .close();
}

Path line(std::initializer_list<Point> points) {
    Path path;
    // The first point moves and the rest draw lines; the outline stays open until polygon closes
    // it.
    for (const Point& point : points) path.steps().empty() ? path.moveTo(point) : path.lineTo(point);
    return path;
}

Path polygon(std::initializer_list<Point> points) {
    return line(points).close();
}

Path star(double x, double y, double outerRadius, double innerRadius, int points) {
    Path path;
    path.moveTo({x, y + outerRadius});
    // Tips and notches alternate at half the tip spacing, 36 degrees apart for five points. The
    // first tip is the move above, so counting starts at 1.
    for (int i = 1; i < points * 2; ++i) {
        path.lineTo(polar({x, y}, i % 2 == 0 ? outerRadius : innerRadius, i * 180.0 / points));
    }
    return path.close();
}

Path sector(double x, double y, double radius, double from, double to) {
    return Path().moveTo({x, y}).arc({x, y}, radius, from, to).close();
}

Path heart(double x, double y, double size) {
    // Maps offsets in fractions of the size, so the heart scales about (x, y) and stays within a
    // square of that side.
    const auto at = [&](double dx, double dy) { return Point{x + dx * size, y + dy * size}; };
    return Path()
        .moveTo(at(0, -0.48))
        .curveTo(at(-0.14, -0.26), at(-0.5, -0.06), at(-0.5, 0.2))
        .curveTo(at(-0.5, 0.52), at(-0.08, 0.56), at(0, 0.26))
        .curveTo(at(0.08, 0.56), at(0.5, 0.52), at(0.5, 0.2))
        .curveTo(at(0.5, -0.06), at(0.14, -0.26), at(0, -0.48))
        .close();
}

}  // namespace art
