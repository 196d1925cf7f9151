#pragma once

// The surfaces and controls of the game's look. Each is exactly the size asked for, shadow included.

#include <string>

#include "kit/Picture.h"

namespace art {

/// An opaque screen background with a faint pattern.
Picture backdrop(double width = 960, double height = 640, Tone tone = kNight);
/// A gold-edged surface.
Picture panel(double width, double height, double radius = 12, Tone tone = kNavy);
/// A pop-up window: a panel with a double edge and a band across the top that carries the heading.
Picture dialog(double width, double height, const std::string& heading = "", double bandHeight = 64);
/// A dark hollow in a panel, for lists, amounts and white entry text.
Picture well(double width, double height, double radius = 10);
/// One row or cell of a list.
Picture rowPlate(double width, double height, bool selected = false);
/// A light box for dark entry text.
Picture entryField(double width, double height);
/// A flat coloured surface with a light rim.
Picture plate(double width, double height, Tone tone, double radius = 10);
/// A gold line that fades out at both ends.
Picture divider(double width);

/// A glossy button. The words, if any, are sized to fit.
Picture button(double width, double height, Tone tone, const std::string& words = "");
Picture button(double width, double height, Tone tone, const Picture& face);
/// A gold-ringed disc with an `icon` or a `glyph` on it, which is sized to fit.
Picture roundButton(double diameter, const Picture& face, Tone tone = kNavy);
/// A glyph with its name under it, as in the lobby's top bar.
Picture menuIcon(double width, double height, const Picture& face, const std::string& words);
/// Any button's look while it is held, and while it cannot be used.
Picture pressed(const Picture& normal);
Picture disabled(const Picture& normal);

Picture tab(double width, double height, const std::string& words, bool on);
Picture toggle(double width, double height, bool on);
Picture checkbox(double size, bool checked);
Picture radioButton(double size, bool chosen);
Picture progressTrack(double width, double height);
Picture progressFill(double width, double height, Tone tone = kOrange);

/// A small pill with a word or a count ("HOT", "已看牌"); round when it is as wide as high.
Picture badge(double width, double height, Tone tone, const std::string& words = "");
/// A banner with forked tails and a gold title.
Picture ribbon(double width, double height, const std::string& words = "", Tone tone = kRed);

enum class Side { Left, Right, Top, Bottom };
/// A speech bubble whose tail lies on `side`, `along` of the way from the left or the bottom.
Picture bubble(double width, double height, Side side, double along = 0.5, Tone tone = kNavy);

enum class Icon {
    Close,
    Check,
    Plus,
    Minus,
    Back,
    Swap,
    Refresh,
    Menu,
    Search,
    Left,
    Right,
    Up,
    Down,
    Male,
    Female
};
/// A line symbol.
Picture icon(Icon symbol, double size, Color color = kCream);

}  // namespace art
