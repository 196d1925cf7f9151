// The room choice and the more-games screen.

#include "kit/Kit.h"

namespace art {
namespace {

// The unnamed namespace keeps these tones to themselves. ServerPictures.cpp uses some of the same
// names for slightly different colours.
constexpr Tone kOcean = {0x2f86d6, 0x0c2c5c};
constexpr Tone kViolet = {0x7a45c8, 0x26104f};
constexpr Tone kAmber = {0xd9902a, 0x5c2a08};
constexpr Tone kRose = {0xd9558a, 0x5c1030};
constexpr Tone kTeal = {0x23a3a8, 0x083c4a};

/// A framed surface with `subject` in a burst of light at (x, y).
Picture showcase(double width, double height, Tone tone, const Picture& subject, double x, double y) {
    // The light gets a picture of its own so that it can be clipped without cutting the panel. Its
    // rays measure 1.5 times the longer side, 780 for a tile of 340 by 520, to reach far out even
    // from a point off the middle.
    const Picture light = Picture(width, height)
                              .put(rays(1.5 * std::max(width, height), kCream.alpha(0.26)), x, y)
                              .put(glow(280, kYellow.alpha(0.4)), x, y);
    // The clip lies 4 to 5 inside the panel, which keeps the light off the frame. The subject is
    // added after the clipping, so it and its shadow stay whole.
    return panel(width, height, 18, tone)
        .put(light.clipped(rect(4, 5, width - 8, height - 9, 17)))
        .put(subject.shadowed(5, 3), x, y);
}

// The chip with the value goes on last and covers the two blank ones behind it. The picture has
// the 190 by 170 that roomCard grants its subject.
Picture chips(Tone tone, const std::string& value) {
    return Picture(190, 170)
        .put(chip(104, tone).rotated(-14), 58, 96)
        .put(chip(104, tone).rotated(18), 132, 100)
        .put(chip(122, tone, value), 95, 66);
}

Picture roomCard(Tone tone, const Picture& subject, const std::string& name, const std::string& ante,
                 const std::string& limit) {
    // The subject is held to 190 by 170 so that it stays clear of the name above and the well
    // below. The last step widens the picture from 224 to 240 without widening the card.
    return showcase(224, 390, tone, subject.within(190, 170), 112, 218)
        .put(title(name, 46), 112, 344)
        .put(well(190, 92, 14), 112, 66)
        .put(row({label("底注", 22), label(ante, 30, kYellow)}, 10), 112, 84)
        .put(label(limit, 20, kCream), 112, 44)
        .framed(240, 390);
}

// The state is passed as a finished picture, so a tile can carry a button or a plain badge in the
// same place.
Picture gameTile(Tone tone, const Picture& subject, const std::string& name, const std::string& detail,
                 const Picture& state) {
    return showcase(340, 520, tone, subject.within(260, 220), 170, 290)
        .put(title(name, 64), 170, 456)
        .put(text(detail, 28, {.fill = kCream, .outline = tone.dark}), 170, 140)
        .put(state, 170, 66);
}

Picture advert(double width, double height, Tone tone, const std::string& emblem, const std::string& heading,
               const std::string& detail) {
    // The text is centred between 290 and the right edge: 525 for a width of 760, 560 for 830. The
    // emblem, 180 wide around 170, ends near 260 and so stays clear of it. Heights are taken from
    // the middle, which lets one layout serve both 450 and 350.
    const double textX = (width + 290) / 2;
    return showcase(width, height, tone, glyph(emblem, 180), 170, height / 2)
        .put(title(heading, 72), textX, height / 2 + 60)
        .put(divider(380), textX, height / 2)
        .put(text(detail, 30, {.fill = kCream, .outline = tone.dark}), textX, height / 2 - 60);
}

}  // namespace

ART_SHEET(SelectLevel) {
    sheet.add("xuanzefangjian_biaoti.png", title("选择房间", 60));
    // Stakes and limits are part of the picture, so a change to a room's rules needs a change to
    // the lettering here too.
    sheet.add("xuanzefangjian_01.png",
              roomCard(kFelt, chips(kGreen, "100"), "新手体验", "100", "50万金币以下"));
    sheet.add("xuanzefangjian_02.png",
              roomCard(kOcean, coinPile(190, 140, 15), "中级进阶", "1000", "20万金币以上"));
    sheet.add("xuanzefangjian_03.png",
              roomCard(kViolet, glyph("🏆", 150), "大师争霸", "5000", "50万金币以上"));
    sheet.add("xuanzefangjian_04.png",
              roomCard(kWine, glyph("👑", 156), "富豪巅峰", "20000", "100万金币以上"));

    sheet.add("meili.png", advert(760, 450, kRose, "💐", "魅力排行", "收到的礼物越多\n魅力排名越高"));
    sheet.add("default0_1.png", advert(760, 450, kWine, "🧧", "免费金币", "每日登录 在线有礼\n金币天天送"));
    sheet.add("dengji.png",
              advert(760, 450, kOcean, "🎖️", "等级排行", "多玩多赢涨经验\n看看谁的头衔高"));
    sheet.add("chongzhiyoujiang_mianban.png",
              advert(830, 350, kAmber, "🎁", "充值有奖", "登上充值排行榜\n赢取丰厚奖励"));
    sheet.addLoose("Icon.png", avatar(56, "👤", kNavy, 8));
}

ART_SHEET(MoreGame) {
    sheet.add("gengduohuodong_bj.jpg", Picture(960, 104)
                                           .fill(kNavy)
                                           .fill(rect(0, 0, 960, 2), kGold)
                                           .put(sparkles(700, 80, 10, 5))
                                           .put(title("更多精彩", 58)));

    // Built once and shared by several tiles, which is fine because putting a picture leaves it
    // unchanged.
    const Picture soon = badge(220, 56, kBlue, "即将开启");
    const Picture closed = badge(220, 56, kGrey, "尚未开启");
    // The crown is first framed to the full 260 by 220, so the coin pile can be placed in the
    // coordinates of the whole subject. The lettering repeats the stake and limit of the fourth
    // room in SelectLevel; keep them alike.
    sheet.add("gengduo_01.png",
              gameTile(kWine, glyph("👑", 180).framed(260, 220).put(coinPile(250, 80, 9), 130, 36), "富豪巅峰",
                       "底注 20000\n100万金币以上", button(240, 76, kOrange, "立即进入")));
    sheet.add("gengduo_02.png", gameTile(kViolet, glyph("🎰", 180), "水果机", "八种水果\n转出好运", soon));
    // The negative gap makes the two symbols overlap: 150 + 120 - 30 = 240, which fits the 260
    // allowed.
    sheet.add("gengduo_03.png", gameTile(kOcean, row({glyph("🃏", 150), glyph("💣", 120)}, -30), "道具场",
                                         "换牌 禁比 加倍\n出奇制胜", soon));
    sheet.add("gengduo_04.png", gameTile(kAmber, glyph("🏅", 180), "比赛场", "高手过招\n一决高下", closed));
    sheet.add("gengduo_05.png", gameTile(kTeal, glyph("🎲", 180), "摇骰子", "猜大猜小\n全凭手气", closed));
    sheet.add("gengduo_06.png", gameTile(kRose, glyph("🏠", 180), "私人房", "约上好友\n自己开桌", closed));
}

}  // namespace art
