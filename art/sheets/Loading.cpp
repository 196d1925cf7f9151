// The start-up and loading screens. The sheet stays loaded for the whole run.

#include "kit/Kit.h"

namespace art {
namespace {

// Track, fill and glints all take their size from these two, which keeps them in register when
// laid over each other.
constexpr double kBarWidth = 568, kBarHeight = 32;

Picture threeAces() {
    return fan({card(Suit::Clubs, kAce), card(Suit::Hearts, kAce), card(Suit::Spades, kAce)});
}

/// The loading screen's advert covers the middle, so the name stands above it and the still life within it.
Picture splash() {
    // The tint gives all four suits the same gilt, so red and black suits match beside the name.
    const Picture marks = row({suitMark(Suit::Spades, 30), suitMark(Suit::Hearts, 30)}, 14).tinted(kGilt);
    const Picture moreMarks =
        row({suitMark(Suit::Clubs, 30), suitMark(Suit::Diamonds, 30)}, 14).tinted(kGilt);
    Picture screen = backdrop()
                         .put(rays(1100, Color(0x8fc4ff, 0.22), 20), 480, 340)
                         .put(glow(520, kYellow.alpha(0.4)), 480, 335)
                         .put(threeAces().fitted(400, 240), 480, 338);
    constexpr Tone kChips[] = {kRed, kBlue, kGreen};
    // Chips come in pairs, even i to the left and odd i to the right, and each pair is smaller,
    // further out and more tilted. For i = 3, side is 1 and place is 1: a blue chip of size 72,
    // turned by 24 degrees, at x = 712, y = 294.
    for (int i = 0; i < 6; ++i) {
        const double side = i % 2 == 0 ? -1 : 1;
        const int place = i / 2;
        screen = screen.put(chip(78 - 6 * place, kChips[place], "花").rotated(side * 12 * (place + 1)),
                            480 + side * (180 + 52 * place), 250 + 44 * (place % 2));
    }
    // The coins cover the inner chips' edges. The dark fade comes last, to lie over everything in
    // the lowest 180, and is strongest at the bottom.
    return screen.put(coinPile(330, 104, 15), 480, 236)
        .put(sparkles(620, 250, 12, 4), 480, 330)
        .put(row({marks, title("炸金花", 104), moreMarks}, 30), 480, 548)
        .fill(rect(0, 0, 960, 180), vertical({kInk.alpha(0), kInk.alpha(0.75)}));
}

Picture advert(Tone tone, const Picture& subject, const std::string& heading, const std::string& detail) {
    // The rays are far larger than the panel. They are drawn on a picture of their own and clipped
    // just inside its edge, so that the panel's rim stays visible.
    const Picture light = Picture(680, 280)
                              .put(rays(760, kCream.alpha(0.3)), 160, 140)
                              .put(glow(300, kYellow.alpha(0.45)), 160, 140);
    // Subject and words can't meet: the subject is held to 270 around x = 160 and ends by 295,
    // while the heading is held to 350 around 480 and starts no earlier than 305. The sparkles'
    // last argument is the detail's length in bytes, so a new text can change them as well.
    return panel(680, 280, 16, tone)
        .put(light.clipped(rect(4, 5, 672, 272, 15)))
        .put(subject.within(270, 220).shadowed(5, 3), 160, 140)
        .put(sparkles(290, 250, 7, static_cast<int>(detail.size())), 160, 140)
        .put(title(heading, 62).within(350, 90), 480, 190)
        .put(divider(330), 480, 138)
        .put(text(detail, 27, {.fill = kCream, .outline = tone.dark, .maxWidth = 340}), 480, 84);
}

/// The two frames that twinkle over the full bar.
Picture glints(int seed) {
    // The strip is 32 wider than the bar and twice as high, which lets the glints reach beyond its
    // edges.
    Picture strip(kBarWidth + 32, 64);
    for (int i = 0; i < 9; ++i) {
        // Steps of 64 spread the glints over the bar, and noise shifts each within its step. Size,
        // x and y use seed, seed + 1 and seed + 2, so two frames need seeds at least 3 apart to
        // share no values.
        strip = strip.put(sparkle(18 + 22 * noise(i, seed)), 24 + 64 * i + 36 * noise(i, seed + 1),
                          22 + 20 * noise(i, seed + 2));
    }
    return strip;
}

}  // namespace

ART_SHEET(Loading) {
    sheet.add("loading_1.png", splash());
    sheet.add("loading_2.png", progressTrack(kBarWidth, kBarHeight)
                                   .stroke(rect(1, 1, kBarWidth - 2, kBarHeight - 2, 15), kGold, 1.5));
    // The fill is 8 smaller each way but framed to the track's full size, leaving a margin of 4
    // all round when both are placed alike. The folder keeps it apart from the glints, which have
    // the same file name.
    sheet.addLoose("other/loading_3.png",
                   progressFill(kBarWidth - 8, kBarHeight - 8).framed(kBarWidth, kBarHeight));
    sheet.add("loading_3.png", glints(10));
    sheet.add("loading_4f.png", glints(20));
    sheet.add("loading_5.png", caption("加载中...", 25).framed(140, 34));

    sheet.add("default0_tk.png",
              advert(kWine, chest(250, kWood, true), "每日登录", "天天登录 金币相送\n连续登录奖励更多"));
    sheet.add("default1_tk.png", advert({0x7a45c8, 0x26104f}, glyph("👑", 170), "尊贵VIP",
                                        "每日金币 经验加成\n专属表情 充值返利"));
    sheet.add("default2_tk.png", advert(kFelt, glyph("🏆", 170).put(coinPile(220, 60, 5), 85, 4), "金花争霸",
                                        "赢金币 冲排行\n下一个赌神就是你"));
    // The overlap of 24 brings the pair to about 246 wide, inside the 270 that advert allows, so
    // they needn't shrink.
    sheet.add("default3_tk.png", advert({0xd9558a, 0x5c1030}, row({glyph("🌹", 150), glyph("💍", 120)}, -24),
                                        "牌桌结缘", "送礼物 交好友\n与心仪的人喜结良缘"));
}

}  // namespace art
