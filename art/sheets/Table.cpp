// The card table: its felt, its seats and its buttons.

#include <array>

#include "kit/Kit.h"

namespace art {
namespace {

/// A caption in a dark pill; the game writes the value beside it.
Picture figureWell(double width, const std::string& words) {
    // Draws the still pictures of the card table for the JHScene sheet: the table itself, the hand
    // chart, and what belongs to the seats, the buttons and the chips. The larger pictures come
    // from functions that return one, while addSeats, addButtons and addChips write groups of
    // files straight into the sheet they are given. Pictures that replace or cover one another,
    // such as the tick box's two states or the level bar and its track, are built to equal sizes
    // so that they line up.
    return well(width, 34, 17).putLeft(label(words, 20), 15, 17);
}

// Builds the table from the bottom layer up: shadow, wooden rim, felt, weave, inner shadow, lines
// and emblem, then the foot of the screen and the wells for the stakes. The order matters, since
// each layer covers part of those before it.
Picture tableTop() {
    // The corner radius stays half the height at any inset, so the ends remain round: an inset of
    // 28 gives 816 by 394 with radius 197. A negative inset enlarges the shape, and drop moves it
    // down.
    const auto oval = [](double inset, double drop = 0) {
        return rect(44 + inset, 84 + inset - drop, 872 - 2 * inset, 450 - 2 * inset, 225 - inset);
    };
    Picture weave(960, 640);
    // Each line runs 640 across and 640 up. Starting at -640 includes the slanting lines that
    // enter through the left edge, without which a corner would stay bare. Adding 0.0 makes x a
    // double, as braces do not allow a variable int to be narrowed to one.
    for (int x = -640; x < 960; x += 26) {
        weave = weave.stroke(line({{x + 0.0, 0}, {x + 640.0, 640}}), kBlack.alpha(0.05), 1)
                    .stroke(line({{x + 640.0, 0}, {x + 0.0, 640}}), kWhite.alpha(0.025), 1);
    }
    const Picture suits = row({suitMark(Suit::Spades, 24), suitMark(Suit::Hearts, 24),
                               suitMark(Suit::Clubs, 24), suitMark(Suit::Diamonds, 24)},
                              16);
    // The tint comes after the suits are joined to the words, so the red and black marks take the
    // same cream, faint enough to lie beneath the play.
    const Picture emblem =
        column({text("炸金花", 66, {.font = Font::Serif}), suits}, 2).tinted(kCream).faded(0.13);

    // The weave and the inner shadow are clipped to the felt's oval, inset 28, to keep them off
    // the wood. The shadow is blurred before it is clipped, otherwise its soft edge would spread
    // over the rim.
    Picture top =
        backdrop()
            .put(Picture(960, 640).fill(oval(-4, 12), kBlack.alpha(0.7)).blurred(12))
            .fill(oval(0, 7), kWood.dark.darker(0.35))
            .fill(oval(0), kWood)
            .stroke(oval(1), vertical({0xd79a5a, 0x5a2e12}), 2)
            .stroke(oval(10), kWhite.alpha(0.07), 7)
            .fill(oval(28), radial({kFelt.light, kFelt.light.mixed(kFelt.dark, 0.4), kFelt.dark}))
            .put(weave.clipped(oval(28)))
            .put(Picture(960, 640).stroke(oval(28), kBlack.alpha(0.6), 14).blurred(7).clipped(oval(28)))
            .stroke(oval(28), kGilt, 3)
            .stroke(oval(64), kCream.alpha(0.18), 2)
            .put(emblem, 480, 408);
    // Seven studs, with the fourth at x 480, the middle. The wood lies between y 506, where the
    // felt ends, and 534, so 520 is halfway across it.
    for (int x = 270; x <= 690; x += 70) top = top.fill(circle(x, 520, 3), kGilt);
    // The three wells stand above the table's upper edge at 534, with gaps of 10 points: 208 to
    // 378, 388 to 596 and 606 to 756.
    return top.fill(rect(0, 0, 960, 90), vertical({kInk.alpha(0), kInk.alpha(0.85)}))
        .putLeft(figureWell(170, "单注"), 208, 572)
        .putLeft(figureWell(208, "总注"), 388, 572)
        .putLeft(figureWell(150, "回合"), 606, 572);
}

Picture signal() {
    Picture bars(38, 26);
    // The bars are 6, 12, 18 and 24 high, 9 apart, and the last ends at x 36 and y 25, just inside
    // the picture.
    for (int i = 0; i < 4; ++i) bars = bars.fill(rect(2 + 9 * i, 1, 7, 6 + 6 * i, 1.5), kGreen);
    return bars;
}

/// The hand types, best first, with an example of each.
Picture handChart() {
    // Suits and ranks are matched by position: entry 0 of both makes the first card.
    struct Example {
        const char* name;
        std::array<Suit, 3> suits;
        std::array<int, 3> ranks;
    };
    using enum Suit;
    // From the top: three of a kind, straight flush, flush, straight, pair and high card. The rows
    // are drawn in this order, so it is also the ranking that players read.
    constexpr Example kExamples[] = {
        {"豹子", {Spades, Hearts, Clubs}, {kAce, kAce, kAce}},
        {"顺金", {Hearts, Hearts, Hearts}, {kJack, kQueen, kKing}},
        {"金花", {Spades, Spades, Spades}, {4, 9, kKing}},
        {"顺子", {Clubs, Diamonds, Spades}, {7, 8, 9}},
        {"对子", {Diamonds, Clubs, Hearts}, {10, 10, 5}},
        {"散牌", {Clubs, Hearts, Spades}, {3, 8, kQueen}},
    };
    Picture chart = dialog(300, 484, "牌型大小", 54);
    // Rows are 66 high and 69 apart, which puts the last centre at 47 and its lower edge at 14. A
    // seventh row would fall off the dialog.
    double y = 392;
    for (const Example& example : kExamples) {
        chart = chart.put(rowPlate(272, 66), 150, y).put(title(example.name, 28), 62, y);
        for (int i = 0; i < 3; ++i) {
            chart = chart.put(card(example.suits[i], example.ranks[i]).scaled(0.57), 146 + 50 * i, y);
        }
        y -= 69;
    }
    return chart;
}

/// It stands above the cards, so the pill is in the upper part of the picture.
Picture seatMark(Tone tone, const std::string& words) {
    // The pill is 29 high around y 30, so about 15 points stay empty below it.
    return Picture(88, 46).put(badge(86, 29, tone, words), 44, 30);
}

// The words are centred at 35, not at the middle of 29, because the bubble's point takes the lower
// part.
Picture risingWord(Tone tone, const std::string& words) {
    return bubble(104, 58, Side::Bottom, 0.5, tone).put(caption(words, 27), 52, 35);
}

void addSeats(Sheet& sheet) {
    // The panel is centred at 97, so it touches the top of the picture and leaves 6 points free at
    // the bottom.
    sheet.add(
        "gerenxinxi_diban.png",
        Picture(120, 188).put(panel(120, 182, 10), 60, 97).fill(box(60, 94, 104, 104, 3), kGold.alpha(0.7)));
    // The 7 point line runs along a 106 point box, so its outer edge measures 113 and just fits
    // the 114 point picture.
    sheet.add("gerenxinxi_daojishi.png",
              Picture(114, 114).stroke(box(57, 57, 106, 106, 6), vertical({0xd6ff5a, 0x2fe36a}), 7));
    sheet.add("bet_bg.png", Picture(124, 28)
                                .fill(rect(4, 1, 116, 26, 13), kBlack.alpha(0.5))
                                .stroke(rect(4, 1, 116, 26, 13), kCream.alpha(0.22), 1)
                                .put(coin(24), 15, 14));
    sheet.add("zhuomian_liwu_anniu.png", roundButton(38, glyph("🎁", 40), kWine));
    sheet.add("zhuang.png", Picture(44, 44)
                                .put(coin(40).fill(circle(20, 20, 15), kGilt).shadowed(2, 1))
                                .put(text("庄", 23, {.fill = 0x9c1414})));

    sheet.add("wanjiakanpai.png", seatMark(kBlue, "已看牌"));
    sheet.add("wanjiaqipai.png", seatMark(kGrey, "已弃牌"));
    sheet.add("wanjiashibai.png", seatMark(kRed, "比牌输"));
    sheet.add("wanjiazhunbei.png",
              row({icon(Icon::Check, 30, 0x9dff8a), title("准备", 34)}, 2).framed(120, 54));
    sheet.add("huakuang_kanpai.png", risingWord(kBlue, "看牌"));
    sheet.add("huakuang_qipai.png", risingWord(kRed, "弃牌"));
    sheet.add("huakuang_jiazhu.png", risingWord(kOrange, "加注"));
    sheet.add("huakuang_genzhu.png", risingWord(kGreen, "跟注"));

    // Shown two and a half times as large.
    const Path arrow = polygon({{20, 4}, {35, 21}, {26, 21}, {26, 36}, {14, 36}, {14, 21}, {5, 21}});
    // The outline is drawn first and the fill covers its inner half, which leaves a brown edge of
    // 1.5 points outside the arrow.
    sheet.add("zhixiang.png",
              Picture(40, 40).stroke(arrow, kBrown, 3).fill(arrow, vertical({kCream, 0xffa514})));
}

void addButtons(Sheet& sheet) {
    constexpr double kWidth = 156, kHeight = 56;
    // This one starts off the screen's left edge.
    sheet.addButton("qipaianniu.png",
                    Picture(140, kHeight).putLeft(button(128, kHeight, kRed, "弃牌"), 10, 28));
    sheet.addButton("kanpaianniu.png", button(kWidth, kHeight, kBlue, "看牌"));
    sheet.addButton("bipaianniu.png", button(kWidth, kHeight, kBlue, "比牌"));
    sheet.addButton("jiazhuanniu.png", button(kWidth, kHeight, kOrange, "加注"));
    sheet.addButton("genzhuanniu.png", button(kWidth, kHeight, kGreen, "跟注"));
    // The button is made without words and its caption set at x 97, right of the middle at 78,
    // which leaves room on the left for the separate tick box.
    sheet.addButton(
        "gendaodianniu.png",
        button(kWidth, kHeight, kGreen).put(caption("跟到底", 26, kGreen.dark.darker(0.4)), 97, 30));
    // The ticked and empty states start from this one picture, so the box stays put when they are
    // exchanged.
    const Picture tickBox = Picture(28, 32)
                                .fill(box(14, 18, 22, 22, 5), kBlack.alpha(0.45))
                                .stroke(box(14, 18, 22, 22, 5), kWhite.alpha(0.55), 1.5);
    sheet.add("gendaodi_bugouxuan.png", tickBox);
    sheet.add("gendaodi_gouxuan.png", tickBox.put(icon(Icon::Check, 26, kYellow), 15, 19));
    sheet.addButton("quanya.png", button(116, kHeight, kPurple, "全押"));
    sheet.addButton("liangpai.png", button(116, kHeight, kOrange, "亮牌"));
    sheet.add("zhunbei.png", button(190, 72, kOrange, "准 备"));

    sheet.addButton("caidan_anniu_2.png", roundButton(64, icon(Icon::Back, 40)));
    sheet.addButton("caidan_anniu_3.png", roundButton(64, icon(Icon::Swap, 40)));
    sheet.addButton("btn_buy_chips_norm.png", roundButton(64, glyph("💰", 44)).framed(72, 84));
    sheet.add("btn_chat_norm.png", roundButton(54, glyph("💬", 36)));
    sheet.add("paixing_norm.png",
              roundButton(60, fan({card(Suit::Hearts, kKing), card(Suit::Spades, kAce)}, 22)));
    sheet.add("renwu.png", roundButton(52, glyph("📋", 36)));
    sheet.add("renwu_kaiqi.png", roundButton(52, glyph("📋", 36), kOrange).put(sparkle(20), 41, 41));
}

// Writes chips for five rooms with five values each. The room's name and the value's place,
// counted from 1, make the file name, so changing either renames pictures.
void addChips(Sheet& sheet) {
    struct Room {
        const char* name;
        std::array<const char*, 5> values;
    };
    constexpr Room kRooms[] = {
        {"xinshou", {"100", "300", "500", "800", "1000"}},
        {"chuji", {"500", "1000", "1500", "2000", "3000"}},
        {"zhongji", {"1000", "2000", "3000", "5000", "8000"}},
        {"gaoji", {"5000", "1万", "1.5万", "2万", "3万"}},
        {"fuhao", {"2万", "4万", "6万", "8万", "10万"}},
    };
    // The colour goes with the place and not the amount: the third chip is red in every room,
    // whether it says 500 or 6万.
    constexpr Tone kTones[] = {kGreen, kBlue, kRed, kPurple, kOrange};
    for (const Room& room : kRooms) {
        const std::string name = room.name;
        for (int i = 0; i < 5; ++i) {
            const std::string file = name + std::to_string(i + 1) + ".png";
            // The lowest value gets no large chip, so the large files run from 2 to 5, for example
            // dachouma_xinshou2.png.
            if (i > 0) sheet.add("dachouma_" + file, chip(104, kTones[i], room.values[i]));
            // The room chuji gets no small chips. Since name is a std::string, this compares the
            // text and not two pointers.
            if (name != "chuji") sheet.add("xiaochouma_" + file, chip(52, kTones[i], room.values[i]));
        }
    }
    // The chips lie at x 200 to 800, so their middle is 500.
    Picture tray = Picture(1000, 188).put(panel(800, 132, 24));
    // Four wells, as many as a room has large chips; a chip of 104 leaves a rim of 6 points in a
    // well of 116.
    for (int x = 200; x <= 800; x += 200) tray = tray.put(well(116, 116, 58), x, 95);
    sheet.add("jiazhu_mianban.png", tray);
}

}  // namespace

// TableEffects.cpp has a block with the same sheet name, which adds the moving pictures under
// other file names.
ART_SHEET(JHScene) {
    sheet.add("zhuomian_bj.jpg", tableTop());
    sheet.add("xinhao.png", signal());
    sheet.add("paixing.png", handChart());
    sheet.add("dengji_jindutiao_di.png", progressTrack(952, 16));
    // The fill is 4 points smaller than the track both ways and is framed to the track's size, so
    // the two can lie at the same position with a rim of 2 points.
    sheet.add("dengji_jindutiao.png", progressFill(948, 12, {0xb8640f, 0x8a3f05}).framed(952, 16));
    addSeats(sheet);
    addButtons(sheet);
    addChips(sheet);
}

}  // namespace art
