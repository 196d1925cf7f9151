/*
 * Breaks text into lines, places one cell for each character, and paints the result as white
 * pixels whose alpha is the glyphs' coverage. fitText tries flowText at smaller and smaller sizes
 * and then shortens the text; rasteriseText takes a finished layout and scales it to pixels.
 * Layouts are in points and keep a glyph for blanks and line ends too, so that glyph and character
 * share one index, on which fittingCount relies.
 */
#include "engine/graphics/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/graphics/Glyphs.h"

namespace engine {
namespace {

constexpr float kLineSpacing = 1.2f;
constexpr float kBaseline = 0.97f;  // below the top of a line, in font sizes; centres Chinese characters
constexpr float kSmallestFit = 2.0f / 3;
constexpr float kLongestSide = 4000;  // keeps a runaway text inside any renderer's texture limit
constexpr float kLongestRaster = 8192;
constexpr size_t kMostCharacters = 3000;

bool isBlank(char32_t character) {
    return character <= U' ';
}

bool isWordCharacter(char32_t character) {
    return character > U' ' && character < 0x7F && character != U',' && character != U'>';
}

// In "ab cd" the only break is before the c: words stay whole, and a space never begins a line.
// Two Chinese characters may be parted.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）】》”,.!?:;) ";
    constexpr std::u32string_view kNeverLast = U"（【《“(";
    return !(isWordCharacter(before) && isWordCharacter(after)) &&
           kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos;
}

float advanceOf(char32_t character, const Font& font) {
    if (character == U'\t') return std::round(font.size / 2);
    return character < U' ' ? 0 : std::round(glyphs::advance(character, font.bold) * font.size);
}

// The number of characters on the first line of `text`; at least one.
size_t lineLength(std::u32string_view text, const Font& font, float wrapWidth) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The line end belongs to the line that it closes, so a text ending in one gets no empty
        // line after it.
        if (text[i] == U'\n') return i + 1;
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += advanceOf(text[i], font);
        // With advances of 10 and a width of 45, "ab cd" overflows at the d and goes back to the
        // break before the c, giving 3. A word with no break is cut where it overflows. Demanding
        // i > 0 gives at least one character, without which flowText would never finish; blanks
        // may hang over the edge.
        if (wrapWidth > 0 && width > wrapWidth && i > 0 && !isBlank(text[i]))
            return lastBreak ? lastBreak : i;
    }
    return text.size();
}

// The share of the spare room that goes before the text. It rests on the enumerators' numbers: 0,
// 1 and 2 give 0, 0.5 and 1.
float shareOf(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

// Whether the glyph lies inside the room that the box gives.
bool fits(const TextLayout::Glyph& glyph, const Font& font, const TextBox& box) {
    const float height = box.size.height > 0 ? std::max(box.size.height, lineHeight(font)) : kLongestSide;
    const float width = box.maxWidth > 0 ? box.maxWidth : kLongestSide;
    return isBlank(glyph.character) ||
           (glyph.cell.y + lineHeight(font) <= height && glyph.cell.x + glyph.advance <= width);
}

size_t fittingCount(std::u32string_view text, const Font& font, const TextBox& box) {
    // The box's height is left out, so that no spare height moves the lines down before they are
    // measured.
    const TextLayout layout = flowText(text, font, {{box.size.width, 0}});
    size_t count = 0;
    while (count < text.size() && fits(layout.glyphs[count], font, box)) ++count;
    return count;
}

void stamp(Image& image, const glyphs::Bitmap& bitmap, int left, int top) {
    const int firstColumn = std::max(0, -left);
    const int endColumn = std::min(bitmap.width, image.width - left);
    for (int y = std::max(0, -top); y < std::min(bitmap.height, image.height - top); ++y) {
        const uint8_t* const coverage = bitmap.coverage.data() + y * bitmap.width;
        uint32_t* const row = image.pixels.data() + (top + y) * image.width;
        for (int x = firstColumn; x < endColumn; ++x) {
            const uint32_t pixel = static_cast<uint32_t>(coverage[x]) << 24 | 0xFFFFFF;
            // All pixels have the same colour bits, so this compares alpha alone: where glyphs
            // overlap, the stronger coverage stays. The image must therefore start as transparent
            // white.
            if (pixel > row[left + x]) row[left + x] = pixel;
        }
    }
}

}  // namespace

