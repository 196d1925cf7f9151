/*
 * Draws the game's objects as chains of pictures in which a later call paints over an earlier one,
 * so the order of calls decides what hides what. Y grows upwards, and arc angles are degrees
 * clockwise from the top. The open chest is filled by the coin pile, which stacks turned copies of
 * the coin. Positions and line widths before a closing scaling step are in grid units and change
 * with it.
 */
#include "kit/Props.h"

#include <algorithm>

#include "kit/Text.h"

// Props are drawn at a size that is easy to reckon with and scaled to the one asked for.

namespace art {

Picture coin(double size) {
    return Picture(100, 100)
        .fill(circle(50, 50, 49), 0x9a6410)
        .fill(circle(50, 51, 46), diagonal({0xfff2ae, 0xf6c63e, 0xd8921a}))
        .fill(circle(50, 51, 35), diagonal({0xe2a325, 0xf9d35a, 0xffe788}))
        .stroke(circle(50, 51, 35), Color(0xa86c10, 0.8), 2.5)
        .fill(box(50, 51, 32, 32, 3), diagonal({0xfff2ae, 0xd8921a}))
        .fill(box(50, 51, 23, 23, 2), 0x86520b)
        .stroke(Path().arc({50, 51}, 41, 290, 340), kWhite.alpha(0.75), 3.5)
        .scaled(size / 100);
}

Picture coinPile(double width, double height, int count) {
    constexpr double kCoin = 60, kAcross = 44, kUp = 26;
    // Finds the smallest triangle that holds `count` coins: 14 need a bottom row of 5, as 4 rows
    // hold 10 and 5 hold 15.
    int base = 1;
    while (base * (base + 1) / 2 < count) ++base;
    std::vector<Point> places;
    for (int level = 0; level < base; ++level) {
        // Coins can run out before the top: 14 fill rows of 5, 4, 3 and 2 and leave the fifth
        // empty. Half the missing coins centres a row, so 4 over 5 shift by 22.
        const int inLevel = std::min(base - level, count - static_cast<int>(places.size()));
        for (int i = 0; i < inLevel; ++i) {
            places.push_back({kCoin / 2 + (i + (base - inLevel) / 2.0) * kAcross, kCoin / 2 + level * kUp});
        }
    }
    // The last coin placed sets the height, since upper rows can be empty: 14 coins give 236 ×
    // 138. Without coins there is no back() to read.
    Picture pile(kCoin + (base - 1) * kAcross, places.empty() ? kCoin : places.back().y + kCoin / 2);
    // Upper coins come first, so that lower ones and their dark discs overlap them.
    for (int i = count - 1; i >= 0; --i) {
        const Picture piece = coin(kCoin).rotated(noise(i) * 50 - 25);
        pile = pile.fill(circle(places[i].x, places[i].y + 1, kCoin / 2), kBrown.alpha(0.4))
                   .put(piece, places[i]);
    }
    return pile.fitted(width, height).framed(width, height);
}

Picture diamond(double size) {
    constexpr Point kTip = {50, 7}, kLeft = {2, 63}, kRight = {98, 63}, kTopLeft = {23, 90},
                    kTopRight = {77, 90};
    constexpr Point kInnerLeft = {31, 63}, kInnerRight = {69, 63}, kTop = {50, 90};
    const Path outline = polygon({kTip, kLeft, kTopLeft, kTopRight, kRight});
    // The facets leave two triangles beside kTop uncovered, and this fill shows there.
    return Picture(100, 100)
        .fill(outline, vertical({0xc9f3ff, 0x39a9f2}))
        .fill(polygon({kLeft, kInnerLeft, kTip}), vertical({0x5cc4fa, 0x2385dd}))
        .fill(polygon({kInnerLeft, kInnerRight, kTip}), vertical({0xb8eeff, 0x55bdf7}))
        .fill(polygon({kInnerRight, kRight, kTip}), vertical({0x2a8fe3, 0x155fb8}))
        .fill(polygon({kLeft, kTopLeft, kInnerLeft}), 0x8fdcff)
        .fill(polygon({kInnerLeft, kTop, kInnerRight}), 0xf0fcff)
        .fill(polygon({kInnerRight, kTopRight, kRight}), 0x58bdf6)
        .stroke(outline, Color(0xdff7ff, 0.9), 2)
        .put(sparkle(30), 26, 80)
        .scaled(size / 100);
}

Picture chip(double size, Tone tone, const std::string& words) {
    constexpr Point kMiddle = {50, 52};
    Picture disc = Picture(100, 100)
                       .fill(circle(50, 48, 48), kBlack.alpha(0.35))
                       .fill(circle(50, 49, 46), tone.dark.darker(0.45))
                       .fill(circle(50, 52, 46), Tone{tone.dark.mixed(tone.light, 0.45), tone.dark});
    for (int i = 0; i < 8; ++i) {
        const double angle = i * 45 + 22.5;
        // Out along the rim and back along the inner arc, so that the path closes into a ring
        // segment; the first spans 13.5 to 31.5 degrees.
        disc = disc.fill(
            Path().arc(kMiddle, 45, angle - 9, angle + 9).arc(kMiddle, 35, angle + 9, angle - 9).close(),
            0xfbf7ec);
    }
    return disc.fill(circle(50, 52, 30), kPaper)
        .stroke(circle(50, 52, 30), tone.dark.darker(0.2), 1.5)
        .put(label(words, 32, tone.dark.darker(0.15)).within(53, 40), kMiddle)
        .scaled(size / 100);
}

Picture chest(double width, Tone tone, bool open) {
    const Paint gold = vertical({0xffeaa0, 0xe9b23a, 0xb87a16});
    const Color edge = tone.dark.darker(0.55);
    // The straps have the same x on lid and box, so they line up, and clipping trims them to the
    // shape. The outline follows the clipping, which would otherwise cut away its outer half.
    const auto banded = [&](const Path& shape, const Paint& paint) {
        return Picture(125, 100)
            .fill(shape, paint)
            .fill(rect(24, 0, 11, 100).add(rect(90, 0, 11, 100)), gold)
            .clipped(shape)
            .stroke(shape, edge, 2);
    };
    Picture result = Picture(125, 100).fill(ellipse(62.5, 7, 60, 7), kBlack.alpha(0.35));
    // The box and rim are drawn later, up to y 53, and hide the foot of the pile, which starts
    // near y 32.
    if (open) {
        const Path lid = polygon({{14, 50}, {8, 92}, {16, 97}, {109, 97}, {117, 92}, {111, 50}});
        result = result.fill(lid, Tone{tone.dark, edge})
                     .stroke(lid, gold, 4)
                     .put(glow(96), 62.5, 56)
                     .put(coinPile(102, 62, 14), 62.5, 62);
    } else {
        const Path lid = Path()
                             .arc({34, 62}, 26, 270, 360)
                             .arc({91, 62}, 26, 0, 90)
                             .lineTo({117, 50})
                             .lineTo({8, 50})
                             .close();
        result = result.put(banded(lid, Tone{tone.light.lighter(0.2), tone.dark}))
                     .fill(rect(20, 73, 85, 10, 5), kWhite.alpha(0.18));
    }
    const Path rim = rect(6, 44, 113, 9, 3);
    const Path lock = box(62.5, 42, 22, 26, 6);
    return result.put(banded(rect(10, 6, 105, 44, 5), tone))
        .fill(rim, gold)
        .stroke(rim, edge, 1.5)
        .fill(lock, gold)
        .stroke(lock, edge, 1.5)
        .fill(circle(62.5, 45, 4), edge)
        .fill(box(62.5, 39, 3.5, 10, 1), edge)
        .scaled(width / 125);
}

Picture voucher(double width) {
    // The side arcs run anticlockwise, from 360 to 180 and from 180 to 0, which bends them into
    // the ticket as notches; clockwise they would bulge out.
    const Path ticket = Path()
                            .moveTo({2, 58})
                            .lineTo({98, 58})
                            .arc({98, 30}, 7, 360, 180)
                            .lineTo({98, 2})
                            .lineTo({2, 2})
                            .arc({2, 30}, 7, 180, 0)
                            .close();
    return Picture(100, 60)
        .fill(ticket, kRed)
        .stroke(ticket, kGilt, 2.5)
        .stroke(box(50, 30, 74, 42, 4), kCream.alpha(0.6), 1.2)
        .put(title("兑换券", 22))
        .scaled(width / 100);
}

// Has no scaling step, so `radius` is in final units. Clipping comes last to round the glow and
// the glyph along with the background.
Picture avatar(double size, const std::string& face, Tone tone, double radius) {
    return Picture(size, size)
        .fill(Tone{tone.light.lighter(0.6), tone.light.mixed(tone.dark, 0.35)})
        .put(glow(size, kWhite.alpha(0.5)))
        .put(glyph(face, size * 0.88), size / 2, size * 0.45)
        .clipped(rect(0, 0, size, size, radius));
}

}  // namespace art
