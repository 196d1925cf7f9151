// The free-coins panel: welfare, online rewards, the redeem code, the treasure draw and sharing.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr double kCardWidth = 136, kCardHeight = 190;

/// The tabs stand on the well, at y 420.
Picture frame() {
    return dialog(880, 600, "", 104)
        .put(sparkles(560, 80, 12), 440, 548)
        .put(coinPile(130, 76, 10), 232, 542)
        .put(coinPile(130, 76, 10).mirrored(), 648, 542)
        .put(title("免费金币", 58), 440, 546)
        .put(well(852, 408), 440, 217);
}

/// The name and the reward are bright lettering and the description is dark, so the row is a card in two
/// colours: paper under the description, out to the card's edges.
/// The task's name lies on the dark upper part, its description on the light lower one; they meet halfway
/// between the two lines.
Picture taskRow() {
    const Path card = rect(5, 4, 656, 74, 10);
    return Picture(662, 80)
        .put(rowPlate(658, 76), 333, 41)
        .fill(rect(0, 0, 530, 45), kPaper)
        .fill(rect(530, 0, 132, 80), kWine)
        .fill(rect(529, 0, 2, 80), kGold.alpha(0.8))
        .clipped(card)
        .stroke(card, kGold.alpha(0.6), 1.2);
}

Picture codeField() {
    return Picture(640, 76)
        .fill(rect(380, 6, 258, 64, 12), kWine)
        .stroke(rect(380, 6, 258, 64, 12), kGold, 1.5)
        .put(entryField(410, 68), 205, 38)
        .put(glyph("🎁", 46), 456, 38)
        .put(title("兑奖码", 36), 556, 38);
}

Picture treasureCard(Tone tone, const Paint& edge, const Picture& face) {
    const Path outline = rect(4, 4, kCardWidth - 8, kCardHeight - 8, 12);
    return Picture(kCardWidth, kCardHeight)
        .fill(outline, tone)
        .put(face)
        .clipped(outline)
        .stroke(outline, edge, 3)
        .stroke(rect(11, 11, kCardWidth - 22, kCardHeight - 22, 7), kGold.alpha(0.5), 1);
}

void addDraw(Sheet& sheet) {
    const Picture beams = rays(240, kCream.alpha(0.35));
    sheet.add("choubao_beimian.png",
              treasureCard(kWine, kGilt, beams.put(chest(88), 120, 98).put(title("?", 56), 120, 166)));
    // These two are seen mirrored.
    sheet.add("choubao_zhengmian.png", treasureCard(kBlue, kMist, glow(150, kWhite.alpha(0.35))));
    sheet.add("choubao_xuanzhong.png",
              treasureCard({0xf09a28, 0xa8380a}, kGilt,
                           beams.put(glow(120, kCream)).fill(box(120, 70, 92, 28, 14), kBrown.alpha(0.6))));
    sheet.add("choubao_zuanshi.png", diamond(68));
    sheet.add("choubao_Qbi.png", roundButton(68, title("Q", 44), kOrange));
    sheet.add("choubao_huafei.png", roundButton(68, glyph("📱", 44), kGreen));
    sheet.addButton("choubao_shishouqianniu.png", button(240, 84, kOrange, "试试手气"));
}

}  // namespace

ART_SHEET(GetFreeCoinLayer) {
    sheet.add("mianfeijinbi_mianban.png", frame());
    const std::pair<std::string, const char*> tabs[] = {{"meirifuli", "每日福利"},
                                                        {"zaixianjiangli", "在线奖励"},
                                                        {"duihuanma", "兑换码"},
                                                        {"choubao", "抽宝"},
                                                        {"fenxiangyouli", "分享有礼"}};
    for (const auto& [name, words] : tabs) {
        sheet.add(name + "_anniu.png", tab(164, 60, words, false).framed(170, 60));
        sheet.add(name + "_anniu_down.png", tab(164, 60, words, true).framed(170, 60));
    }

    sheet.add("fenge_1.png", taskRow());
    sheet.add("fenge2.png",
              Picture(2, 396).fill(vertical({kGold.alpha(0), kGold.alpha(0.7), kGold.alpha(0)})));
    sheet.add("mianfeijinbi_tuan.png", coin(54).framed(58, 58).shadowed(2, 1));
    sheet.addButton("yijianlingqu_annniu.png", button(160, 72, kGreen, "一键领取"));
    // It is placed above the middle of its row.
    sheet.addButton("chengweivip.png", Picture(128, 68).put(button(116, 52, kOrange, "成为VIP"), 70, 26));
    sheet.addButton("jianglilingqu_anniu.png", button(136, 58, kGreen, "领取"));
    sheet.add("weikaishi_anniu.png", disabled(button(136, 58, kBlue, "未开始")));
    sheet.add(
        "yilingqu_anniu.png",
        row({icon(Icon::Check, 28, kGreen.light), label("已领取", 26, kGreen.light)}, 4).framed(136, 58));

    sheet.add("fenxiangyouli_biaoti.png", title("分享有礼 金币多多", 50));

    sheet.add("duihuanma_shurukuang.png", codeField());
    sheet.addButton("duihuan_anniu.png", button(220, 76, kGreen, "兑换"));
    sheet.add("duihuanma_tishi.png", label("留意游戏公告和活动获取兑奖码，每个兑奖码只能使用一次", 22));

    addDraw(sheet);

    // Stretched as nine-slices, so flat in the middle.
    sheet.add("fx1.png", plate(96, 96, kBlue, 14));
    sheet.add("fx2.png", pressed(plate(96, 96, kBlue, 14)));
    sheet.add("fx_qq.png", roundButton(58, glyph("💬", 36)));
    sheet.add("fx_kj.png", roundButton(58, glyph("⭐", 36)));
}

}  // namespace art
