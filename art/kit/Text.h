#pragma once

#include <string>

#include "kit/Picture.h"

namespace art {

enum class Font { Bold, Regular, Serif };

struct TextStyle {
    Paint fill = kWhite;
    Color outline = kClear;
    double outlineWidth = 0;  ///< 0: in proportion to the size
    Font font = Font::Bold;
    double maxWidth = 0;  ///< a wider text shrinks to this; 0: no limit
};

/// Lettering `size` points high, as large a picture as it needs. "\n" starts another centred line.
Picture text(const std::string& words, double size, const TextStyle& style = {});
/// Plain bold lettering in one colour.
Picture label(const std::string& words, double size, Color color = kMist);
/// White with a dark outline: legible on anything.
Picture caption(const std::string& words, double size, Color outline = kInk.alpha(0.75));
/// Gold serif with a dark outline and a shadow.
Picture title(const std::string& words, double size, Tone tone = kGilt);
/// A colour-font character filling a square; sharp up to about 180 points.
Picture glyph(const std::string& character, double size);
/// The characters in equal cells, for numbers that the game cuts out of one picture.
Picture digitStrip(double cellWidth, double height,
                   const TextStyle& style = {.fill = kGilt, .outline = kBrown},
                   const std::string& characters = "0123456789");

}  // namespace art
