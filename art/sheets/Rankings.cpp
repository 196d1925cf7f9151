// The cards that lead to the rankings, and the lists.

#include "kit/Kit.h"

namespace art {
namespace {

// badge and medal are file names, and the %d in medal is filled with the rank by addSeries.
// subject is the short word that gets "PK" behind it on the badge; name and summary become
// pictures of their own.
struct Ranking {
    const char* badge;
    const char* medal;
    const char* subject;
    const char* name;
    const char* summary;
    Tone tone;
};

// The order decides the numbers in the file names, from 1 for the first row, and emblem chooses
// its picture by the same position. Moving a row means changing emblem as well.
constexpr Ranking kRankings[] = {
    {"jinbiPK.png", "paihangbang_mingci_NO.%d.png", "金币", "金币榜", "谁的金币最多", kOrange},
    {"dengjiPK.png", "paihangbang_dengji_NO.%d.png", "等级", "等级榜", "谁的等级最高", kGreen},
    {"liwuPK.png", "paihangbang_meilimingci_NO.%d.png", "礼物", "礼物榜", "谁的礼物最贵重", kPink},
    {"chongzhiPK.png", "paihangbang_chongzhi_NO.%d.png", "充值", "充值榜", "谁的出手最阔绰", kBlue},
    {"huoliPK.png", "paihangbang_huoli_NO.%d.png", "获利", "赢金榜", "谁赢的金币最多", kRed},
};

// Expects a position in kRankings. The cup serves the fifth row and anything beyond, so a sixth
// ranking would repeat it until it gets a case of its own.
Picture emblem(int index, double size) {
    switch (index) {
        case 0: return coinPile(size * 1.1, size, 10);
        case 1: return glyph("👑", size);
        case 2: return glyph("💝", size);
        case 3: return diamond(size);
        default: return glyph("🏆", size);
    }
}

Picture rankingCard(Tone tone) {
    return Picture(188, 400).put(panel(182, 384, 12, tone), 94, 196).put(divider(150), 94, 54);
}

/// Gold, silver or bronze, on a ribbon in the ranking's colour.
Picture medal(int rank, Tone ribbonTone) {
    constexpr Tone kMetals[] = {{0xffe98a, 0xdb9612}, {0xf4f7fa, 0x8e9bab}, {0xf3b887, 0x9c5220}};
    // Ranks count from 1, so 2 picks the second pair, silver. Anything outside 1 to 3 would read
    // beyond the array.
    const Tone metal = kMetals[rank - 1];
    return Picture(132, 80)
        .put(ribbon(128, 40, "", ribbonTone), 66, 36)
        .fill(star(66, 40, 38, 33, 16), metal)
        .stroke(circle(66, 40, 27), metal.dark.darker(0.25), 2)
        .put(text(std::to_string(rank), 40, {.outline = metal.dark.darker(0.5)}), 66, 40);
}

/// The icon stands well left of its value, so it keeps to the right of its picture.
Picture valueIcon(double width, const Picture& face) {
    return Picture(width, 44).putRight(face, width, 22);
}

}  // namespace

ART_SHEET(RankingLayer) {
    sheet.add("paihangbang_biaoti.png", title("排行榜", 50));
    sheet.add("paihangbang_weixuanzhong.png", rankingCard(kNavy));
    sheet.add("paihangbang_xuanzhong.png", rankingCard({0x2f7fd0, 0x123f78}));
    // Its middle is placed on the lower edge of the cards.
    sheet.add("paihangbang_gonggao.png", Picture(960, 260).put(well(944, 122), 480, 66));

    // std::ssize gives a signed count, which compares cleanly with the int. The 0 in the names
    // below is fixed text and not padding: a tenth ranking would become "010".
    for (int i = 0; i < std::ssize(kRankings); ++i) {
        const Ranking& ranking = kRankings[i];
        const std::string number = std::to_string(i + 1);
        sheet.add(
            "paihangbang_tuan_0" + number + ".png",
            rays(176, ranking.tone.light.alpha(0.7)).put(glow(170, ranking.tone.light)).put(emblem(i, 112)));
        sheet.add("paihangbang_0" + number + ".png", title(ranking.name, 40));
        sheet.add("paihangbang_shuoming" + number + ".png", label(ranking.summary, 20));
        // Off centre on purpose: a badge 130 wide at 85 covers 20 to 150, so the left 20 stay
        // empty.
        sheet.add(
            ranking.badge,
            Picture(150, 40).put(badge(130, 38, ranking.tone, std::string(ranking.subject) + "PK"), 85, 20));
    }
}

ART_SHEET(RankingList) {
    sheet.add("paihangbang_anniu01.png", plate(164, 60, kNavy));
    sheet.add("paihangbang_anniu01_down.png", plate(164, 60, {0xf0a032, 0xb85608}));
    sheet.add("mulu.png",
              Picture(960, 42).fill(kInk.alpha(0.6)).put(divider(960), 480, 41).put(divider(960), 480, 1));
    sheet.add("paihangbang_mianban2.png", rowPlate(928, 90, true));
    sheet.add("paihangbang_mianban3.png", rowPlate(928, 90));
    // Positions 1 and 2 of emblem, so the list shows the same crown and heart as the cards of
    // those rankings.
    sheet.add("tubiao_dengji.png", valueIcon(176, emblem(1, 40)));
    sheet.add("tubiao_meili.png", valueIcon(140, emblem(2, 40)));
    // Three medals per ranking; the metal shows the rank and the ribbon tells the rankings apart.
    for (const Ranking& ranking : kRankings) {
        sheet.addSeries(ranking.medal, 1, 3, [&](Frame frame) { return medal(frame.number, ranking.tone); });
    }
}

}  // namespace art
