/*
 * Turns strings into pictures through Pango. Text is split into lines, and a line is laid out as
 * soon as its picture is built, so a character that no font has is reported then; the drawing step
 * later replays the stored layout as an outline. Colour glyphs take another path: they are
 * rendered to bitmaps on first drawing, cached, and scaled from there. The label, caption and
 * title functions differ just in the style they hand to the common text function.
 */
#include "kit/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "kit/Canvas.h"

namespace art {
namespace {

using Layout = std::shared_ptr<PangoLayout>;

/// Lettering is laid out at one size and scaled, so that its shape does not depend on the size.
constexpr double kLayoutSize = 100;
/// How far above the baseline the middle of a Chinese character or a digit lies, in sizes.
constexpr double kMiddle = 0.375;
constexpr double kLineHeight = 1.2;

// Created once and kept for the whole run. Hinting is off because it would fit shapes and advances
// to the pixel grid at the layout size, and lettering is scaled afterwards.
PangoContext* context() {
    static PangoContext* const shared = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        return created;
    }();
    return shared;
}

// The shared_ptr releases the layout with the last drawing that holds it. Pango copies the font
// description, so it can be freed here.
Layout layOut(const std::string& words, const char* font, double size) {
    Layout layout(pango_layout_new(context()), g_object_unref);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), words.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) fail("no font has \"" + words + "\"");
    return layout;
}

const char* fontName(Font font) {
    switch (font) {
        case Font::Regular: return "Noto Sans CJK SC";
        case Font::Serif: return "Noto Serif CJK SC Bold";
        default: return "Noto Sans CJK SC Bold";
    }
}

Picture textLine(const std::string& words, double size, const TextStyle& style) {
    const Layout layout = layOut(words, fontName(style.font), kLayoutSize);
    int advance = 0;
    pango_layout_get_pixel_size(layout.get(), &advance, nullptr);
    const double scale = size / kLayoutSize;
    double edge = 0;
    // With no width given, size 28 gets an edge of 2; below 16.8 the minimum of 1.2 applies.
    if (style.outline.a > 0) edge = style.outlineWidth > 0 ? style.outlineWidth : std::max(1.2, size / 14);

    return {advance * scale + 2 * edge, size * kLineHeight, [=](Canvas& canvas) {
                cairo_t* cairo = canvas.cairo();
                cairo_save(cairo);
                // Puts the baseline 0.225 of `size` above the bottom, so that the middle of a
                // character, 0.375 higher, falls on half the height, 0.6. The negative scale turns
                // Pango's y-down outlines upright.
                cairo_translate(cairo, edge, size * (kLineHeight / 2 - kMiddle));
                cairo_scale(cairo, scale, -scale);
                cairo_new_path(cairo);
                pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(layout.get(), 0));
                // Cairo keeps the path through the restore, so the line width below is in picture
                // units, not layout units.
                cairo_restore(cairo);
                if (edge > 0) {
                    canvas.usePaint(style.outline);
                    cairo_set_line_width(cairo, 2 * edge);
                    cairo_stroke_preserve(cairo);
                }
                // The fill covers the inner half of the stroke, which leaves `edge` visible
                // outside the letters.
                canvas.usePaint(style.fill);
                cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_WINDING);
                cairo_fill(cairo);
            }};
}

const Canvas& glyphPixels(const std::string& character) {
    constexpr double kNativeSize = 109;  // the size of the colour font's bitmaps
    // Map elements stay in place when others are added, so returned references remain valid.
    static std::map<std::string, Canvas> cache;
    if (const auto found = cache.find(character); found != cache.end()) return found->second;

    // The selector asks for the coloured form of characters that also have a plain one.
    const std::string selector = "\uFE0F";
    const bool single = g_utf8_strlen(character.c_str(), -1) == 1;
    const Layout layout = layOut(single ? character + selector : character, "Noto Color Emoji", kNativeSize);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    const Canvas canvas(width, height);
    // Drops the canvas's own transform, so that Pango draws pixel for pixel with y downwards.
    cairo_identity_matrix(canvas.cairo());
    pango_cairo_show_layout(canvas.cairo(), layout.get());
    return cache.emplace(character, canvas.trimmed()).first->second;
}

}  // namespace

Picture text(const std::string& words, double size, const TextStyle& style) {
    std::vector<Picture> lines;
    std::istringstream stream(words);
    // An empty line between two others still takes up its height; a newline at the end adds
    // nothing.
    for (std::string line; std::getline(stream, line);) lines.push_back(textLine(line, size, style));
    const Picture block = column(lines);
    return block.within(style.maxWidth > 0 ? style.maxWidth : block.width(), block.height());
}

Picture label(const std::string& words, double size, Color color) {
    return text(words, size, {.fill = color});
}

Picture caption(const std::string& words, double size, Color outline) {
    return text(words, size, {.outline = outline});
}

Picture title(const std::string& words, double size, Tone tone) {
    return text(words, size, {.fill = tone, .outline = tone.dark.darker(0.78), .font = Font::Serif})
        .shadowed(2, size / 20);
}

Picture glyph(const std::string& character, double size) {
    return {size, size, [=](Canvas& canvas) {
                const Canvas& pixels = glyphPixels(character);
                // The longer side gets the full `size`: pixels of 100 × 80 at size 50 become 50 ×
                // 40, centred.
                const double scale = size / std::max(pixels.width(), pixels.height());
                cairo_translate(canvas.cairo(), size / 2, size / 2);
                cairo_scale(canvas.cairo(), scale, scale);
                cairo_translate(canvas.cairo(), -pixels.width() / 2.0, -pixels.height() / 2.0);
                canvas.show(pixels);
            }};
}

Picture digitStrip(double cellWidth, double height, const TextStyle& style, const std::string& characters) {
    std::vector<Picture> cells;
    // Takes one byte at a time, so `characters` must be ASCII.
    for (const char character : characters) {
        const Picture digit = text({character}, height, style);
        // Narrows but does not widen: in a cell of 20, a digit 26 wide is scaled by 19.5 / 26 =
        // 0.75. Framing then takes a tenth of `height` off the top and bottom of the line.
        const double squeeze = std::min(1.0, (cellWidth - 0.5) / digit.width());
        cells.push_back(digit.scaled(squeeze, 1).framed(cellWidth, height));
    }
    return row(cells);
}

}  // namespace art