float lineHeight(const Font& font) {
    return std::round(font.size * kLineSpacing);
}

TextLayout flowText(std::u32string_view text, const Font& font, const TextBox& box) {
    struct Line {
        size_t end;
        float width;
    };
    TextLayout layout{.font = font};
    std::vector<Line> lines;
    Size used;
    while (!text.empty()) {
        const size_t length = lineLength(text, font, box.size.width);
        float pen = 0;
        for (const char32_t character : text.substr(0, length)) {
            layout.glyphs.push_back({character, {pen, used.height}, advanceOf(character, font)});
            pen += layout.glyphs.back().advance;
        }
        lines.push_back({layout.glyphs.size(), pen});
        used = {std::max(used.width, pen), used.height + lineHeight(font)};
        text.remove_prefix(length);
    }
    layout.size = {box.size.width > 0 ? box.size.width : used.width,
                   std::max(box.size.height > 0 ? box.size.height : used.height, lineHeight(font))};

    // Text 48 high centred in a box of 100 moves down by 26. Text larger than its box has no spare
    // room and starts at the edge.
    const float down = std::round(std::max(0.0f, layout.size.height - used.height) * shareOf(box.vertical));
    size_t index = 0;
    for (const Line& line : lines) {
        const float across =
            std::round(std::max(0.0f, layout.size.width - line.width) * shareOf(box.horizontal));
        for (; index < line.end; ++index)
            layout.glyphs[index].cell = layout.glyphs[index].cell + Vec2(across, down);
    }
    return layout;
}

TextLayout fitText(std::string_view text, const Font& font, const TextBox& box) {
    std::u32string characters = utf8::decode(utf8::firstCharacters(text, kMostCharacters));
    const bool boxed = box.size.height > 0 || box.maxWidth > 0;

    Font fitted = font;
    size_t count = fittingCount(characters, fitted, box);
    // Size 20 may shrink to 14: another step would give 13, below two thirds of 20.
    while (count < characters.size() && boxed && fitted.size - 1 >= font.size * kSmallestFit) {
        fitted.size -= 1;
        count = fittingCount(characters, fitted, box);
    }
    while (count < characters.size() && count > 0) {
        // If 7 of 10 characters fit, 6 stay and the seventh becomes the ellipsis. That can be
        // wider than what it replaced, so the text is measured again, getting shorter each round.
        characters.resize(count);
        characters.back() = U'…';
        count = fittingCount(characters, fitted, box);
    }
    return flowText(characters, fitted, box);
}

namespace {

// Glyphs keep their shape here; a window that is stretched unevenly stretches the result.
float zoomOf(const TextLayout& layout, Vec2 scale) {
    const float wanted = std::max(scale.x, scale.y);
    // Keeps the longer side within the limit: 4000 points at scale 3 would need 12000 pixels, so
    // the zoom becomes 2.048. The 1 guards against dividing by zero.
    return std::min(wanted, kLongestRaster / std::max({layout.size.width, layout.size.height, 1.0f}));
}

int pixelsOf(float points, float zoom) {
    return static_cast<int>(std::lround(points * zoom));
}

}  // namespace

Size rasterSize(const TextLayout& layout, Vec2 scale) {
    const float zoom = zoomOf(layout, scale);
    return {static_cast<float>(std::max(1, pixelsOf(layout.size.width, zoom))),
            static_cast<float>(std::max(1, pixelsOf(layout.size.height, zoom)))};
}

Image rasteriseText(const TextLayout& layout, Vec2 scale) {
    const float zoom = zoomOf(layout, scale);
    const auto pixels = [zoom](float points) { return pixelsOf(points, zoom); };

    const Font& font = layout.font;
    const Size size = rasterSize(layout, scale);
    Image image(static_cast<int>(size.width), static_cast<int>(size.height), 0x00FFFFFF);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (isBlank(glyph.character)) continue;
        const auto bitmap = glyphs::bitmap(glyph.character, std::max(1, pixels(font.size)), font.bold);
        // The bitmap's top counts upwards from the baseline, hence the subtraction. For a cell at
        // 24, size 20 and zoom 2, the baseline is at pixel 87; a top of 30 puts the first row at
        // 57.
        stamp(image, *bitmap, pixels(glyph.cell.x) + bitmap->left,
              pixels(glyph.cell.y + font.size * kBaseline) - bitmap->top);
    }
    return image;
}

}  // namespace engine
