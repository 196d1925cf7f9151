// The fruit machine: its cabinet, lamps, buttons, clock and chat panel.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "kit/Kit.h"

namespace art {
namespace {

struct Fruit {
    const char* glyph;
    int odds;
};

// The fruits and the ring of assets/README.md.
constexpr Fruit kFruits[] = {{"🍎", 2},  {"🍊", 4},  {"🍋", 6},  {"🍇", 8},
                             {"🍉", 12}, {"🔔", 20}, {"⭐", 30}, {"💎", 50}};
// One entry for each of the 24 cells, in the order of cellCentre. The values count the fruits from
// 1, so 6 in the fourth place means kFruits[5], the bell. The same numbers appear in the fruit_%d
// names.
constexpr int kRing[] = {1, 3, 2, 6, 1, 5, 4, 1, 2, 8, 1, 3, 7, 2, 1, 5, 4, 6, 1, 2, 3, 7, 4, 5};

constexpr Tone kLacquer = {0xf0323c, 0x9c0c24};
constexpr Tone kVelvet = {0x7a1030, 0x45061c};
constexpr Color kDisplay = 0x1c0410;
// Cells are 78 apart, so windows of 71 leave bars of 7 points between them.
constexpr double kWindow = 71;
constexpr double kFruitSize = 52;

Paint brass() {
    return diagonal({0xfff6cf, 0xf0b232, 0xfff0b0, 0xc98316, 0xffe08a});
}

// Walks the ring from the lower left corner: up for cells 0 to 6, right to 12, down to 18, then
// left.
Point cellCentre(int cell) {
    // Tells how many of a side's six steps the cell has covered: 0 before the side begins and 6
    // once it is passed. Cell 14 has finished sides 0 and 1 and taken 2 steps down, which gives x
    // 250 + 78 * 6 = 718 and y 40 + 78 * (6 - 2) = 352.
    const auto along = [cell](int side) { return std::clamp(cell - 6 * side, 0, 6); };
    return {250.0 + 78 * (along(1) - along(3)), 40.0 + 78 * (along(0) - along(2))};
}

Picture bulb(Color color) {
    // The glow is 24 points wide, so (12, 12) is its middle; the two sizes belong together.
    return glow(24, color).fill(circle(12, 12, 4.5), radial({kWhite, kWhite, color}));
}

/// A dark window for lit digits.
Picture display(double width, double height, double radius = 7) {
    const Path pane = rect(1, 1, width - 2, height - 2, radius);
    return Picture(width, height)
        .fill(pane, vertical({kBlack, kDisplay, 0x35091c}))
        .stroke(pane, kGold.alpha(0.8), 1.2);
}

/// The two counters beside a fruit's button.
Picture betCounters() {
    const Path card = rect(1, 1, 118, 131, 9);
    return Picture(120, 133)
        .fill(card, kVelvet)
        .stroke(card, brass(), 1.5)
        .put(label("我的押注(万)", 15, kCream), 60, 120)
        .put(display(116, 38), 60, 89)
        .put(label("总押注", 15, 0xffb9b0), 60, 54)
        .put(display(116, 34), 60, 25);
}

Picture topBar() {
    // Coin and diamond are put on after the displays because they overlap their left ends, which
    // begin at x 90.
    return Picture(960, 88)
        .fill(vertical({0x5b1a9c, 0x2c0a5c}))
        .fill(rect(0, 0, 960, 4), horizontal({0xc98316, 0xfff6cf, 0xf0b232, 0xfff6cf, 0xc98316}))
        .fill(box(44, 44, 81, 81, 4), brass())
        .put(display(152, 32, 15), 166, 64)
        .put(coin(28), 106, 64)
        .put(display(152, 32, 15), 166, 22)
        .put(diamond(26), 106, 22);
}

/// The glass inside the ring, under the prize lamps and the clock.
Picture showcase() {
    constexpr double kSide = 384;
    const Path pane = rect(0, 0, kSide, kSide, 14);
    // The 28-point stroke runs along the very edge and the clip removes its outer half, so a dark
    // band 14 points wide remains for the bulbs. It must therefore be stroked before the clip.
    Picture glass = Picture(kSide, kSide)
                        .fill(radial({0xffd45a, 0xff7a2e, 0xd81e5b}))
                        .put(rays(640, kWhite, 22).faded(0.55), 188, 150)
                        .put(sparkles(360, 360, 16, 3))
                        .put(coinPile(150, 84, 15), 80, 48)
                        .put(coinPile(150, 84, 15).mirrored(), 300, 48)
                        .put(glyph("🍉", 58).rotated(-14).shadowed(), 54, 116)
                        .put(glyph("🍒", 46).shadowed(), 52, 176)
                        .put(glyph("🍇", 58).rotated(12).shadowed(), 326, 116)
                        .put(glyph("🍋", 44).shadowed(), 328, 176)
                        .put(title("777", 38), 188, 36)
                        .stroke(pane, 0x6a0a20, 28)
                        .clipped(pane);
    constexpr int kBulbsPerSide = 16;
    for (int i = 0; i < kBulbsPerSide; ++i) {
        // The step is 370 / 16 = 23.125, and the last bulb stands at 353.875, one step short of
        // the corner. The next side starts with that corner, so no bulb is doubled.
        const double along = 7 + i * (kSide - 14) / kBulbsPerSide;
        // The colours alternate along each side. An even number of bulbs per side keeps this up
        // round the corners; an odd number would bring two yellow ones together.
        const Picture light = bulb(i % 2 ? Color(0x6ff0ff) : kYellow);
        glass = glass.put(light, along, 7)
                    .put(light, kSide - 7, along)
                    .put(light, kSide - along, kSide - 7)
                    .put(light, 7, kSide - along);
    }
    return glass;
}

/// The ring's windows are left open: the game puts the lamps behind them.
Picture cabinet() {
    // The brass square and the glass share the centre (484, 274), which is also the middle of the
    // ring. Moving the ring in cellCentre means moving both.
    Picture body = backdrop(960, 640, kLacquer)
                       .put(topBar(), 480, 596)
                       .fill(box(484, 274, 550, 550, 12), brass())
                       .put(showcase(), 484, 274);
    for (int place = 0; place < 4; ++place) {
        // The cards are 133 high and 137 apart, which leaves 4 points between them; the lowest is
        // centred at 77.5.
        const double y = 488.5 - 137 * place;
        body = body.put(betCounters(), 149, y).put(betCounters(), 817, y);
    }

    // The whole page with the window boxes added to it: the boxes act as holes, so clipping to
    // this path cuts the windows out of everything drawn so far.
    Path aroundWindows = rect(0, 0, 960, 640);
    for (int cell = 0; cell < 24; ++cell)
        aroundWindows.add(box(cellCentre(cell).x, cellCentre(cell).y, kWindow, kWindow, 10));
    body = body.clipped(aroundWindows);

    // This has to follow the clip, or the fruits would be cut away with the windows. The glass is
    // nearly clear, so that a lamp behind it shines through around the fruit.
    for (int cell = 0; cell < 24; ++cell) {
        const Point at = cellCentre(cell);
        const Path window = box(at.x, at.y, kWindow, kWindow, 10);
        body =
            body.fill(window, vertical({kWhite.alpha(0.34), kWhite.alpha(0.06), kWhite.alpha(0.14)}))
                .stroke(window, 0x7a4208, 1.5)
                .put(glyph(kFruits[kRing[cell] - 1].glyph, kFruitSize).framed(64, 64).shadowed(2, 1.5), at);
    }
    return body;
}

Picture selectionFrame() {
    // The frame is 75 wide, a little more than a window, and the square of 104 leaves room for the
    // glow. The white line is drawn after the glow, so it stays sharp.
    const Path edge = box(52, 52, 75, 75, 11);
    return Picture(104, 104).stroke(edge, 0xff1f3d, 7).glowing(0xff2a2a, 6).stroke(edge, kWhite, 2);
}

Picture fruitButton() {
    return button(84, 124, {0x62e07a, 0x12843c}).put(display(64, 26, 12), 42, 30);
}

/// It lies 10 points above its button's middle.
Picture fruitFace(const Fruit& fruit) {
    // The odds are printed at the height of the button's dark window. The button's middle is at
    // 62, the face's at 72 and its foot at 20, so the label at 11 comes to 31, beside the window's
    // centre at 30. A change to either layout must keep these in step.
    return Picture(80, 104)
        .fill(circle(40, 63, 34), radial({kWhite, kWhite, 0xffeeb8}))
        .put(glyph(fruit.glyph, kFruitSize), 40, 63)
        .put(label("×" + std::to_string(fruit.odds), 19, kYellow), 40, 11);
}

Picture prizeLamp(const Paint& glass) {
    // The brass disc is larger than the glass by 3.5 points, and that difference is the visible
    // rim.
    return Picture(78, 78)
        .fill(circle(39, 39, 38), brass())
        .fill(circle(39, 39, 34.5), glass)
        .fill(ellipse(39, 61, 19, 8), vertical({kWhite.alpha(0.5), kWhite.alpha(0.05)}));
}

/// Seven bars, named a to g from the top, clockwise, with the middle one last.
Picture barDigit(std::string_view lit) {
    constexpr Point kBars[] = {{27, 70}, {43, 54.5}, {43, 23.5}, {27, 8}, {11, 23.5}, {11, 54.5}, {27, 39}};
    // Lit and unlit bars are collected in separate pictures so that the glow at the end touches
    // only the lit ones.
    Picture on(54, 78);
    Picture off(54, 78);
    for (char name = 'a'; name <= 'g'; ++name) {
        const Point at = kBars[name - 'a'];
        // The bars at x 27, which are a, d and g, lie flat and the others stand upright. If the
        // digit is moved sideways, this number must move with kBars.
        const bool level = at.x == 27;
        const Path bar = box(at.x, at.y, level ? 26 : 8, level ? 8 : 26, 4);
        // A name missing from the string gives a dark bar, so an empty string yields a digit with
        // all seven bars off.
        if (lit.find(name) == std::string_view::npos) {
            off = off.fill(bar, 0x3c0c18);
        } else {
            on = on.fill(bar, Tone{0xfff27a, 0xffb020});
        }
    }
    return off.put(on.glowing(0xff5a1a, 3));
}

Picture clockCase() {
    return panel(176, 140, 16, kVelvet)
        .put(label("押注倒计时", 16, kCream), 88, 120)
        .put(display(136, 88, 10), 88, 64);
}

/// It keeps to the notch that the prize lamps leave above them.
Picture heading() {
    return Picture(340, 104)
        .put(ribbon(270, 48, "欢乐水果机", kPurple), 170, 72)
        .put(caption("点击水果押注 每注1万", 17, 0x6a0a20), 170, 41);
}

/// The list's window holds its 520 x 500 lines 10 points above the lower edge, and the entry row lies
/// above it.
Picture chatBoard() {
    return Picture(540, 574).put(panel(540, 574, 14, kVelvet), 270, 287).put(display(520, 500, 10), 270, 260);
}

}  // namespace

ART_SHEET(FruitMachine) {
    sheet.add("laohuji_bj.png", cabinet());
    // At 76 points it is 5 wider than a window, so its edges stay hidden when it lies centred
    // behind one.
    sheet.add("fangkuai_light.png", Picture(76, 76).fill(radial({kWhite, kWhite, 0xfff23a})));
    sheet.add("fangkuai_xuanzhong.png", selectionFrame());
    sheet.add("fangkuai.jpg", avatar(76, "🙂", kOrange));
    sheet.add("bangzhu.png", heading());
    sheet.add("yuan.png", prizeLamp(radial({0x5f34b0, 0x2c0a5c})));
    sheet.add("yuan_zhong.png",
              prizeLamp(radial({0xc40018, 0xe80c24, 0xff6a3a})).framed(112, 112).glowing(kWhite, 8));

    sheet.addButton("laohuji_tuichu.png", roundButton(74, icon(Icon::Close, 40), kRed));
    sheet.addButton("chouma_liaotianannui.png", roundButton(72, glyph("💬", 44), kBlue));
    sheet.addButton("chouma_goumaiannui.png", roundButton(72, glyph("💰", 44), kGreen));

    sheet.add("chouma_annui.png", fruitButton());
    sheet.add("chouma_annuidown.png", pressed(fruitButton()));
    sheet.addSeries("fruit_%d.png", 1, 8, [](Frame frame) { return fruitFace(kFruits[frame.index]); });
    sheet.add("zongyazhu_wan.png", text("万", 17, {.fill = kGilt, .outline = kBrown}));
    const auto betDigit = [](double width, double height) {
        // The inner lambda must copy width and height: they are parameters of betDigit and are
        // gone once it has returned, before the series draws its digits.
        return [=](Frame frame) {
            return digitStrip(width, height, {.fill = kGilt, .outline = kBrown},
                              std::to_string(frame.number));
        };
    };
    sheet.addSeries("benciyazhu_shuzi%d.png", 0, 9, betDigit(27, 37));
    sheet.addSeries("zongyazhu_shuzi%d.png", 0, 9, betDigit(22, 30));

    sheet.add("dumiao.png", clockCase());
    sheet.add("dumiao_wushuzi.png", barDigit(""));
    sheet.addSeries("dumiao_shuzi%d.png", 0, 9, [](Frame frame) {
        // The strings stand in the order of the digits. The series starts at 0, so frame.number is
        // the index itself: 2 takes "abdeg", which leaves c and f dark.
        constexpr const char* kLitBars[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                            "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
        return barDigit(kLitBars[frame.number]);
    });

    const Picture send = button(100, 54, kGreen, "发送");
    sheet.add("laohuji_liaotian_0.png", entryField(420, 50));
    sheet.add("laohuji_liaotian_1.png", send);
    sheet.add("laohuji_liaotian_2.png", pressed(send));
    sheet.add("laohuji_liaotian_3.png", chatBoard());
}

}  // namespace art
