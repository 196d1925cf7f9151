// Buttons, marks and small icons that several screens show.

#include "kit/Kit.h"

namespace art {
namespace {

/// Eight spokes, because the game turns it by an eighth at a time.
Picture spinner() {
    constexpr int kSpokes = 8;
    constexpr Point kMiddle = {48, 48};
    Picture wheel = Picture(96, 96)
                        .fill(circle(48, 48, 46), kInk.alpha(0.78))
                        .stroke(circle(48, 48, 46), kGold.alpha(0.6), 1.5);
    for (int i = 0; i < kSpokes; ++i) {
        // The step of 45 is 360 / kSpokes, so the spokes stand at 0, -45 and so on to -315, and a
        // turn by an eighth lays the wheel exactly on its own places. The two numbers must change
        // together.
        const double angle = -45.0 * i;
        // The mix amount runs 0, 1/3, 2/3, 1 and is held at 1 from the fourth spoke on; without
        // the cap the last spoke would ask for 2.33. Opacity drops by 0.11 a spoke, from 1 to
        // 0.23, so the tail is faint but still drawn.
        wheel = wheel.stroke(line({polar(kMiddle, 18, angle), polar(kMiddle, 33, angle)}),
                             kGilt.light.mixed(kGilt.dark, i / 3.0 < 1 ? i / 3.0 : 1).alpha(1 - 0.11 * i), 8);
    }
    return wheel;
}

Picture vipBadge(int level) {
    constexpr Tone kTones[] = {kGreen, kBlue, kPurple, kRed};
    const Picture words = text("VIP" + std::to_string(level), 16, {.fill = kGilt, .outline = kBrown});
    // Two levels share a tone: 1 and 2 are green, 3 and 4 blue, 5 and 6 purple, 7 and 8 red. The
    // level must stay within 1 to 8, since 9 would give index 4, past the end of kTones.
    return plate(52, 22, kTones[(level - 1) / 2], 6).stroke(rect(1, 1, 50, 20, 6), kGilt, 1.5).put(words);
}

}  // namespace

ART_SHEET(Common) {
    sheet.add("buy_loading.png", spinner());
    sheet.add("TouMingPic_8x8.png", Picture(8, 8));  // tou ming: transparent
    sheet.add("ingame_haoyou_liaotian_kuang.png", entryField(72, 48));

    sheet.addButton("guanbianniu.png", roundButton(60, icon(Icon::Close, 28, kWhite), kRed));
    sheet.add("denglujiemian_fanhui.png", roundButton(68, icon(Icon::Back, 34)));
    // The heading of the agreement, on the top of its first page.
    sheet.add("xieyi_biaoti.png", title("用户协议", 32));

    // The plain face is kept in a variable because both states are made from it, which gives them
    // the same size and gilt outline.
    const Picture open = button(210, 106, {0x2f83dc, 0x123f8c}).stroke(rect(2, 6.5, 206, 98.5, 15), kGilt, 2);
    sheet.add("btn_open_norm.png", open);
    sheet.add("btn_open_click.png", pressed(open));
    sheet.add("shezhimingzi_anniu_queding.png", button(170, 64, kGreen, "确定"));
    sheet.addButton("shezhimingzi_anniu_quxiao.png", button(170, 64, kRed, "取消"));
    sheet.addButton("xinxizhongxin_anniu_tongyi.png", button(140, 56, kGreen, "同意"));
    sheet.addButton("xinxizhongxin_anniu_jujue.png", button(140, 56, kRed, "拒绝"));
    sheet.addButton("shangdian_annniu_queding.png", button(190, 68, kOrange, "确定"));
    sheet.addButton("shangdian_annniu_quxiao.png", button(190, 68, kBlue, "取消"));

    sheet.add("coin-med_960.png", coin(30));
    sheet.add("coin-small_960.png", coin(22));
    sheet.add("coin-med_zuanshi.png", diamond(30));
    sheet.add("choubao_duijiangquan.png", voucher(120));
    sheet.add("counter_bg.png", badge(32, 32, kRed));
    sheet.add("ziliao_nan.png", badge(32, 32, kBlue).put(icon(Icon::Male, 19, kWhite)));
    sheet.add("ziliao_nv.png", badge(32, 32, kPink).put(icon(Icon::Female, 21, kWhite)));
    // The badge takes frame.number, which starts at 1 here, and not the zero-based frame.index. A
    // longer series needs another tone in kTones first.
    sheet.addSeries("vip%d.png", 1, 8, [](Frame frame) { return vipBadge(frame.number); });

    // Ye shu: page number; xuan zhong: chosen.
    sheet.add("zjm_xuanchuantu_yeshu.png", Picture(14, 14).fill(circle(7, 7, 5), 0x5d7590));
    // Same 14-point square and centre as the plain dot, with a radius of 6.5 in place of 5, so
    // swapping the two pictures doesn't shift the mark.
    sheet.add("zjm_xuanchuantu_yeshu_xuanzhong.png", Picture(14, 14).fill(circle(7, 7, 6.5), kGilt));
}

}  // namespace art
