// The daily login (mei ri deng lu) reward.

#include "kit/Kit.h"

namespace art {
namespace {

Picture board() {
    // The order builds the depth. The rays are squeezed to about 630 by 151 and the panel, whose
    // top is at y 526, covers their lower part, so they seem to rise from behind it. The ribbon
    // then lies across that edge.
    return Picture(712, 620)
        .put(rays(420, kCream.alpha(0.5)).scaled(1.5, 0.36), 356, 514)
        .put(panel(696, 496, 18, kWine), 356, 278)
        .put(ribbon(460, 84, "每日登录奖励", kRed), 356, 520)
        .put(glow(120), 610, 240)
        .put(glyph("🧧", 84).rotated(12).shadowed(), 610, 240)
        .put(glyph("🏮", 64).shadowed(), 66, 240)
        .put(label("连续登录七天，天天都有金币领", 21, kCream), 356, 149);
}

/// The game writes the amount into the hollow at the bottom.
Picture dayCard(int index, bool today) {
    constexpr const char* kDays[] = {"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};
    // Six amounts are enough for seven days: at index 6 the chest is chosen and kCoins isn't read.
    // The index must be 0 to 6.
    constexpr int kCoins[] = {1, 3, 10, 5, 6, 10};
    constexpr double kWidth = 128, kMiddle = kWidth / 2;
    const Picture treasure =
        index == 6 ? chest(76, kPurple, true) : coinPile(100, index == 0 ? 42 : 56, kCoins[index]);
    // Both looks measure 128 by 132 and take the same contents at the same points, so one can
    // replace the other in place.
    Picture card =
        today ? plate(kWidth, 132, kOrange, 12).put(rays(124, kWhite), kMiddle, 70) : rowPlate(kWidth, 132);
    if (today) card = card.stroke(rect(2, 2, kWidth - 4, 128, 11), kCream, 3.5);
    return card.put(treasure.shadowed(), kMiddle, 70)
        .put(caption(kDays[index], 19), kMiddle, 114)
        .put(well(kWidth - 20, 30, 15), kMiddle, 22);
}

Picture stamp() {
    return plate(104, 40, kGreen, 8)
        .put(row({icon(Icon::Check, 18, kWhite), caption("已领取", 21)}, 2))
        .rotated(-12);
}

}  // namespace

ART_SHEET(EverydayReward) {
    sheet.add("meiridenglu_mianban.png", board());
    sheet.addButton("meiridenglu_chacha.png", roundButton(52, icon(Icon::Close, 24, kWhite), kRed));
    sheet.addButton("meiridenglu_anniu.png", button(240, 72, kGreen, "领取奖励"));
    // The two series must cover the same days; the file names count 01 to 07 while dayCard gets 0
    // to 6.
    sheet.addSeries("meiridenglu_%02d.png", 1, 7, [](Frame day) { return dayCard(day.index, false); });
    sheet.addSeries("meiridenglu_%02d_down.png", 1, 7, [](Frame day) { return dayCard(day.index, true); });
    sheet.add("meiridenglu_yilingqu.png", stamp());
}

}  // namespace art
