#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace art {

/// Written as 0xRRGGBB, or {0xRRGGBB, opacity}.
struct Color {
    double r, g, b, a;

    constexpr Color(uint32_t rgb, double opacity = 1)
        : r((rgb >> 16 & 0xff) / 255.0), g((rgb >> 8 & 0xff) / 255.0), b((rgb & 0xff) / 255.0), a(opacity) {}

    constexpr Color alpha(double opacity) const {
        Color result = *this;
        result.a = opacity;
        return result;
    }
    constexpr Color mixed(Color other, double share) const {
        Color result = *this;
        result.r += (other.r - r) * share;
        result.g += (other.g - g) * share;
        result.b += (other.b - b) * share;
        return result;
    }
    constexpr Color lighter(double share) const { return mixed(0xffffff, share); }
    constexpr Color darker(double share) const { return mixed(0x000000, share); }
};

constexpr Color kWhite = 0xffffff;
constexpr Color kBlack = 0x000000;
constexpr Color kClear = {0x000000, 0};
constexpr Color kGold = 0xe3b65a;    ///< edges
constexpr Color kCream = 0xffeeb8;   ///< icons and warm text
constexpr Color kYellow = 0xffd83a;  ///< amounts
constexpr Color kMist = 0xa9c8ea;    ///< captions beside a value
constexpr Color kInk = 0x040f20;     ///< the darkest blue
constexpr Color kBrown = 0x3d2004;   ///< outline of gold lettering

/// The two ends of a surface's gradient.
struct Tone {
    Color light, dark;
};

constexpr Tone kGreen = {0x5fcf63, 0x1d8436};   ///< go, agree
constexpr Tone kOrange = {0xffc24a, 0xd9700f};  ///< buy, raise
constexpr Tone kRed = {0xf0665c, 0xad1f27};     ///< fold, refuse
constexpr Tone kBlue = {0x55aaf0, 0x1b5cb0};    ///< any other button
constexpr Tone kPurple = {0xb48cf5, 0x5f34b0};
constexpr Tone kPink = {0xffa9c4, 0xdb4f86};
constexpr Tone kGrey = {0x9aa3ae, 0x515a66};
constexpr Tone kNavy = {0x16406b, 0x081d36};   ///< panels
constexpr Tone kNight = {0x17457a, 0x040f20};  ///< backdrops
constexpr Tone kWine = {0xb3302f, 0x4f0a14};   ///< festive backdrops
constexpr Tone kFelt = {0x239a62, 0x0a472e};
constexpr Tone kWood = {0x8a5126, 0x3a1c0b};
constexpr Tone kGilt = {0xfff6cf, 0xf0b232};   ///< titles, gold trim
constexpr Tone kPaper = {0xffffff, 0xe9e4d6};  ///< under dark text

/// A colour or a gradient. A gradient spans the bounds of whatever it paints.
struct Paint {
    enum class Kind { Solid, Vertical, Horizontal, Diagonal, Radial };

    Kind kind = Kind::Solid;
    std::vector<Color> colors;  ///< evenly spaced

    Paint(Color color) : colors{color} {}
    Paint(uint32_t rgb) : colors{Color(rgb)} {}
    Paint(Tone tone) : kind(Kind::Vertical), colors{tone.light, tone.dark} {}
    Paint(Kind direction, std::initializer_list<Color> stops) : kind(direction), colors(stops) {}
};

/// From the top down.
inline Paint vertical(std::initializer_list<Color> colors) {
    return {Paint::Kind::Vertical, colors};
}
/// From left to right.
inline Paint horizontal(std::initializer_list<Color> colors) {
    return {Paint::Kind::Horizontal, colors};
}
/// From the upper left corner to the lower right.
inline Paint diagonal(std::initializer_list<Color> colors) {
    return {Paint::Kind::Diagonal, colors};
}
/// From the centre to the middles of the edges.
inline Paint radial(std::initializer_list<Color> colors) {
    return {Paint::Kind::Radial, colors};
}

}  // namespace art
