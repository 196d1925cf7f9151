// The shop's VIP page.

#include <array>

#include "kit/Kit.h"

namespace art {
namespace {

// Draws the VIP page as a fixed board plus the separate pieces that go with it: the bar's fill and
// marks, level markers, titles, crests, privilege icons and their explanations. The level count
// sizes the per-level tables and sets the range of the level series. The board, the fill and the
// marks share the bar's measurements, so those must change together for the pieces to line up.
// Frames carry both a zero-based index, used for the tables, and the number in the file name, used
// where a level itself is drawn.
constexpr int kLevels = 8;
using ByLevel = std::array<const char*, kLevels>;

// Entry 0 belongs to VIP1. The amounts rise unevenly while the bar's steps are equal, so a
// position on the bar is not proportional to the yuan paid: 10 to 100 takes as much room as 5000
// to 10000.
constexpr ByLevel kYuanNeeded = {"10", "100", "300", "500", "1000", "2000", "5000", "10000"};
// The line break inside each title sets its two characters one above the other.
constexpr ByLevel kTitles = {"青\n铜", "白\n银", "黄\n金", "白\n金", "翡\n翠", "钻\n石", "皇\n冠", "至\n尊"};

/// The bar is one equal step to each level.
constexpr double kBarLeft = 174, kBarBottom = 464, kBarStep = 86, kBarHeight = 22;

// The symbol is always needed, while the name may be null; privilegeIcon then shows the disc
// disabled, and the entry can leave out its tone.
struct Privilege {
    const char* symbol;
    const char* name;  ///< null for one that is still to come
    Tone tone = kNavy;
};

// The position fixes the file number: entry 0 becomes vip_tubiao_01 and vip_gongneng_shuoming_01.
// The level tables are named by the same numbers, so moving an entry would part it from its table.
// Sixteen entries match both series.
constexpr Privilege kPrivileges[] = {
    {"👑", "尊贵图标", kPurple},
    {"💰", "每日金币", kRed},
    {"🚀", "经验加成", kBlue},
    {"📈", "经验上限", kGreen},
    {"💎", "充值返利", kPurple},
    {"💣", "免费道具", kOrange},
    {"👢", "踢人特权", kBlue},
    {"🤝", "好友上限", kGreen},
    {"🎧", "专属客服", kOrange},
    {"📝", "修改资料", kPink},
    {"🎨", nullptr},
    {"🏰", nullptr},
    {"🎂", nullptr},
    {"🎲", nullptr},
    {"🎆", nullptr},
    {"🔮", nullptr},
};

Picture board() {
    // The panel is 3 points taller than the picture and centred at 262.5, so it ends flush at the
    // top and its lowest 3 points fall outside. The track is 6 larger than the fill both ways, a
    // rim of 3 points around it.
    Picture page = Picture(948, 528)
                       .put(panel(948, 531), 474, 262.5)
                       .put(glow(190, kYellow.alpha(0.3)), 90, 446)
                       .put(well(154, 358), 84, 181)
                       .put(progressTrack(kLevels * kBarStep + 6, kBarHeight + 6), kBarLeft + 4 * kBarStep,
                            kBarBottom + kBarHeight / 2);
    // Level 1 stands one step in, at x 260, and level 8 at 862, exactly where the full bar ends.
    // The tables start at 0, hence level - 1.
    for (int level = 1; level <= kLevels; ++level) {
        const double x = kBarLeft + level * kBarStep;
        page = page.put(label("VIP" + std::to_string(level), 16, kCream), x, 448)
                   .put(label(std::string(kYuanNeeded[level - 1]) + "元", 15), x, 428);
    }
    return page.put(label("累计充值", 15), 196, 428)
        .put(row({divider(240), title("VIP专属特权", 28), divider(240)}, 16), 553, 385);
}

/// Starts at the first level's mark.
Picture scaleMarks() {
    // Seven marks stand for levels 1 to 7, at x 0 to 516. Level 8 needs none, as the bar ends
    // there, though the picture's 602 points reach that far.
    Picture marks((kLevels - 1) * kBarStep, kBarHeight);
    for (int i = 0; i < kLevels - 1; ++i) {
        marks = marks.fill(rect(i * kBarStep, 0, 2, kBarHeight), kCream.alpha(0.7));
    }
    return marks;
}

/// Its point is 10 points from the left.
Picture marker(int level) {
    // Level 0 is navy and the higher ones wine red. The words sit at y 24, above the middle at 18,
    // because the bubble's point takes up the bottom.
    return bubble(74, 36, Side::Bottom, 0.3, level > 0 ? kWine : kNavy)
        .put(label("VIP" + std::to_string(level), 16, kCream), 37, 24);
}

// Takes levels 1 to 8. Two neighbouring levels share a colour: 1 and 2 are green, 7 and 8 red;
// level 9 would read past the tones.
Picture crest(int level) {
    constexpr Tone kTones[] = {kGreen, kBlue, kPurple, kRed};
    const Tone tone = kTones[(level - 1) / 2];
    Picture wing(130, 100);
    // Integer division adds a feather at every odd level: 3 for levels 1 and 2, 4 for 3 and 4, up
    // to 6 for 7 and 8. Each further feather sits lower and is turned 15 degrees more.
    for (int i = 0; i < 2 + (level + 1) / 2; ++i) {
        const Picture feather =
            Picture(50, 14).fill(ellipse(25, 7, 25, 6), kGilt).stroke(ellipse(25, 7, 24, 6), kBrown, 0.8);
        wing = wing.put(feather.rotated(38 - 15 * i), 27 + 2 * i, 58 - 8 * i);
    }
    // The outline is symmetrical about x 65, the middle of the 130 wide picture: matching x
    // values, such as 36 and 94, add up to 130.
    const Path shield = Path()
                            .moveTo({36, 72})
                            .lineTo({94, 72})
                            .curveTo({98, 34}, {86, 14}, {65, 3})
                            .curveTo({44, 14}, {32, 34}, {36, 72})
                            .close();
    // The wing fills the left side, and its mirror image gives the right one. The shield comes
    // afterwards to cover the feathers' inner ends.
    return wing.put(wing.mirrored())
        .fill(shield, tone)
        .stroke(shield, kGilt, 3.5)
        .put(glyph("👑", 36), 65, 81)
        .put(title("V" + std::to_string(level), 32), 65, 42);
}

Picture privilegeIcon(const Privilege& privilege) {
    const Picture symbol = glyph(privilege.symbol, 48);
    // Only the chosen branch below is evaluated, so a null name is never passed to label.
    const bool ready = privilege.name != nullptr;
    const Picture disc = roundButton(70, symbol, privilege.tone);
    return rowPlate(114, 104)
        .put(ready ? disc : disabled(disc), 57, 64)
        .put(ready ? label(privilege.name, 18, kCream) : label("敬请期待", 18, kMist.alpha(0.7)), 57, 17);
}

/// What a privilege is worth at each level, in two rows of four. It is centred on the low edge of the
/// explanation's right part, so it must be low enough to stay inside the box.
Picture levelTable(const ByLevel& values) {
    // Cells of 94 by 26 stand 98 apart across and 28 down. VIP6, at i = 5, is second in the lower
    // row, at x 147. A list with fewer than eight values would compile but leave null pointers at
    // the end.
    Picture table(392, 56);
    for (int i = 0; i < kLevels; ++i) {
        const Picture cell = well(94, 26, 8)
                                 .putLeft(label("VIP" + std::to_string(i + 1), 14), 7, 13)
                                 .putRight(label(values[i], 17, kYellow).within(50, 24), 88, 13);
        table = table.put(cell, 49 + 98 * (i % 4), i < 4 ? 42 : 14);
    }
    return table;
}

/// The large explanation: the privilege on the left, its table along the foot of the right part.
Picture largeExplanation() {
    // The words sit at y 104, above the middle at 75, which leaves the foot free for a level
    // table.
    return panel(604, 150, 14, kWine).put(label("VIP等级越高，特权越多", 20, kCream), 390, 104);
}

}  // namespace

ART_SHEET(VipLayer) {
    sheet.add("vip_mianban.jpg", board());
    // Jin yan: experience; ke du: scale marks.
    sheet.add("vip_jinyan.png", progressFill(kLevels * kBarStep, kBarHeight));
    sheet.add("vip_jinyan_kedu.png", scaleMarks());
    // Nine pictures, 0 to 8: there is a marker for level 0, whereas the title and crest series
    // begin at 1.
    sheet.addSeries("vip_jinyan_vip%d.png", 0, kLevels, [](Frame level) { return marker(level.number); });

    // Cheng hao: title; wei kai qi: not unlocked.
    sheet.add("vip_chenghao.jpg", Picture(160, 104).put(rowPlate(144, 82), 84, 45));
    sheet.addSeries("vip%d_chenghao.png", 1, kLevels, [](Frame level) {
        // Fitting limits the size of the characters, and framing then gives the titles one common
        // picture size of 32 by 54.
        return title(kTitles[level.index], 20).fitted(32, 54).framed(32, 54);
    });
    sheet.addSeries("vip%d_tubiao.png", 1, kLevels, [](Frame level) { return crest(level.number); });
    sheet.add("vip1_weikaiqi_tubiao.png", crest(1).greyed().darkened(0.2));
    sheet.add("vip_lingquvip.png", button(230, 76, kGreen, "领取VIP礼包"));
    sheet.add("vip_chengweivip.png", button(230, 76, kOrange, "成为VIP"));

    // Gong neng shuo ming: what a privilege does.
    sheet.addSeries("vip_tubiao_%02d.png", 1, 16,
                    [](Frame icon) { return privilegeIcon(kPrivileges[icon.index]); });
    sheet.addSeries("vip_gongneng_shuoming_%02d.png", 1, 16,
                    [](Frame icon) { return glyph(kPrivileges[icon.index].symbol, 60); });
    sheet.add("vip_gongneng_shuomingkuang1.png", largeExplanation());
    sheet.add("vip_gongneng_shuomingkuang2.png", panel(150, 130, 14, kWine));
    // The number is that of the privilege: 02 is the daily coins, 03 the experience bonus, 05 the
    // top-up rebate and 08 the friend limit, each with eight values from VIP1 to VIP8.
    sheet.add("vip_gongneng_shuoming_02_1.png",
              levelTable({"5000", "1万", "2万", "3万", "4万", "8万", "12万", "16万"}));
    sheet.add("vip_gongneng_shuoming_03_1.png",
              levelTable({"+1点", "+2点", "+3点", "+4点", "+5点", "+6点", "+7点", "+8点"}));
    sheet.add("vip_gongneng_shuoming_05_1.png",
              levelTable({"10%", "15%", "20%", "25%", "30%", "35%", "40%", "45%"}));
    sheet.add("vip_gongneng_shuoming_08_1.png",
              levelTable({"+15人", "+20人", "+25人", "+30人", "+35人", "+40人", "+45人", "+50人"}));
}

}  // namespace art
