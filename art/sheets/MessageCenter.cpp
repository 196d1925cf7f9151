/*
 * Draws the artwork of the message centre and hands it to the sheet under fixed file names. The
 * board and the row plate are built in place, while the four tabs go through one helper that adds
 * a plain and a "_down" picture under the same stem. The last picture, the logo, goes in by
 * addLoose instead of add.
 */
#include "kit/Kit.h"

namespace art {
namespace {

Picture board() {
    return dialog(960, 540, "消息中心", 72)
        .put(well(730, 446), 583, 234)
        .put(glyph("💌", 54).rotated(-12).faded(0.5), 115, 56);
}

void addTab(Sheet& sheet, const std::string& name, const std::string& symbol, const std::string& words) {
    // Symbol and words keep their places in both states, so nothing jumps when the game swaps the
    // pictures.
    const auto look = [&](bool on) {
        const Picture lettering = on ? caption(words, 26, kBrown) : label(words, 26, kMist);
        return tab(196, 80, "", on).put(glyph(symbol, 38), 40, 40).putLeft(lettering, 68, 40);
    };
    sheet.add("xinxizhongxin_xuanxiang_anniu_" + name + ".png", look(false));
    sheet.add("xinxizhongxin_xuanxiang_anniu_" + name + "_down.png", look(true));
}

}  // namespace

ART_SHEET(MessageCenter) {
    sheet.add("xinxizhongxin_mianban.png", board());
    sheet.add("xinxizhongxin_mianban_kuang.jpg",
              Picture(714, 86).fill(rect(0, 0, 714, 86, 10), kNavy).put(rowPlate(714, 86)));
    addTab(sheet, "haoyouqingqiu", "🤝", "好友请求");
    addTab(sheet, "zan", "👍", "收到的赞");
    addTab(sheet, "liwu", "🎁", "收到礼物");
    addTab(sheet, "xitongxiaoxi", "📢", "系统消息");
    sheet.addButton("xinxizhongxin_anniu_jiahaoyou.png", button(140, 56, kGreen, "加好友"));
    sheet.addLoose(
        "comLogo.png",
        plate(76, 76, kWine)
            .put(fan({card(Suit::Diamonds, kAce), card(Suit::Spades, kAce), card(Suit::Hearts, kAce)})
                     .fitted(66, 66)));
}

}  // namespace art
