/*
 * Paints the pictures for the proposal, the wedding and the certificate, and adds them to one
 * sheet under fixed file names. Small helpers each return a finished Picture, and the sheet's body
 * passes it on, in some cases with a frame or a shadow. Within a helper the order of the calls is
 * the order of painting, so a later part covers an earlier one. Coordinates start at the bottom
 * left, with y growing upwards. The helpers share no state beyond two colour constants.
 */
#include <cmath>

#include "kit/Kit.h"

namespace art {
namespace {

constexpr Tone kBlush = {0xfff6ee, 0xffd5d8};
constexpr Color kRouge = 0xb3202f;

/// Light, because the couple's names are red.
Picture board() {
    Picture paper = Picture(736, 404).fill(rect(0, 0, 736, 404, 8), kBlush);
    // Four rows of nine faint hearts, with odd rows shifted by 34 so that the columns don't line
    // up. Heart 12 is in row 1, column 3: x = 40 + 234 + 34 = 308, y = 150. Its size depends on
    // noise(i) alone.
    for (int i = 0; i < 36; ++i) {
        const int row = i / 9;
        paper = paper.fill(heart(40 + i % 9 * 78 + row % 2 * 34, 50 + row * 100, 16 + 16 * noise(i)),
                           kPink.dark.alpha(0.1));
    }
    // The paper covers 12 to 416 of the panel's 500, and the sparkles fill the strip that is left
    // above it.
    return panel(760, 500, 14, kWine)
        .put(paper.stroke(rect(0, 0, 736, 404, 8), kGold, 2), 380, 214)
        .put(sparkles(720, 60, 16, 3), 380, 456);
}

Picture heading(const std::string& words, const std::string& ornament) {
    return row({glyph(ornament, 42), title(words, 44), glyph(ornament, 42).mirrored()}, 16);
}

Picture rouge(const std::string& words, double size) {
    return text(words, size, {.fill = kRouge, .font = Font::Serif});
}

// The square and the heart take the left end, up to x = 214; the rest of the plate stays empty.
// The white is not quite opaque, so the ground shows through a little.
Picture partnerPlate() {
    const Path edge = rect(2, 2, 676, 172, 14);
    return Picture(680, 176)
        .fill(edge, kWhite.alpha(0.85))
        .stroke(edge, kPink.dark.alpha(0.6), 2)
        .fill(box(140, 88, 148, 148, 10), kPink.light.alpha(0.45))
        .fill(heart(140, 88, 104), kPink)
        .put(text("?", 56), 140, 92);
}

// The figures in these lines are painted, so a change to the game's rules needs a change here too.
// The first condition has the largest y because y grows upwards.
Picture conditions() {
    return Picture(540, 98)
        .putLeft(label("求婚条件", 22, kYellow), 8, 49)
        .putLeft(label("① 达到VIP2，对方在线且为异性", 19, kCream), 120, 77)
        .putLeft(label("② 彩礼5201314金币，被拒可领回", 19, kCream), 120, 49)
        .putLeft(label("③ 双方均为单身，每天限求婚一次", 19, kCream), 120, 21);
}

// The sign stands 28 above the heart's centre, where the shape is broad enough for it.
Picture doubleHappiness() {
    const Path shape = heart(130, 110, 220);
    return Picture(260, 220)
        .fill(shape, kRed)
        .stroke(shape, kGilt, 4)
        .put(title("囍", 72), 130, 138)
        .shadowed();
}

// Leaves go down first and blossoms over them, both along a parabola that hangs lowest in the
// middle. Leaf 10 is at y = 52 + 4, leaf 5 is 10 higher and the two ends are 40 higher. The motto
// stands in the hollow.
Picture garland() {
    const std::string blossoms[] = {"🌹", "🌸", "🌺", "🌷", "🌼"};
    Picture flowers(740, 160);
    for (int i = 0; i < 21; ++i) {
        const double x = 42 + i * 32.8;
        const double y = 52 + 40 * std::pow(std::abs(i - 10) / 10.0, 2);
        flowers = flowers.put(glyph("🌿", 48).rotated(i * 67), x, y + 4);
    }
    for (int i = 0; i < 15; ++i) {
        // Choosing by the distance from the middle makes both halves match: blossoms 5 and 9 are
        // both 2 away and get the same flower. The middle one, 7, lands at x = 370, half of the
        // width.
        const int fromMiddle = std::abs(i - 7);
        flowers = flowers.put(glyph(blossoms[fromMiddle % 5], 52), 44 + i * 46.6,
                              54 + 40 * std::pow(fromMiddle / 7.0, 2));
    }
    return flowers.put(rouge("永结同心 · 百年好合", 30), 370, 126);
}

/// As high as the tray that it sits in.
Picture trayButton(Tone tone, const std::string& words) {
    // 110 is also the height of the srid_dibu.png plate; change the two together.
    return button(156, 80, tone, words).framed(160, 110);
}

}  // namespace

ART_SHEET(GetMarry) {
    sheet.add("jiehunzheng_dibu.png", board());
    sheet.addButton("jh_guanbi.png", roundButton(60, icon(Icon::Close, 30), kRed));
    sheet.add("womenjiehunba.png", heading("我们结婚吧", "💕"));
    sheet.add("jiehunzhengshu.png", heading("结婚证书", "🕊️"));

    sheet.add("jiehunduixiang.png", partnerPlate());
    sheet.add("danshen.png", column({rouge("单身贵族", 48), label("你的另一半还在等你", 24, 0x8a5560)}));
    sheet.add("jiehun_biaoyu.png", rouge("执子之手，与子偕老", 32));
    sheet.add("srid_dibu.png", plate(740, 110, kWine));
    sheet.add("jiehuntiaojian.png", conditions());
    sheet.add("shuruID.png", well(510, 44));
    sheet.addButton("mashangjiehun.png", trayButton(kOrange, "马上结婚"));
    sheet.addButton("quedingjiehun.png", trayButton(kGreen, "确定求婚"));

    // Only stroked, never filled, so what lies behind it shows through the middle.
    sheet.add("jh_xiangkuang.png", Picture(108, 108).stroke(box(54, 54, 102, 102, 4), kGold, 4));
    sheet.add("jh_qiuhun.png",
              row({glyph("💗", 34), glyph("💍", 64), glyph("💗", 34)}).framed(170, 90).shadowed());
    sheet.add("jh_jujue.png", glyph("💔", 120).framed(140, 140).shadowed());
    sheet.add("jiehunle.png", doubleHappiness());
    sheet.add("jiehun_hua.png", garland());
    sheet.add("zhuangtai.png", plate(700, 56, kWine, 28));
    sheet.addButton("annniu_dengdai.png", button(200, 56, kBlue, "耐心等待"));
    sheet.addButton("anniu_th.png", button(200, 56, kOrange, "领回彩礼"));

    // Both states come from this one picture. The held one is added by hand, under a name with a
    // hyphen.
    const Picture toCertificate = button(220, 56, kGreen, "领取结婚证");
    sheet.add("anniu_jh.png", toCertificate);
    sheet.add("anniu_jh-down.png", pressed(toCertificate));
    sheet.addButton("jiechuguanxi.png", button(76, 110, kGrey, caption("解除\n关系", 22)));
}

}  // namespace art
