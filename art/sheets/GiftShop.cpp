// The gift shop. The gifts themselves are in Common.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr const char* kRomantic = "浪漫礼物";  // lang man
constexpr const char* kLuxury = "奢华礼物";    // she hua

Picture kindTab(const std::string& words, bool on) {
    return on ? plate(156, 64, kOrange).put(caption(words, 27, kBrown))
              : plate(156, 64, kNavy).put(label(words, 27));
}

/// The chosen gift stands here.
Picture showcase() {
    return well(236, 310)
        .put(rays(230, kCream.alpha(0.3)), 114, 180)
        .fill(ellipse(114, 86, 84, 20), kWood)
        .fill(ellipse(114, 94, 84, 20), kGilt)
        .fill(ellipse(114, 95, 76, 15), kWine)
        .put(label("挑一份礼物送给TA", 21), 118, 32);
}

/// Both tabs are drawn open on the board; the closed one is covered by a picture of its own.
Picture board() {
    return dialog(840, 620, "", 84)
        .putLeft(row({glyph("🎁", 46), title("礼物商城", 38)}, 10), 34, 574)
        .putLeft(well(178, 27, 13), 612, 590)
        .putLeft(well(178, 27, 13), 612, 560)
        .put(coin(24), 626, 590)
        .put(diamond(24), 626, 560)
        .put(kindTab(kRomantic, true), 100, 494)
        .put(kindTab(kLuxury, true), 100, 414)
        .put(glow(170, kPink.light.alpha(0.3)), 102, 120)
        .put(glyph("💝", 110).shadowed(), 102, 116)
        .put(sparkles(150, 260, 9, 3), 102, 200)
        .put(showcase(), 694, 375);
}

/// The game writes the price in the upper half.
Picture giveButton(bool down) {
    const Picture key = button(200, 68, kOrange, "赠 送");
    return Picture(200, 152)
        .put(well(196, 46, 23), 100, 96)
        .put(coin(30), 54, 96)
        .put(down ? pressed(key) : key, 100, 35);
}

Picture slot(bool selected) {
    return rowPlate(116, 158, selected)
        .put(glow(110, kPink.light.alpha(0.3)), 58, 83)
        .put(well(104, 28, 14), 58, 19);
}

}  // namespace

ART_SHEET(GiftShop) {
    sheet.add("liwushangchang_mianban.png", board());
    sheet.add("liwushangchang_langman_anniu.jpg", kindTab(kRomantic, false));
    sheet.add("liwushangchang_shehua_anniu.jpg", kindTab(kLuxury, false));
    sheet.add("liwushangchang_mianban_xuanzhong.png",
              Picture(184, 68)
                  .stroke(box(92, 34, 156, 64, 10), kCream, 2.5)
                  .fill(polygon({{170, 45}, {183, 34}, {170, 23}}), kCream));
    sheet.add("liwushangchang_xiaomianban.png", slot(false));
    sheet.add("liwushangchang_xiaomianban_xuanzhong.png", slot(true));
    sheet.add("liwushangcheng_anniu_zengsong.png", giveButton(false));
    sheet.add("liwushangcheng_anniu_zengsong_down.png", giveButton(true));
}

}  // namespace art
