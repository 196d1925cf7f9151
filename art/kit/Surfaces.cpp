/*
 * Draws the flat pieces of the interface directly at the size asked for, so line widths, margins
 * and fixed radii stay the same however large the piece is. The usual pattern is a path set in
 * from the picture's edge by at least half its outline, filled with a tone and then stroked, so
 * that the outline is not cut off. A dialog builds on a panel and a badge on a plate. Y grows
 * upwards.
 */
#include <algorithm>
#include <cmath>

#include "kit/Text.h"
#include "kit/Widgets.h"

namespace art {
namespace {

Paint goldEdge() {
    return vertical({0xf7dc94, kGold, 0xb9872f});
}

/// A panel's body: the rest of its picture is left for the shadow.
Path panelBody(double width, double height, double radius, double inset = 0) {
    // The margin is 3.75 at the bottom and 1.75 at the top, so more shadow shows below. The radius
    // shrinks with `inset` to keep the corners concentric, so `inset` must stay below `radius`.
    return rect(2.75 + inset, 3.75 + inset, width - 5.5 - 2 * inset, height - 5.5 - 2 * inset,
                radius - inset);
}

}  // namespace

Picture backdrop(double width, double height, Tone tone) {
    constexpr double kPitch = 48;
    Path lattice;
    // Both diagonals run left by `height` from x, so x has to go on to width + height to cover the
    // right side: 480 × 320 takes 17 steps, up to x = 768.
    for (int i = 0; i * kPitch < width + height; ++i) {
        const double x = i * kPitch;
        lattice.moveTo({x, 0}).lineTo({x - height, height}).moveTo({x, height}).lineTo({x - height, 0});
    }
    return Picture(width, height)
        .fill(tone.dark)
        .fill(ellipse(width / 2, height * 0.55, width * 0.74, height * 0.86), radial({tone.light, tone.dark}))
        .stroke(lattice, kWhite.alpha(0.028), 1.2)
        .clipped(rect(0, 0, width, height));
}

Picture panel(double width, double height, double radius, Tone tone) {
    const Path body = panelBody(width, height, radius);
    // Two strokes on one line, 5 and 2.5 wide, darken in steps, and the wider one just reaches the
    // picture's edge. The body then covers their inner part.
    return Picture(width, height)
        .stroke(rect(2.5, 2.5, width - 5, height - 5, radius), kBlack.alpha(0.16), 5)
        .stroke(rect(2.5, 2.5, width - 5, height - 5, radius), kBlack.alpha(0.25), 2.5)
        .fill(body, tone)
        .stroke(panelBody(width, height, radius, 1.5), vertical({kWhite.alpha(0.16), kWhite.alpha(0)}), 1.5)
        .stroke(body, goldEdge(), 1.5);
}

Picture dialog(double width, double height, const std::string& heading, double bandHeight) {
    constexpr double kRadius = 16;
    Picture window = panel(width, height, kRadius);
    if (!heading.empty()) {
        const double bottom = height - bandHeight;
        const double middle = bottom + bandHeight / 2 - 2;
        const Picture words = title(heading, bandHeight * 0.55).within(width * 0.6, bandHeight);
        const Picture flourish = Picture(64, 12)
                                     .fill(rect(0, 5.25, 52, 1.5), horizontal({kGold.alpha(0), kGold}))
                                     .fill(star(58, 6, 6, 2.6, 4), kGilt);
        const Picture band =
            Picture(width, height).fill(rect(0, bottom, width, bandHeight), vertical({0x2565a8, 0x143c6b}));
        // The band is as wide as the picture, so without the clip it would paint over the shadow.
        // The words are limited first, then the whole row: at width 300 they get at most 180, and
        // a row of 64 + 12 + 180 + 12 + 64 = 332 shrinks to 276.
        window = window.put(band.clipped(panelBody(width, height, kRadius, 1)))
                     .put(divider(width - 12), width / 2, bottom)
                     .put(row({flourish, words, flourish.mirrored()}, 12).within(width - 24, height),
                          width / 2, middle);
    }
    // The gold edge comes last and reaches 1.25 into the body, which covers the rim of the band,
    // clipped at 1.
    return window.stroke(panelBody(width, height, kRadius, 5), kGold.alpha(0.22), 1)
        .stroke(panelBody(width, height, kRadius), goldEdge(), 2.5);
}

Picture well(double width, double height, double radius) {
    const Path body = rect(0.75, 0.75, width - 1.5, height - 1.5, radius);
    return Picture(width, height)
        .fill(body, vertical({Color(0x020a16, 0.78), Color(0x061629, 0.68)}))
        .stroke(body, vertical({Color(0x6f9fd0, 0.2), Color(0x6f9fd0, 0.42)}), 1.2);
}

Picture rowPlate(double width, double height, bool selected) {
    // Set in by 1, half the selected outline's width, so that outline just reaches the picture's
    // edge.
    const Path body = rect(1, 1, width - 2, height - 2, 10);
    const Tone tone = selected ? Tone{0x2f73b8, 0x1a4a82} : Tone{0x1f5287, 0x123558};
    return Picture(width, height)
        .fill(body, tone)
        .stroke(body, selected ? goldEdge() : vertical({Color(0x8fc0f0, 0.55), Color(0x8fc0f0, 0.16)}),
                selected ? 2 : 1.2);
}

Picture entryField(double width, double height) {
    const Path body = rect(1, 1, width - 2, height - 2, 9);
    return Picture(width, height)
        .fill(body, vertical({0xd5deea, 0xf6f9fd, 0xffffff, 0xffffff}))
        .stroke(body, goldEdge(), 1.5);
}

Picture plate(double width, double height, Tone tone, double radius) {
    const Path body = rect(0.75, 0.75, width - 1.5, height - 1.5, radius);
    return Picture(width, height)
        .fill(body, tone)
        .stroke(body, vertical({tone.light.lighter(0.55), tone.dark.lighter(0.25)}), 1.3);
}

Picture divider(double width) {
    return Picture(width, 2).fill(horizontal({kGold.alpha(0), kGold, kCream, kGold, kGold.alpha(0)}));
}

Picture badge(double width, double height, Tone tone, const std::string& words) {
    // The round ends cost a wide badge 0.45 of its height, while a narrow one keeps 72% of its
    // width: 60 × 24 leaves 49.2, and 24 × 24 leaves 17.28 rather than 13.2.
    const double room = std::max(width - height * 0.45, width * 0.72);
    return plate(width, height, tone, height / 2)
        .put(label(words, height * 0.6, kWhite).within(room, height));
}

Picture ribbon(double width, double height, const std::string& words, Tone tone) {
    // At height 40, `tail` is 30, and the band spans y 7.2 to 39 over forks that span 1 to 31.8.
    // The words need a width above 2 × 30 + 8.
    const double tail = height * 0.75;
    const double drop = height * 0.18;
    const double inner = tail * 0.65;
    const double top = height - drop - 1;
    const Path fork = polygon({{1, 1}, {tail * 0.4, top / 2}, {1, top}, {tail * 1.1, top}, {tail * 1.1, 1}});
    // Drawn on a full-size picture, so that mirroring puts the right tail in place without an
    // offset.
    const Picture side =
        Picture(width, height)
            .fill(fork, Tone{tone.dark.lighter(0.08), tone.dark.darker(0.3)})
            .stroke(fork, kGold, 1.2)
            .fill(polygon({{inner, drop}, {tail * 1.1, drop}, {tail * 1.1, 1}}), tone.dark.darker(0.6));
    const Path band = rect(inner, drop, width - 2 * inner, height - drop - 1, 3);
    return side.put(side.mirrored())
        .fill(band, tone)
        .stroke(band, goldEdge(), 1.8)
        .put(title(words, height * 0.52).within(width - 2 * tail - 8, height), width / 2,
             (height + drop) / 2);
}

Picture bubble(double width, double height, Side side, double along, Tone tone) {
    constexpr double kTail = 12, kEdge = 1.5, kRadius = 12;
    const double left = kEdge + (side == Side::Left ? kTail : 0);
    const double bottom = kEdge + (side == Side::Bottom ? kTail : 0);
    const double right = width - kEdge - (side == Side::Right ? kTail : 0);
    const double top = height - kEdge - (side == Side::Top ? kTail : 0);
    // `along` runs from left to right or from bottom to top; a tail reads just the coordinate
    // along its side. Its base reaches 8.4 either way, so the tip must stay 20.4 from the ends to
    // miss the corner arcs: about 0.104 to 0.896 for a bottom tail at width 200.
    const Point tip = {left + (right - left) * along, bottom + (top - bottom) * along};
    const double half = kTail * 0.7;

    Path outline;
    // Goes clockwise from the top right. The tails list their points in that direction too, or the
    // outline would cross itself.
    outline.arc({right - kRadius, top - kRadius}, kRadius, 0, 90);
    if (side == Side::Right) {
        outline.lineTo({right, tip.y + half}).lineTo({right + kTail, tip.y}).lineTo({right, tip.y - half});
    }
    outline.arc({right - kRadius, bottom + kRadius}, kRadius, 90, 180);
    if (side == Side::Bottom) {
        outline.lineTo({tip.x + half, bottom}).lineTo({tip.x, kEdge}).lineTo({tip.x - half, bottom});
    }
    outline.arc({left + kRadius, bottom + kRadius}, kRadius, 180, 270);
    if (side == Side::Left) {
        outline.lineTo({left, tip.y - half}).lineTo({kEdge, tip.y}).lineTo({left, tip.y + half});
    }
    outline.arc({left + kRadius, top - kRadius}, kRadius, 270, 360);
    if (side == Side::Top) {
        outline.lineTo({tip.x - half, top}).lineTo({tip.x, top + kTail}).lineTo({tip.x + half, top});
    }
    outline.close();
    return Picture(width, height).fill(outline, tone).stroke(outline, goldEdge(), kEdge);
}

}  // namespace art
