#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Image.h"

namespace engine {

/// There is one typeface, in two weights.
struct Font {
    float size = 20;
    bool bold = false;
    Color color = kWhite;
};

constexpr Font regular(float size, Color color = kWhite) {
    return {size, false, color};
}
constexpr Font bold(float size, Color color = kWhite) {
    return {size, true, color};
}

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// The room that a text has.
struct TextBox {
    Size size;  ///< a width wraps the lines and a height limits them; 0 leaves that side free
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    float maxWidth = 0;  ///< for a text that is not wrapped; 0 is no limit
};

/// Where each character of a text goes, in design points from the top left.
struct TextLayout {
    struct Glyph {
        char32_t character;
        Vec2 cell;  ///< the top left of its cell, which is one line high
        float advance;
    };

    std::vector<Glyph> glyphs;
    Font font;
    Size size;
};

float lineHeight(const Font& font);

/// Places every character, line breaks included, and lets the text run over a box that is too low.
TextLayout flowText(std::u32string_view text, const Font& font, const TextBox& box);

/// A text that is too long for its box is set smaller, down to two thirds, and then ends in "…".
TextLayout fitText(std::string_view text, const Font& font, const TextBox& box);

/// White on transparent, `scale` pixels to the point. Callable from any thread.
Image rasteriseText(const TextLayout& layout, Vec2 scale);
/// The size in pixels of what `rasteriseText` makes.
Size rasterSize(const TextLayout& layout, Vec2 scale);

}  // namespace engine
