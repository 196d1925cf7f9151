// Loose pictures: stand-in photos, glints, bars and digit strips.

#include "kit/Kit.h"

namespace art {
namespace {

/// Mo ren nan, the "default man": a gentleman's silhouette, for a place where no photo is known.
Picture silhouette(double size) {
    const Paint cloth = vertical({0x24528a, 0x102c50});
    const Path shoulders = Path()
                               .moveTo({10, 0})
                               .curveTo({12, 24}, {26, 28}, {40, 33})
                               .lineTo({60, 33})
                               .curveTo({74, 28}, {88, 24}, {90, 0});
    return Picture(100, 100)
        .fill(Tone{0xa9cff5, 0x4f8fd2})
        .put(rays(170, kWhite.alpha(0.3), 12), 50, 55)
        .fill(shoulders, cloth)
        .fill(polygon({{40, 33}, {60, 33}, {50, 4}}), 0xeaf3fd)
        .fill(box(50, 37, 15, 14, 5), 0x1a4070)
        .fill(ellipse(50, 56, 17, 20), cloth)
        .fill(polygon({{41, 31}, {41, 22}, {59, 31}, {59, 22}}), kGold)
        .fill(rect(34, 66, 32, 23, 7), 0x102c50)
        .fill(rect(34, 69, 32, 5), kGold)
        .fill(ellipse(50, 67, 28, 4.5), 0x102c50)
        .clipped(rect(0, 0, 100, 100))
        .scaled(size / 100);
}

/// Spreads from a tap.
Picture tapLight() {
    return glow(200, kCream.alpha(0.85))
        .put(rays(200, kWhite, 12))
        .stroke(circle(100, 100, 66), kCream.alpha(0.6), 3)
        .put(sparkle(120));
}

}  // namespace

ART_SHEET(Common) {
    sheet.addLoose("other/002.jpg", avatar(100, "👩", kPink));
    sheet.addLoose("other/003.jpg", avatar(100, "👨", kBlue));
    sheet.addLoose("other/moren_nan.jpg", silhouette(100));
    sheet.addLoose("other/ingame_haoyou_touxiang.png", silhouette(76).clipped(rect(0, 0, 76, 76, 8)));
    sheet.add("moren_nan300.jpg", silhouette(300));

    sheet.addLoose("other/star.png", sparkle(48, kCream));
    sheet.addLoose("other/texiao_guang.png", tapLight());

    // Deng ji jin du: level progress. Track and fill share their lower left corner.
    sheet.addLoose("other/dengji_jindu_di.png", progressTrack(200, 34));
    sheet.addLoose("other/dengji_jindu.png", progressFill(194, 28, kGreen).framed(200, 34));

    sheet.addLoose("other/shishicai_shuzi.png", digitStrip(34, 46));
    // Narrow cells: the full pot's "10" stands where its one-digit amounts do, its unit one cell along.
    sheet.addLoose(
        "other/yaman_004.png",
        digitStrip(76, 140, {.fill = kGilt, .outline = kBrown, .outlineWidth = 6, .font = Font::Serif}));
}

}  // namespace art
