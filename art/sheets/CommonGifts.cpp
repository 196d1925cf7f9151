// The twenty gifts, in the order of their ids. Each is drawn on a square of 120 points.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr double kSide = 120;

Picture lily() {
    // The petal starts in the middle of its square, at (50, 50), and reaches up to (50, 98).
    // Turned copies therefore all meet in one point.
    const Path shape =
        Path().moveTo({50, 50}).curveTo({30, 68}, {42, 86}, {50, 98}).curveTo({58, 86}, {70, 68}, {50, 50});
    const Picture petal = Picture(100, 100)
                              .fill(shape, vertical({kWhite, 0xfff0f4, 0xf7b6cc}))
                              .stroke(shape, 0xd9a5b8, 0.8)
                              .stroke(line({{50, 54}, {50, 80}}), 0xec7fa6, 1.4);
    Picture bloom(100, 100);
    // The order makes two layers: the petals at 60, 180 and 300 lie behind, and those at 0, 120
    // and 240 cover their edges.
    for (const double angle : {60, 180, 300, 0, 120, 240}) bloom = bloom.put(petal.rotated(angle));
    for (int i = 0; i < 6; ++i) {
        // Stamens stand at 30, 90 and so on to 330, halfway between the petals.
        const Point tip = polar({50, 50}, 17, 30 + 60 * i);
        bloom = bloom.stroke(line({{50, 50}, tip}), 0x9ccc55, 1.4).fill(circle(tip.x, tip.y, 3), kOrange);
    }
    // Stem and leaves come first, so that the bloom, centred at (62, 72), hides the stem's upper
    // end at (62, 70).
    return Picture(kSide, kSide)
        .stroke(Path().moveTo({62, 70}).curveTo({60, 40}, {52, 20}, {42, 3}), kGreen.dark.lighter(0.15), 5)
        .fill(Path()
                  .moveTo({48, 12})
                  .curveTo({66, 36}, {88, 34}, {104, 28})
                  .curveTo({88, 10}, {66, 6}, {48, 12}),
              kGreen)
        .fill(Path()
                  .moveTo({48, 14})
                  .curveTo({40, 36}, {24, 42}, {10, 42})
                  .curveTo({16, 24}, {32, 14}, {48, 14}),
              kGreen)
        .put(bloom.rotated(12), 62, 72);
}

Picture balloons() {
    // Each balloon is drawn on a square of 100 points and then scaled, so a size of 54 means a
    // factor of 0.54. The highlight is part of the drawing and tilts with it.
    const auto balloon = [](Tone tone, double size, double tilt) {
        return Picture(100, 100)
            .fill(heart(50, 50, 96), tone)
            .fill(ellipse(27, 76, 10, 7), kWhite.alpha(0.6))
            .scaled(size / 100)
            .rotated(tilt);
    };
    Path strings;
    // The strings share their start and control points and differ only in where they end. Only the
    // first end is spelled out as a Point, because the list takes its type from it. The balloons
    // are put on later and hide the upper ends.
    for (const Point end : {Point{36, 50}, {86, 50}, {60, 60}})
        strings.moveTo({58, 3}).curveTo({66, 20}, {56, 30}, end);
    return Picture(kSide, kSide)
        .stroke(strings, kCream, 1.5)
        .put(balloon(kPink, 54, -20), 29, 70)
        .put(balloon(kPurple, 54, 20), 92, 70)
        .put(balloon(kRed, 66, 0), 60, 87)
        .put(glyph("🎀", 30), 60, 22);
}

Picture goldBars() {
    const Path side = polygon({{0, 0}, {6, 24}, {52, 24}, {58, 0}});
    const Path top = polygon({{6, 24}, {12, 36}, {46, 36}, {52, 24}});
    // The front and the top face share the edge from (6, 24) to (52, 24). Path(side) makes a copy
    // to add to, so one stroke outlines both faces.
    const Picture bar = Picture(58, 36)
                            .fill(side, diagonal({0xffe27a, 0xf0b232, 0xc07f12}))
                            .fill(top, Tone{0xfff8d0, 0xffdf70})
                            .stroke(Path(side).add(top), 0x96600c, 1)
                            .put(label("999.9", 12, 0x96600c), 29, 12);
    // The lower bars reach up to y 60 and the third begins at 53, so it must be put last to
    // overlap them. Scaling takes the picture past kSide, which addGifts evens out when it fits
    // each gift into 108 by 92.
    return Picture(kSide, kSide).put(bar, 30, 42).put(bar, 90, 42).put(bar, 60, 71).scaled(1.14);
}

