/*
 * Draws interface controls as pictures by layering fills and strokes from the shadow upwards, so
 * the order of the calls decides what covers what. Measures are derived from the requested size
 * and often clamped, which keeps edges and lettering in proportion on small and large controls.
 * The pressed and disabled looks are made from a finished picture, so they work for any control.
 * Icons are stroked outlines on a common grid, scaled at the end.
 */
#include <algorithm>

#include "kit/Text.h"
#include "kit/Widgets.h"

namespace art {
namespace {

/// Icons are drawn on a square of this side.
constexpr double kIconGrid = 100;

// Points left; iconTurn turns it clockwise for the other directions.
Path chevron() {
    return line({{66, 86}, {30, 50}, {66, 14}});
}

// Points keep at least 7 units from the grid's edge, which leaves room for half of the 13 wide
// stroke that icon uses.
Path iconPath(Icon symbol) {
    switch (symbol) {
        case Icon::Close: return line({{18, 18}, {82, 82}}).add(line({{18, 82}, {82, 18}}));
        case Icon::Check: return line({{12, 50}, {39, 22}, {88, 80}});
        case Icon::Plus: return line({{12, 50}, {88, 50}}).add(line({{50, 12}, {50, 88}}));
        case Icon::Minus: return line({{12, 50}, {88, 50}});
        case Icon::Back: return line({{44, 82}, {12, 50}, {44, 18}}).add(line({{14, 50}, {90, 50}}));
        case Icon::Swap:
            // The second arrow is the first one turned by 180 degrees about the grid's centre.
            return line({{12, 71}, {86, 71}, {68, 90}}).add(line({{88, 29}, {14, 29}, {32, 10}}));
        case Icon::Refresh:
            // The arc runs clockwise for 307 degrees and ends at 412 - 360 = 52, the upper right,
            // where the arrowhead sits.
            return Path().arc({50, 48}, 36, 105, 412).add(line({{84, 92}, {82, 67}, {57, 67}}));
        case Icon::Menu:
            return line({{14, 80}, {86, 80}}).add(line({{14, 50}, {86, 50}})).add(line({{14, 20}, {86, 20}}));
        case Icon::Search: return circle(42, 58, 30).add(line({{65, 35}, {88, 12}}));
        case Icon::Male:
            return circle(39, 39, 27)
                .add(line({{60, 60}, {87, 87}}))
                .add(line({{62, 88}, {88, 88}, {88, 62}}));
        case Icon::Female:
            return circle(50, 66, 26).add(line({{50, 38}, {50, 7}})).add(line({{32, 21}, {68, 21}}));
        default: return chevron();
    }
}

double iconTurn(Icon symbol) {
    switch (symbol) {
        case Icon::Up: return 90;
        case Icon::Right: return 180;
        case Icon::Down: return 270;
        default: return 0;
    }
}

/// The pale sheen over the upper half of a glossy surface.
Paint gloss() {
    return vertical({kWhite.alpha(0.42), kWhite.alpha(0.08)});
}

}  // namespace

Picture button(double width, double height, Tone tone, const std::string& words) {
    // A button 60 high gets letters of 27.6; from about 74 on the size stays at 34.
    const double size = std::min(height * 0.46, 34.0);
    return button(width, height, tone, caption(words, size, tone.dark.darker(0.5).alpha(0.85)));
}

Picture button(double width, double height, Tone tone, const Picture& face) {
    // The lip is the darker edge that shows under the raised top. At height 60 it is 3.6, so the
    // top spans 6.1 to 59 and the dark copy of the same size, starting at 2, shows for 4.1 below
    // it.
    const double lip = std::clamp(height * 0.06, 2.0, 4.0);
    const double radius = std::min(height * 0.26, 15.0);
    const double bottom = 2.5 + lip;
    const double tall = height - bottom - 1;
    const Path top = rect(2, bottom, width - 4, tall, radius);
    // Shadow, edge, top, sheen, outline, face. The face is centred on the raised top rather than
    // on the whole picture, and is shrunk if needed but not enlarged.
    return Picture(width, height)
        .fill(rect(0.5, 0, width - 1, height - 2, radius + 2), kBlack.alpha(0.28))
        .fill(rect(2, 2, width - 4, tall, radius), tone.dark.darker(0.38))
        .fill(top, tone)
        .fill(rect(5, bottom + tall * 0.52, width - 10, tall * 0.48 - 2.5, radius - 3), gloss())
        .stroke(top, vertical({tone.light.lighter(0.6), tone.dark.lighter(0.25)}), 1.2)
        .put(face.within(width - std::min(20.0, width * 0.2), tall), width / 2, bottom + tall / 2);
}

Picture roundButton(double diameter, const Picture& face, Tone tone) {
    const double middle = diameter / 2;
    // Leaves room for the shadow, which is 2 wider and 1 lower: at diameter 60 its radius is 29
    // around y = 29, just touching the bottom.
    const double radius = middle - 3;
    const Path disc = circle(middle, middle + 0.5, radius);
    return Picture(diameter, diameter)
        .fill(circle(middle, middle - 1, radius + 2), kBlack.alpha(0.35))
        .fill(disc, Tone{tone.light.lighter(0.08), tone.dark})
        .fill(ellipse(middle, middle + radius * 0.48, radius * 0.7, radius * 0.44),
              vertical({kWhite.alpha(0.26), kWhite.alpha(0)}))
        .stroke(disc, vertical({0xfbe6a8, kGold, 0xb9872f}), std::max(1.8, diameter / 26))
        .put(face.within(diameter * 0.58, diameter * 0.58), middle, middle + 0.5);
}

Picture menuIcon(double width, double height, const Picture& face, const std::string& words) {
    const double size = std::clamp(height * 0.23, 14.0, 24.0);
    // What remains above the words. At height 100 the words are 23 in size and the face gets 64.1,
    // hung 3 below the top.
    const double room = height - size * 1.3 - 6;
    // The face is fitted, so a small one is enlarged too, while the words are only ever shrunk.
    return Picture(width, height)
        .put(face.fitted(width - 8, room).shadowed(), width / 2, height - 3 - room / 2)
        .put(caption(words, size).within(width, height), width / 2, size * 0.68);
}

Picture pressed(const Picture& normal) {
    // Framing restores the original size after shrinking, so swapping the two pictures does not
    // move the layout: 200 by 60 shrinks to 194 by 58.2, centred in 200 by 60.
    return normal.darkened(0.26).scaled(0.97).framed(normal.width(), normal.height());
}

Picture disabled(const Picture& normal) {
    // Grey comes first; the other way round the blue tint would lose its colour too.
    return normal.greyed().tinted(Color(0x0d2a4a, 0.62));
}

Picture tab(double width, double height, const std::string& words, bool on) {
    const double size = std::min(height * 0.46, 28.0);
    const Path body = rect(1.5, 1.5, width - 3, height - 3, std::min(height * 0.24, 12.0));
    const Picture face = on ? caption(words, size, kOrange.dark.darker(0.5)) : label(words, size);
    Picture result = Picture(width, height).fill(body, on ? kOrange : Tone{0x1c4b7d, 0x0d2a4a});
    // The sheen belongs to the selected tab only and goes under the outline and the words.
    if (on) result = result.fill(rect(4.5, height / 2, width - 9, height / 2 - 4.5, 8), gloss());
    return result.stroke(body, on ? kCream : kGold.alpha(0.45), 1.4).put(face.within(width - 14, height));
}

Picture toggle(double width, double height, bool on) {
    // Leaves 4 units of track around the knob, whose centre sits half a height from either end.
    const double knob = height - 8;
    const double end = height / 2;
    const Picture track = on ? plate(width, height, kGreen, end) : well(width, height, end);
    // The word is centred in the part that the knob leaves free. For 100 by 40 the knob is 32, so
    // the word is at 34 when on and at 66 when off.
    const double wordsX = (width - knob) / 2 + (on ? 0 : knob);
    return track.put(label(on ? "开" : "关", height * 0.5, on ? kWhite : kMist), wordsX, end)
        .put(plate(knob, knob, kPaper, knob).shadowed(2, 1), on ? width - end : end, end);
}

Picture checkbox(double size, bool checked) {
    // Both states build on the same empty box, so they match in size and outline.
    const Picture empty =
        well(size, size, size / 5).stroke(rect(1.5, 1.5, size - 3, size - 3, size / 5), kCream, 1.8);
    return checked ? empty.put(icon(Icon::Check, size * 0.72, 0x7dff7f)) : empty;
}

Picture radioButton(double size, bool chosen) {
    const double middle = size / 2;
    // The ring is inset by 1.5, more than half its line width, so it is not cut at the picture's
    // edge.
    const Picture empty = well(size, size, size).stroke(circle(middle, middle, middle - 1.5), kCream, 1.8);
    return chosen ? empty.fill(circle(middle, middle, size * 0.28), kOrange) : empty;
}

Picture progressTrack(double width, double height) {
    return well(width, height, height / 2);
}

Picture progressFill(double width, double height, Tone tone) {
    // rect limits the corner radius to half the shorter side, so a nearly empty bar stays rounded:
    // 6 wide and 10 high gets radius 3.
    return Picture(width, height)
        .fill(rect(0, 0, width, height, height / 2), tone)
        .fill(rect(height * 0.25, height * 0.52, width - height * 0.5, height * 0.38, height), gloss());
}

Picture icon(Icon symbol, double size, Color color) {
    // Turning happens on the square grid, where quarter turns keep the size. The stroke shrinks
    // along with the shape: at size 50 it is 6.5 wide.
    return Picture(kIconGrid, kIconGrid)
        .stroke(iconPath(symbol), color, 13)
        .rotated(iconTurn(symbol))
        .scaled(size / kIconGrid);
}

}  // namespace art
