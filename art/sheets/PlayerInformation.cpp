// The two profile panels, the bag and the like packs.

#include "kit/Kit.h"

namespace art {
namespace {

// The profile and the bag share these measures, so the two panels match in size and band. The
// wells inside them stand at fixed positions and do not follow a change made here.
constexpr double kBoardWidth = 790;
constexpr double kBoardHeight = 620;
constexpr double kBandHeight = 92;

/// The layouts put the photo on the left, the figures on the right and the gifts below.
Picture profileBoard() {
    Picture board = dialog(kBoardWidth, kBoardHeight, "", kBandHeight)
                        .put(plate(308, 308, kGilt, 6), 185, 360)
                        .put(well(308, 52, 26), 185, 168)
                        .put(well(760, 112), 398, 72)
                        .put(row({glyph("🌹", 26), glyph("🎁", 26), glyph("💍", 26)}, 14), 138, 42);
    // The order here is the order of the rows from the top: 402, 350, 298 and 246. With wells 44
    // high and a step of 52, gaps of 8 remain.
    const Picture marks[] = {glyph("🏅", 30), glyph("🎫", 30), coin(30), diamond(30)};
    double y = 402;
    for (const Picture& mark : marks) {
        board = board.put(well(390, 44, 22), 580, y).put(mark, 412, y);
        y -= 52;
    }
    return board;
}

// The wells are placed by their left edge and the icons by their middle. A coin 24 wide at 408
// covers 396 to 420, just inside the well that starts at 394; the icons come last so that they lie
// on top.
Picture bagBoard() {
    return dialog(kBoardWidth, kBoardHeight, "", kBandHeight)
        .putLeft(well(230, 27, 13), 394, 584)
        .putLeft(well(230, 27, 13), 394, 554)
        .put(coin(24), 408, 584)
        .put(diamond(24), 408, 554);
}

/// The game writes the count in its middle.
Picture likeButton() {
    return button(250, 66, kRed).put(glyph("👍", 36).shadowed(2, 1), 38, 36).put(caption("赞", 28), 214, 36);
}

// The lettering takes its colour from the button's own tone, so a button in a new colour needs no
// second choice.
Picture actionButton(Tone tone, const std::string& words) {
    return button(128, 62, tone, caption(words, 25, tone.dark.darker(0.4)));
}

// Amounts are text because they are drawn and not calculated with. The flag picks the unit of the
// price, and the colour of the card too.
struct LikePack {
    const char* likes;
    const char* price;
    bool inDiamonds;
};

// The position in this table ties a card on the board to its price picture. A pack added or moved
// here shifts both, and the board's width and the count of the price series in BuyZan have to
// follow.
constexpr LikePack kLikePacks[] = {
    {"5", "2000", false}, {"15", "5000", false}, {"50", "15000", false},
    {"250", "5", true},   {"500", "10", true},   {"1000", "20", true},
};

/// A card for each pack stands above the place of its button.
Picture likePacksBoard() {
    Picture board = dialog(906, 310, "为TA点赞").putLeft(label("每种每天限送一次", 20), 28, 274);
    int index = 0;
    for (const LikePack& pack : kLikePacks) {
        // Size grows with the position: the thumb goes from 46 on the first card to 81 on the
        // sixth, the rays from 96 to 126.
        const Picture card = plate(133, 146, pack.inDiamonds ? kPurple : kBlue)
                                 .put(rays(96 + 6 * index, kCream.alpha(0.6)), 66, 92)
                                 .put(glyph("👍", 46 + 7 * index).shadowed(), 66, 94)
                                 .put(title(std::string(pack.likes) + "赞", 29), 66, 26);
        // The middles run from 85.5 to 820.5. With cards 133 wide that leaves gaps of 14 and a
        // margin of 19 at both ends of the 906. The index moves on here, after its last use for
        // this card.
        board = board.put(card, 85.5 + 147 * index++, 160);
    }
    return board;
}

}  // namespace

ART_SHEET(PlayerInformation) {
    sheet.add("gerentarenziliao_mianban.png", profileBoard());
    sheet.add("touxiang_zhuangtai_kuang.png",
              Picture(240, 48).fill(rect(0, 0, 240, 48, 24), kWhite.alpha(0.88)));
    sheet.add("gerentarenziliao_biaoti.png", title("玩家资料", 38));
    // The layouts show it at twice its size, a little larger than the other panels' close buttons.
    sheet.addButton("gerentarenziliao_guanbi.png", roundButton(36, icon(Icon::Close, 17, kWhite), kRed));
    sheet.addButton("gerentarenziliao_anniu1.png", likeButton());
    sheet.addButton("gerentarenziliao_anniu2.png", actionButton(kOrange, "送礼物"));
    sheet.addButton("gerentarenziliao_anniu3.png", actionButton(kBlue, "详细资料"));
    sheet.addButton("gerentarenziliao_anniu4.png", actionButton(kGreen, "加好友"));
    sheet.add("gerentarenziliao_anniu4_1.png", actionButton(kGreen, "切换账号"));
    sheet.addButton("gerentarenziliao_anniu4_2.png", actionButton(kGreen, "私聊"));
    sheet.addButton("gerentarenziliao_anniu4_3.png", actionButton(kGreen, "注册登录"));
    sheet.add("ingame_haoyou_anniu_qingtalikai.png", button(150, 54, kRed, "请TA离开"));

    sheet.add("gerentarenziliao_gerenxinxianniu1.png", tab(168, 54, "个人信息", false));
    sheet.add("gerentarenziliao_gerenxinxianniu2.png", tab(168, 54, "个人信息", true));
    sheet.add("gerentarenziliao_shenqinghaoyouanniu1.png", tab(168, 54, "我的道具", false));
    sheet.add("gerentarenziliao_shenqinghaoyouanniu2.png", tab(168, 54, "我的道具", true));
    sheet.add("wodedaoju_mianban.png", bagBoard());
    sheet.add("wodedaoju_xiaomianban.png", well(175, 160).put(glow(150, kBlue.light.alpha(0.28))));
}

ART_SHEET(BuyZan) {
    sheet.add("goumaizanqi_mianban.png", likePacksBoard());
    sheet.addButton("goumaizanqi_anniu.png", button(139, 62, kOrange));
    // File numbers start at 1 but the index at 0, so number 1 shows the first pack, 2000 coins.
    // The upper bound must not exceed the length of kLikePacks, or the lookup runs past its end.
    sheet.addSeries("goumaizanqi_anniu%d.png", 1, 6, [](Frame frame) {
        const LikePack& pack = kLikePacks[frame.index];
        const Picture price =
            row({pack.inDiamonds ? diamond(28) : coin(26), caption(pack.price, 25, kBrown)}, 4);
        return Picture(130, 56).put(price, 65, 31);
    });
}

}  // namespace art
