#pragma once

#include <initializer_list>
#include <vector>

namespace art {

/// As in the game: the origin is the lower left corner and y runs up.
struct Point {
    double x, y;
};

/// The point at `radius` from `centre`. Angles everywhere are degrees, clockwise from straight up.
Point polar(Point centre, double radius, double degrees);

/// An outline to fill, stroke or clip with. Where it overlaps itself it is a hole.
class Path {
public:
    struct Step {
        enum class Kind { Move, Line, Curve, Close } kind;
        Point to, first, second;
    };

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point first, Point second, Point to);
    /// Joins the path so far to the arc's start; runs anticlockwise when `to` is below `from`.
    Path& arc(Point centre, double radius, double from, double to);
    Path& close();
    Path& add(const Path& other);

    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

/// A rectangle by its lower left corner.
Path rect(double left, double bottom, double width, double height, double radius = 0);
/// A rectangle by its centre.
Path box(double x, double y, double width, double height, double radius = 0);
Path circle(double x, double y, double radius);
Path ellipse(double x, double y, double radiusX, double radiusY);
Path line(std::initializer_list<Point> points);
Path polygon(std::initializer_list<Point> points);
Path star(double x, double y, double outerRadius, double innerRadius, int points = 5);
Path sector(double x, double y, double radius, double from, double to);
Path heart(double x, double y, double size);

}  // namespace art
