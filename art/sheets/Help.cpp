// The settings, help and about panels.

#include "kit/Kit.h"

namespace art {
namespace {

// Pages here place it at (480, 582), above their panels. The unnamed namespace keeps it apart from
// helpers called heading in other sheets.
Picture heading(const std::string& words) {
    return title(words, 54);
}

// Paints the rows without their switches, which are pictures of their own, shezhi_2.png and
// shezhi_3.png. The right part of each row is left free for them.
Picture settingsPage() {
    const struct {
        Picture emblem;
        const char* name;
        double switchBottom;
    } kRows[] = {{glyph("🔊", 44), "游戏音效", 420},
                 {glyph("🎵", 44).tinted(kGilt), "背景音乐", 330},
                 {glyph("📳", 44), "震动提示", 240},
                 {glyph("🔔", 44), "消息提醒", 150},
                 {glyph("🖼️", 44), "图片下载", 50}};

    Picture page = backdrop().put(panel(540, 500, 18), 480, 268).put(heading("设 置"), 480, 582);
    for (const auto& item : kRows) {
        // switchBottom is the lower edge of a switch 56 high, so half of that, 28, gives the row's
        // middle: 420 becomes 448. If the toggles change height, this must follow.
        const double y = item.switchBottom + 28;
        page = page.put(rowPlate(480, 78), 480, y)
                   .put(item.emblem, 294, y)
                   .putLeft(label(item.name, 30, kWhite), 338, y);
    }
    return page;
}

// The detail starts at 290 whatever the name's length. From 110 that leaves 180, room for about
// five Chinese characters at size 32.
Picture helpEntry(const Picture& emblem, const std::string& name, const std::string& detail) {
    return rowPlate(900, 84)
        .put(emblem, 60, 42)
        .putLeft(label(name, 32, kWhite), 110, 42)
        .putLeft(label(detail, 22), 290, 40)
        .put(icon(Icon::Right, 34), 856, 42);
}

/// The heading above the three entries, and the order of the hands below them.
Picture helpFrame() {
    using enum Suit;
    // Strongest hand first, as the arrows between them read. The cards must really make the hand
    // they stand for: the flush 4, 9, king shares a suit but is no run, and the run 7, 8, 9 mixes
    // suits.
    const struct {
        const char* name;
        std::vector<Picture> cards;
    } kHands[] = {
        {"豹子", {card(Spades, kAce), card(Hearts, kAce), card(Clubs, kAce)}},
        {"同花顺", {card(Hearts, kQueen), card(Hearts, kKing), card(Hearts, kAce)}},
        {"金花", {card(Spades, 4), card(Spades, 9), card(Spades, kKing)}},
        {"顺子", {card(Clubs, 7), card(Diamonds, 8), card(Spades, 9)}},
        {"对子", {card(Hearts, kJack), card(Clubs, kJack), card(Diamonds, 5)}},
        {"散牌", {card(Diamonds, 3), card(Clubs, 8), card(Hearts, kKing)}},
    };
    // Starts from an empty picture, not from the backdrop, so it is transparent between its parts
    // and can lie over a page.
    Picture frame = Picture(960, 640).put(heading("帮 助"), 480, 582);
    double x = 105;
    for (const auto& hand : kHands) {
        frame = frame.put(row(hand.cards, -46).scaled(0.85), x, 146).put(label(hand.name, 26, kCream), x, 70);
        // The hands stand at 105, 255 and so on to 855, with an arrow halfway to the next. The
        // test leaves out the arrow after the last; a seventh hand would fall outside the width of
        // 960.
        if (x < 800) frame = frame.put(icon(Icon::Right, 22, kGold), x + 75, 146);
        x += 150;
    }
    return frame;
}

// Leaves the panel empty and has no heading, so that it can serve both as a bare page and as the
// ground of the contact page.
Picture sheetOfText() {
    return backdrop().put(panel(936, 506, 16), 480, 271);
}

Picture aboutPage() {
    const Picture aces = fan({card(Suit::Clubs, kAce), card(Suit::Hearts, kAce), card(Suit::Spades, kAce)});
    // Painted from back to front: the rays must come before the heading and the cards. The panel
    // spans y 40 to 330, and its texts go down from 260 to 80. The long notice is two literals
    // that the compiler joins, so its only line break is the \n.
    return backdrop()
        .put(rays(1000, Color(0x8fc4ff, 0.18), 20), 480, 440)
        .put(heading("关于我们"), 480, 582)
        .put(row({aces.fitted(200, 200), title("炸金花", 96)}, 24), 480, 440)
        .put(panel(760, 290, 18), 480, 185)
        .put(text("五人一桌，三张定输赢\n斗智斗勇，广交牌友", 32, {.fill = kCream}), 480, 260)
        .put(divider(640), 480, 196)
        .put(text("抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n适度游戏益脑，沉迷游戏伤身。合理"
                  "安排时间，享受健康生活。",
                  22, {.fill = kMist, .font = Font::Regular}),
             480, 146)
        .put(label("本游戏仅供娱乐，金币不能兑换现金", 22, kGold), 480, 80);
}

}  // namespace

ART_SHEET(GameSet) {
    sheet.add("shezhi_1.png", settingsPage());
    sheet.add("shezhi_2.png", toggle(150, 56, true));
    sheet.add("shezhi_3.png", toggle(150, 56, false));
}

ART_SHEET(GameHelp) {
    sheet.add("bangzhu_1.png", sheetOfText());
    sheet.add("bangzhu_2.png", helpFrame());
    sheet.add("bangzhu_3.png", helpEntry(glyph("🎧", 52).tinted(kGilt), "联系客服", "客服电话与意见反馈"));
    sheet.add("bangzhu_4.png", helpEntry(glyph("📖", 52), "游戏规则", "牌型、大小与名词解释"));
    sheet.add("bangzhu_5.png", helpEntry(glyph("📜", 52), "用户协议", "账号、虚拟物品与行为规范"));

    // The plate holds just the caption at its left, and the panel below the feedback line stays
    // empty.
    sheet.add(
        "lianxikefu_1.png",
        sheetOfText()
            .put(heading("联系客服"), 480, 582)
            .put(rowPlate(760, 92), 480, 450)
            .put(glyph("☎️", 52), 156, 450)
            .putLeft(label("客服电话", 30, kWhite), 208, 450)
            .putLeft(row({label("意见反馈", 28, kCream), label("欢迎告诉我们您的想法", 22)}, 18), 102, 346));
    const Picture send = button(210, 72, kGreen, "提交意见");
    sheet.add("yijianfakui_1.png", send);
    sheet.add("yijianfakui_1a.png", pressed(send));
}

ART_SHEET(GameAbout) {
    sheet.add("guanyuwomen.jpg", aboutPage());
    sheet.addButton("guanyuwomen_guanbi.png", roundButton(68, icon(Icon::Close, 40), kRed));
}

}  // namespace art
