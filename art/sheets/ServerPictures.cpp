// What the local server hands out over HTTP: the lobby's carousel, the activities and the photos of the
// computer players.

#include <array>

#include "kit/Kit.h"

namespace art {
namespace {

/// A gold-edged card with beams of light behind whatever is put at `focus`.
Picture stage(double width, double height, Tone tone, Point focus) {
    // One path serves both the clip and the border. The border is drawn after the clip; drawn
    // before it, its outer half would be cut away.
    const Path edge = rect(2, 2, width - 4, height - 4, 14);
    // The radial light reaches 0.8 of the longer side: for 720 by 280 lit at (180, 140) that is
    // 576, just past the farthest corner at about 558, so its rim does not show. The sparkles are
    // bounded by the height as well, 320 wide in that case, which keeps them round the focus and
    // away from the text at the right. Their number follows the height, rounded down: 13 for 424,
    // 3 for 100.
    return Picture(width, height)
        .fill(tone.dark)
        .fill(circle(focus.x, focus.y, std::max(width, height) * 0.8), radial({tone.light, tone.dark}))
        .put(rays(std::max(width, height) * 1.6, kCream.alpha(0.3), 18), focus)
        .put(sparkles(std::min(width, height * 1.25) - 30, height * 0.6, static_cast<int>(height / 32)),
             focus)
        .clipped(edge)
        .stroke(edge, kGilt, 3);
}

Picture raised(const Picture& picture) {
    // The margin of 12 on all sides is added first, to give the shadow room inside the picture.
    return picture.framed(picture.width() + 24, picture.height() + 24).shadowed(6, 4);
}

Picture coinRow(int count) {
    // Coins 50 wide stand 40 apart and overlap by 10. Seven of them need 292: the last has its
    // middle at 266 and ends at 291. Heights alternate between 40 and 26, so the row is staggered
    // within its 66.
    Picture coins(count * 40.0 + 12, 66);
    for (int i = 0; i < count; ++i) coins = coins.put(coin(50), 26 + i * 40, i % 2 == 0 ? 40 : 26);
    return coins;
}

/// The strip left empty at the bottom is where the lobby draws its page dots.
Picture poster(Tone tone, const std::string& heading, const Picture& scene, const std::string& slogan) {
    // Heights in this block count from the bottom of the card, not of the finished poster. Heading
    // and slogan are held within a box, so a longer text shrinks instead of running over the card
    // or its pill.
    const Picture sheet = stage(450, 424, tone, {225, 205})
                              .put(raised(scene), 225, 205)
                              .put(title(heading, 44).within(410, 70), 225, 368)
                              .fill(box(225, 42, 380, 44, 22), tone.dark.darker(0.3))
                              .put(label(slogan, 24, kCream).within(356, 40), 225, 42);
    // A card 424 high centred at 238 reaches from 26 to 450, which leaves the lowest 26 empty.
    return Picture(450, 450).put(sheet, 225, 238);
}

Picture threeAces() {
    const Picture hand = fan({card(Suit::Clubs, kAce), card(Suit::Hearts, kAce), card(Suit::Spades, kAce)});
    // The coins go on after the hand and cover its lower edge, so the cards seem to stand behind
    // them.
    return Picture(400, 250).put(hand.fitted(340, 205), 200, 145).put(coinRow(7), 200, 40);
}

Picture diamondHeap() {
    // The small diamonds lean away from each other at equal distances from the middle, and the
    // large one is put over both. The words are set on the burst before it is turned, so they turn
    // with it.
    return Picture(400, 250)
        .put(glow(250, 0x9fe4ff))
        .put(diamond(104).rotated(-18), 84, 84)
        .put(diamond(104).rotated(18), 316, 84)
        .put(diamond(200), 200, 122)
        .put(burst(112, kRed).put(title("双倍", 32)).rotated(12), 330, 192);
}

Picture treasure() {
    return Picture(400, 250)
        .put(chest(270, kWood, true), 200, 122)
        .put(voucher(110).rotated(-18), 64, 70)
        .put(diamond(76).rotated(16), 346, 66);
}

Picture wedding() {
    // Fill and outline use the same heart, with the outline second so that the fill does not cover
    // its inner half. The left rose is mirrored to face the right one.
    return Picture(400, 250)
        .fill(heart(200, 122, 260), kRed)
        .stroke(heart(200, 122, 260), kGilt, 4)
        .put(glyph("🤵", 140), 126, 128)
        .put(glyph("👰", 140), 274, 128)
        .put(glyph("💍", 76), 200, 56)
        .put(glyph("🌹", 64).mirrored(), 40, 44)
        .put(glyph("🌹", 64), 360, 44);
}

Picture trophy() {
    return Picture(400, 250)
        .put(glow(260))
        .put(glyph("🏆", 190), 200, 142)
        .put(chip(84, kBlue, "1万"), 62, 96)
        .put(chip(84, kRed, "5万"), 338, 96)
        .put(coinRow(7), 200, 34);
}

Picture presents() {
    // Smaller than the 400 by 250 of the other scenes, which is why redeemCode scales and places
    // it while addActivity fits it.
    return Picture(300, 230)
        .put(glow(230))
        .put(glyph("🎁", 170), 150, 134)
        .put(coinPile(130, 84, 6), 68, 46)
        .put(diamond(74).rotated(14), 244, 46);
}

Picture redeemCode() {
    // At 0.86 the presents are about 198 high and fill the picture from 53 up to its top. The
    // plate reaches up to 61 and so covers their foot.
    return Picture(400, 250)
        .put(presents().scaled(0.86), 200, 152)
        .put(plate(300, 58, kNavy, 29).put(title("JINHUA888", 36)), 200, 32);
}

void addActivity(Sheet& sheet, int id, Tone tone, const Picture& scene, const std::string& heading,
                 const std::string& condition, const Picture& prize) {
    // The id serves the file names alone. The two zeros below are fixed text, so id 1 gives 001,
    // but an id of 10 would give 0010.
    const std::string number = std::to_string(id);
    // Scenes come in different sizes, so they are fitted both here and in the large picture. The
    // logo leaves 7 free on each side of the 116 by 86 box.
    sheet.addLoose("server/activity_logo_" + number + ".png",
                   stage(130, 100, tone, {65, 50}).put(scene.fitted(116, 86)));
    sheet.addLoose("server/activity_picture_00" + number + ".png",
                   stage(720, 280, tone, {180, 140})
                       .put(raised(scene.fitted(310, 230)), 180, 140)
                       .put(title(heading, 56), 520, 208)
                       .put(label(condition, 26, kCream), 520, 142)
                       .fill(box(520, 70, 330, 68, 34), tone.dark.darker(0.3))
                       .put(prize, 520, 70));
}

// The empty picture is a spacer. With the row's gap of 8 on both sides it sets 30 between the two
// amounts, while an icon stands 8 from its own number.
Picture prize(const std::string& coins, const std::string& diamonds) {
    return row(
        {coin(42), label(coins, 32, kYellow), Picture(14, 1), diamond(42), label(diamonds, 32, kYellow)}, 8);
}

/// In the order of the server's computer players.
constexpr std::array kFaces = {"👩",
                               "🧔",
                               "👵",
                               "👨",
                               "👩‍🦰",
                               "👴",
                               "👧",
                               "🕵️‍♂️",
                               "👸",
                               "🤠",
                               "👱‍♀️",
                               "👨‍💼",
                               "👩‍🎤",
                               "👨‍🍳",
                               "👩‍🦱",
                               "🤴",
                               "🧚‍♀️",
                               "🧙‍♂️",
                               "👩‍🎓",
                               "👨‍✈️",
                               "👩‍🎨",
                               "👦",
                               "👩‍💼",
                               "👨‍🌾"};
// Used in turn and started again after the fifth, so neighbours in the list of faces differ in
// colour.
constexpr std::array kBackgrounds = {kPink, kBlue, kOrange, kGreen, kPurple};

}  // namespace

/// The lobby's own poster, shown on each page until the server's has arrived.
ART_SHEET(LobbyScene) {
    sheet.add("tm.png", poster(kFelt, "欢迎来到 炸金花", threeAces(), "三张牌 比的是胆识"));
}

ART_SHEET(Server) {
    constexpr Tone kViolet = {0x7a45c9, 0x220c4d};
    constexpr Tone kSea = {0x2482d6, 0x082452};
    constexpr Tone kRose = {0xf27ba5, 0x7c1242};
    constexpr Tone kAmber = {0xe8862a, 0x6b2405};

    // The rewards named on the posters are plain lettering. A change to what the server grants
    // does not reach them and has to be repeated here.
    sheet.addLoose("server/carousel_1.png",
                   poster(kWine, "每日登录 金币相送", threeAces(), "连续七天 最高5000金币"));
    sheet.addLoose("server/carousel_2.png",
                   poster(kSea, "首次充值 钻石翻倍", diamondHeap(), "充值10元 即成VIP"));
    sheet.addLoose("server/carousel_3.png",
                   poster(kViolet, "试试手气 天天抽宝", treasure(), "每日首次免费 最高10万金币"));
    sheet.addLoose("server/carousel_4.png",
                   poster(kRose, "牌桌结缘 喜结连理", wedding(), "带上戒指 向心上人求婚"));
    sheet.addLoose("server/carousel_5.png",
                   poster(kFelt, "高手云集 谁与争锋", trophy(), "五大榜单 等你登顶"));
    sheet.addLoose("server/carousel_6.png",
                   poster(kAmber, "输入兑换码 领好礼", redeemCode(), "免费金币里兑换 立得8888金币"));

    // Each scene also appears on a poster above, directly or inside redeemCode, so redrawing one
    // changes both places.
    addActivity(sheet, 1, kWine, presents(), "新人见面礼", "每位玩家均可领取一次", prize("6666", "8"));
    addActivity(sheet, 2, kSea, diamondHeap(), "首充有好礼", "充值任意金额即可领取", prize("50000", "10"));

    // The position in kFaces is the file name, starting at 0. A face inserted in the middle would
    // give all later players another photo.
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        const Tone background = kBackgrounds[i % kBackgrounds.size()];
        const std::string name = std::to_string(i) + ".jpg";
        // Two sizes of the same face and background: 300 under the plain number and 100 with "s_"
        // before it, such as 5.jpg and s_5.jpg, both on pink again because 5 % 5 is 0.
        sheet.addLoose("server/photos/" + name, avatar(300, kFaces[i], background));
        sheet.addLoose("server/photos/s_" + name, avatar(100, kFaces[i], background));
    }
}

}  // namespace art