Picture caseOfNotes() {
    const Path lid = rect(14, 48, 92, 60, 7);
    const Path base = rect(6, 12, 108, 36, 7);
    Picture money = Picture(kSide, kSide).fill(lid, Tone{0x5a2f16, 0x2a1206}).stroke(lid, kWood.light, 5);
    for (const Point at : {Point{42, 76}, {78, 78}, {36, 56}, {84, 56}, {60, 62}}) {
        // The tilt grows with the distance from the middle: a note at x 42 gets -9, one at 60
        // stays straight and one at 78 gets 9.
        money = money.put(glyph("💵", 50).rotated((at.x - 60) / 2), at);
    }
    // The base goes over the notes, so they seem to stand inside the case. The clasps follow, as
    // they cross the seam between base and lid at y 48.
    return money.fill(base, Tone{kWood.light.lighter(0.1), kWood.dark})
        .stroke(base, kGold, 1.5)
        .fill(box(28, 40, 12, 14, 2).add(box(92, 40, 12, 14, 2)), kGilt)
        .stroke(line({{46, 36}, {48, 24}, {72, 24}, {74, 36}}), kGold, 4);
}

Picture suit() {
    // One half of the jacket: sleeve, front and lapel. It reaches x 60.5, half a point past the
    // middle, so it and its mirror image overlap and leave no gap.
    const Picture half =
        Picture(kSide, kSide)
            .fill(polygon({{30, 102}, {16, 94}, {6, 22}, {22, 20}, {32, 70}}), Tone{0x566a94, 0x27324f})
            .fill(polygon({{46, 112}, {26, 102}, {28, 50}, {26, 6}, {54, 4}, {60.5, 24}, {60.5, 50}}),
                  Tone{0x6479a6, 0x2e3b5c})
            .fill(polygon({{46, 113}, {35, 92}, {43, 87}, {38, 80}, {60, 48}}), Tone{0x39476b, 0x1b2338});
    // Shirt and tie lie under the jacket, which trims their edges. The handkerchief and the
    // buttons are drawn after the mirroring, because the handkerchief belongs to one side only.
    return Picture(kSide, kSide)
        .fill(polygon({{45, 113}, {75, 113}, {60, 46}}), kWhite)
        .fill(polygon({{55, 108}, {65, 108}, {62, 99}, {67, 66}, {60, 50}, {53, 66}, {58, 99}}), kRed)
        .put(half)
        .put(half.mirrored())
        .fill(polygon({{78, 72}, {83, 81}, {90, 73}}), kWhite)
        .fill(circle(60, 40, 2.6).add(circle(60, 28, 2.6)), kGilt);
}

Picture necklace() {
    constexpr Point kMiddle = {60, 76};
    Picture chain = Picture(kSide, kSide).stroke(Path().arc(kMiddle, 40, 20, 340), kGold, 2.5);
    // Nineteen pearls are spread evenly about 180, the lowest point, where the heart hangs; the
    // outermost stand at 40.5 and 319.5, just inside the ends of the chain. The radius shrinks
    // with the square of the step, from 6.2 in the middle to 3.77 at the ends.
    for (int step = -9; step <= 9; ++step) {
        const Point at = polar(kMiddle, 40, 180 + step * 15.5);
        const double radius = 6.2 - 0.03 * step * step;
        chain = chain.fill(circle(at.x, at.y, radius), diagonal({kWhite, 0xfdeee6, 0xc9a79c}));
    }
    return chain.fill(heart(60, 20, 40), kGilt).fill(heart(60, 20.5, 30), kRed).put(sparkle(20), 53, 27);
}

Picture pair(const char* main, const char* extra) {
    return Picture(kSide, kSide).put(glyph(main, 102), 54, 66).put(glyph(extra, 56), 91, 29);
}

/// The foot of the picture is left free: the table's gift panel writes the price there.
void addGifts(Sheet& sheet, const char* pattern, Color light, const std::vector<Picture>& gifts) {
    // The length of the list sets the length of the series, and a gift's place in it sets its
    // number. A gift is at most 92 high and centred at y 74, so it begins at 28 or above and
    // leaves the foot free. The lambda refers to the caller's temporary list, so it must not be
    // kept beyond this call.
    sheet.addSeries(pattern, 1, static_cast<int>(gifts.size()), [&](Frame frame) {
        return Picture(124, 124)
            .put(glow(116, light.alpha(0.55)), 62, 70)
            .put(gifts[frame.index].within(108, 92).shadowed(3, 2), 62, 74)
            .put(sparkles(124, 92, 3, frame.number), 62, 76);
    });
}

}  // namespace

ART_SHEET(Common) {
    // Lang man: romantic; she hua: luxury.
    addGifts(sheet, "langman_%d.png", kPink.light,
             {glyph("💖", 112), pair("👼", "💘"), glyph("💍", 112), glyph("🌹", kSide), lily(), balloons(),
              pair("🍫", "💕"), pair("🍪", "🍪")});
    // Eight gifts above and twelve here. The order is part of the file names: suit() is tenth and
    // becomes shehua_10.png, so a gift inserted in the middle would renumber those after it.
    addGifts(sheet, "shehua_%d.png", kYellow,
             {glyph("🛥", 134), glyph("🏎", 134), glyph("🏰", 116), goldBars(), caseOfNotes(),
              glyph("🛩", 126), diamond(kSide), glyph("🧥", 116), glyph("👗", 116), suit(),
              glyph("🕶", 126).glowing(kCream, 4), necklace()});
}

}  // namespace art
