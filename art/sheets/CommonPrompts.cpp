// The toast, and the prompt panel (ti shi mian ban) with everything that goes on it.

#include "kit/Kit.h"

namespace art {
namespace {

Picture toast() {
    // The inset of 2 leaves room for the outer half of the 2-point stroke, which would otherwise
    // be cut at the picture's edge.
    const Path body = rect(2, 2, 596, 72, 20);
    return Picture(600, 76)
        .fill(body, vertical({Color(0x0f2c4e, 0.96), Color(0x030b18, 0.96)}))
        .stroke(body, horizontal({kGold.alpha(0.5), kCream, kGold.alpha(0.5)}), 2)
        .fill(star(22, 38, 8, 3, 4).add(star(578, 38, 8, 3, 4)), kGilt);
}

/// Texts, fields and buttons go to the right of x = 350, so the left part is ornament.
Picture promptPanel() {
    // The same outline serves twice. It first clips the rays, which at 620 are far larger than the
    // poster, and is then stroked; in the other order the clip would take away the outer half of
    // the gold line.
    const Path frame = rect(1, 1, 298, 378, 12);
    const Picture hand = fan({card(Suit::Clubs, kAce), card(Suit::Hearts, kAce), card(Suit::Spades, kAce)});
    const Picture poster = Picture(300, 380)
                               .fill(kWine)
                               .put(rays(620, kCream.alpha(0.3)), 150, 170)
                               .put(glow(300, kYellow.alpha(0.5)), 150, 180)
                               .put(sparkles(290, 260, 14, 3), 150, 150)
                               .put(hand.fitted(270, 200), 150, 185)
                               .put(coinPile(250, 120, 11), 150, 70)
                               .put(title("温馨提示", 50), 150, 328)
                               .clipped(frame)
                               .stroke(frame, kGold, 2);
    // The poster is 300 wide and centred at 178, so it ends at x 328, 22 points short of the free
    // area. The dialog takes y 55 to 475 of the 540, and the poster, from 76 to 456, stays within
    // it.
    return Picture(920, 540).put(dialog(908, 420), 460, 265).put(poster, 178, 266);
}

// One size for all the prompt's buttons, so any of them fits in the place of another.
Picture promptButton(Tone tone, const std::string& words) {
    return button(200, 72, tone, words);
}

}  // namespace

ART_SHEET(Common) {
    sheet.addLoose("other/tankuang_weikaifang.png", toast());
    sheet.addLoose("other/tishimianban.png", promptPanel());

    sheet.addButton("tishimianban_anniu_1.png", promptButton(kBlue, "关闭"));
    sheet.addButton("tishimianban_anniu_2.png", promptButton(kOrange, "去商店"));
    sheet.addButton("tishimianban_anniu_3.png", promptButton(kOrange, "去充值"));
    sheet.addButton("tishimianban_anniu_4.png", promptButton(kGreen, "确定"));

    // These two are kept because each goes into the sheet twice, plain and pressed, with the _down
    // name written out by hand.
    const Picture quit = promptButton(kRed, "退出游戏");
    const Picture stay = promptButton(kGreen, "再玩一会");
    sheet.addLoose(
        "other/tishimianban_tuichuyouxi.png",
        column({title("确定要退出游戏吗？", 46), label("牌友们还在等你呢", 26)}, 16).framed(460, 120));
    sheet.addLoose("other/tishimianban_anniu_6.png", quit);
    sheet.addLoose("other/tishimianban_anniu_6_down.png", pressed(quit));
    sheet.addLoose("other/tishimianban_anniu_7.png", stay);
    sheet.addLoose("other/tishimianban_anniu_7_down.png", pressed(stay));

    // The prize forms (dui huan: exchange).
    sheet.add("kankuang_duihuanwenzi1.png", well(520, 52));
    sheet.addLoose("other/queding_duihuan.png", promptButton(kOrange, "确定兑换"));
    sheet.addLoose("other/guanbi_duihuan.png", roundButton(56, icon(Icon::Close, 26, kWhite), kRed));
}

}  // namespace art
