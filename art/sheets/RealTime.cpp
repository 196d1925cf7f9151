// The side bet (shi shi cai): its panel, and its icon on the table. Also the table's task panel.

#include "kit/Kit.h"

namespace art {
namespace {

struct HandType {
    const char* name;
    std::pair<Suit, int> cards[3];
};

// handType takes its row by frame index, so the first row becomes shishicai_paixing1.png. The
// order therefore has to agree with the numbers the game asks for, and the series in RealTime has
// to end at the last row.
constexpr HandType kHandTypes[] = {
    {"豹子", {{Suit::Spades, kAce}, {Suit::Hearts, kAce}, {Suit::Clubs, kAce}}},
    {"顺金", {{Suit::Hearts, kJack}, {Suit::Hearts, kQueen}, {Suit::Hearts, kKing}}},
    {"金花", {{Suit::Spades, 3}, {Suit::Spades, 8}, {Suit::Spades, kKing}}},
    {"顺子", {{Suit::Clubs, 5}, {Suit::Hearts, 6}, {Suit::Spades, 7}}},
    {"对子", {{Suit::Diamonds, 9}, {Suit::Spades, 9}, {Suit::Hearts, 4}}},
    {"散牌", {{Suit::Clubs, 2}, {Suit::Diamonds, 7}, {Suit::Spades, kJack}}},
};

/// Narrow enough that the count badge at its upper right corner stays off the next button.
Picture handType(Frame frame) {
    const HandType& type = kHandTypes[frame.index];
    Picture result(70, 76);
    // The middles fall at 16, 35 and 54, even about the middle of the 70. Later cards overlap
    // earlier ones, so the corner at the left of a card stays visible.
    for (int i = 0; i < 3; ++i) {
        const auto [suit, rank] = type.cards[i];
        result = result.put(card(suit, rank).scaled(0.42).shadowed(1, 0), 16 + 19 * i, 52);
    }
    return result.put(title(type.name, 26), 35, 14);
}

Picture drawBoard() {
    // The round rays are stretched to twice their width, which gives a flat oval that suits the
    // wide panel. They come first so that the wells and lettering cover them.
    Picture board = panel(800, 296, 12, kWine)
                        .put(rays(280, kYellow, 24).scaled(2, 1), 399, 148)
                        .put(well(776, 44), 400, 261)
                        .putLeft(label("本期开奖:", 24, kCream), 30, 261)
                        .put(well(196, 144), 116, 150)
                        .putLeft(label("本期注数", 18), 30, 194)
                        .putLeft(label("累积奖金", 18), 30, 134)
                        .put(well(346, 54), 358, 38)
                        .putRight(row({coin(30), title("奖池", 30)}, 6), 172, 38)
                        .put(glyph("🎲", 70).rotated(-16).shadowed(), 650, 168)
                        .put(coinPile(90, 60, 10), 722, 158)
                        .put(title("时时彩", 54), 680, 96)
                        .put(label("猜中牌型 赢取大奖", 20, kCream), 680, 40);
    // The wells stand at 280, 399 and 518, so the middle one sits on the centre of the rays. They
    // are 92 wide and 27 apart.
    for (int i = 0; i < 3; ++i) board = board.put(well(92, 120), 280 + 119 * i, 143);
    return board;
}

/// The foot is left free for the clock.
Picture tableIcon(Frame frame) {
    // One tilt for each of the four frames in JHScene; a longer series needs more entries here.
    constexpr double kTilt[] = {0, -24, 18, -8};
    constexpr Point kMiddle = {32, 48};
    const Picture die = glyph("🎲", 30).rotated(kTilt[frame.index]);
    // The button gets an empty 1 by 1 face, because the die is put on separately to tilt and hop
    // by itself. It stands at height 49 in the first and third frames and at 52 in the others.
    const Picture button = Picture(64, 76)
                               .put(roundButton(54, Picture(1, 1), kWine), kMiddle)
                               .put(die, kMiddle.x, kMiddle.y + 1 + (frame.index % 2) * 3);
    // The first frame is the icon at rest. In the others the sparkle moves round the button in
    // steps of 100, at angles -40, 60 and 160.
    return frame.index == 0 ? button : button.put(sparkle(20), polar(kMiddle, 17, frame.index * 100 - 140));
}

}  // namespace

ART_SHEET(RealTime) {
    sheet.add("shishicai.png", drawBoard());
    sheet.add("shishicai_zhujunhaoyun.png",
              cardBack().put(plate(56, 64, kWine, 8)).put(title("祝君\n好运", 22).within(52, 60)));
    sheet.addSeries("shishicai_%d.png", 0, 9, [](Frame frame) {
        return plate(34, 46, kNavy, 6).put(text(std::to_string(frame.number), 36, {.fill = kGilt}));
    });
    sheet.addButton("shishicai_yazhudibu.png", button(104, 112, kBlue));
    sheet.addSeries("shishicai_paixing%d.png", 1, 6, handType);
    // The outline is 104 by 112, the size of the bet button below which it is meant to frame, so
    // the two sizes must change together. The frames alternate yellow with a glow of 6 and white
    // with a glow of 9.
    sheet.addSeries("guang_%d.png", 1, 2, [](Frame frame) {
        const Color light = frame.index == 0 ? kYellow : kWhite;
        return Picture(150, 150)
            .stroke(box(75, 75, 104, 112, 16), light, 5)
            .glowing(kYellow, 6 + 3 * frame.index)
            .put(sparkles(140, 140, 6, frame.number));
    });
    // One progress value drives the burst, the coins and the sparkles, which keeps them in step.
    // The burst grows from 90 towards 240 and so stays inside the 280 picture.
    sheet.addSeries("shishibaozha_%d.png", 1, 9, [](Frame frame) {
        const double t = frame.progress;
        return Picture(280, 280)
            .put(burst(90 + 150 * t, kGilt).faded(1 - t))
            .put(scatter(280, coin(34), 16, t))
            .put(scatter(220, sparkle(30), 9, t));
    });
}

ART_SHEET(JHScene) {
    sheet.addSeries("shishicai_tubiao%d.png", 1, 4, tableIcon);
    // The panel is 190 high and centred at 105, so it fills the picture from 10 up to the top
    // edge.
    sheet.add("zhuomian_renwumianban.png", Picture(260, 200)
                                               .put(panel(260, 190), 130, 105)
                                               .put(well(232, 68), 132, 154)
                                               .put(well(232, 68), 132, 80)
                                               .put(title("每日任务", 20), 130, 31));
    sheet.add("renwu_tankuang_anniu_lingqu.png", button(92, 32, kGreen));
}

}  // namespace art
