// The shop's frame, its diamond packs and chests, and its dialogs.

#include "kit/Kit.h"

namespace art {
namespace {

// Draws the shop's pictures and registers them under their file names in two sheets, GameBuy and
// Shop_DaoJu. Helpers build whole pictures from kit pieces, and the sheet blocks call them
// directly or through addSeries, whose frame supplies a zero-based index into the price and chest
// tables. A picture is composed by chained calls that return a new one, so later calls lie on top
// and a result must be assigned to be kept. Coordinates are in points with y growing upwards,
// which is why titles have high y values and buttons low ones.
Picture frame() {
    Picture page = backdrop().put(rays(1400, Color(0x7fb8ff, 0.12), 20), 480, 400);
    page = page.fill(rect(0, 536, 960, 104), kNavy).fill(rect(0, 535, 960, 2), kGold);
    // The wells are 28 high and stand 30 apart, which leaves 2 points between them. They go down
    // before the coin and diamond, whose centres at x 122 lie over the wells' left ends.
    for (const double y : {604, 574}) page = page.putLeft(well(190, 28, 14), 108, y);
    return page.put(coin(26), 122, 604).put(diamond(26), 122, 574);
}

// Both states share one face, so the symbol and words keep their place when the tab is pressed.
// The face is 110 by 78 in a tab of 120 by 88, 5 points clear on each side.
void addTab(Sheet& sheet, const std::string& name, const Picture& symbol, const std::string& words) {
    const Picture face = menuIcon(110, 78, symbol, words);
    sheet.add(name + ".png", tab(120, 88, "", false).put(face));
    sheet.add(name + "_down.png", tab(120, 88, "", true).put(face));
}

/// A heap with `count` stones, up to ten.
Picture diamondHeap(int count) {
    // Offsets from the heap's base point, in the order in which stones are added. There are ten
    // places, so a larger count would read past the end.
    constexpr Point kPlaces[] = {{0, 0},  {-46, 8},  {46, 8},  {-24, 40}, {24, 40},
                                 {0, 70}, {-76, 26}, {76, 26}, {-52, 62}, {52, 62}};
    Picture heap(220, 170);
    // Counts down so that stone 0, the large one in the middle, is drawn last and lies in front.
    for (int i = count - 1; i >= 0; --i) {
        // The tilt follows the sideways offset: x 46 gives about 15 degrees, x -46 the same the
        // other way, and the middle stone stays upright.
        const Picture stone = diamond(i == 0 ? 92 : 70).rotated(kPlaces[i].x / 3).shadowed();
        // Larger heaps start lower to make room for the upper rows. The highest place is 70 up:
        // from 56 a stone of 70 ends near 161, inside the 170, while from 78 it would be cut off.
        heap = heap.put(stone, 110 + kPlaces[i].x, (count > 3 ? 56 : 78) + kPlaces[i].y);
    }
    return heap;
}

/// The game shows it at four fifths of its size. A yuan buys one diamond.
Picture diamondPack(int yuan, int stones, const std::string& sticker) {
    // One string serves as both the diamond count and the price, which holds only while a yuan
    // buys one diamond.
    const std::string amount = std::to_string(yuan);
    const Tone tone = yuan >= 300 ? Tone{0x6a44b8, 0x26134f} : Tone{0x2f73b8, 0x123558};
    const Picture card = panel(260, 324, 16, tone)
                             .put(rays(244, kWhite.alpha(0.45)), 130, 172)
                             .put(diamondHeap(stones), 130, 172)
                             .put(sparkles(220, 150, 3 + stones, yuan), 130, 176)
                             .put(title(amount + "钻石", 42).within(230, 60), 130, 284)
                             .put(button(216, 66, kOrange, caption(amount + "元", 36)), 130, 50);
    // The sticker goes on last, tilted over the top right corner; an empty one leaves the card as
    // it is.
    return sticker.empty() ? card : card.put(badge(78, 34, kRed, sticker).rotated(12), 208, 232);
}

// The amounts are finished display text, where 万 means ten thousand; diamonds is the price on the
// button.
struct Chest {
    const char* name;
    const char* coins;
    const char* diamonds;
    Tone tone;
};

// Ordered from cheapest to dearest, since chestCard makes the card richer as the index rises. The
// series of six cards below must match the number of rows.
constexpr Chest kChests[] = {
    {"木质宝箱", "8.6万", "8", kWood},
    {"青铜宝箱", "19.5万", "18", {0x58a58c, 0x1f5446}},
    {"白银宝箱", "75万", "68", {0xe4ebf3, 0x76849a}},
    {"黄金宝箱", "144万", "128", kOrange},
    {"紫晶宝箱", "378万", "328", kPurple},
    {"至尊宝箱", "768万", "648", kRed},
};

Picture chestCard(int index) {
    const Chest& box = kChests[index];
    return panel(264, 260, 14, {0x2f73b8, 0x123558})
        .put(rays(236, kCream.alpha(0.3 + 0.06 * index)), 132, 140)
        .put(chest(118 + 4 * index, box.tone, index >= 2).shadowed(), 132, 147)
        .put(sparkles(220, 110, 3 + 2 * index, index), 132, 150)
        .put(title(std::string(box.coins) + "金币", 32), 132, 228)
        .put(caption(box.name, 19), 132, 84)
        .put(button(190, 54, kGreen, row({diamond(30), caption(box.diamonds, 28)}, 8)), 132, 41);
}

// Three notes of 276 with two gaps of 12 make 852, which leaves 22 points on either side of the
// 896 wide dialog.
Picture description() {
    const auto note = [](const Picture& symbol, const std::string& heading, const std::string& detail) {
        return well(276, 118)
            .put(symbol.fitted(64, 64).shadowed(), 48, 59)
            .putLeft(label(heading, 24, kYellow), 92, 78)
            .putLeft(label(detail, 17), 92, 42);
    };
    return dialog(896, 212, "充值说明", 56)
        .put(row({note(diamond(64), "1元 = 1钻石", "可购买宝箱和道具"),
                  note(glyph("🎁", 64), "首充双倍", "首次充值钻石翻倍"),
                  note(glyph("👑", 64), "10元成为VIP", "充值额外返利10%起")},
                 12),
             448, 82);
}

// Both states use the same path and picture size, so one can replace the other without a shift.
Picture ratingStar(bool lit) {
    const Path shape = star(19, 18, 18, 8);
    return Picture(38, 38).fill(shape, lit ? kOrange : kNavy).stroke(shape, lit ? kCream : kMist, 1.4);
}

}  // namespace

ART_SHEET(GameBuy) {
    sheet.add("shangdian.jpg", frame());
    addTab(sheet, "shangdian_zuanshi", diamond(48), "钻石");
    addTab(sheet, "shangdian_baoxiang", chest(60), "宝箱");
    addTab(sheet, "shangdian_duihuan", voucher(70), "兑换");
    addTab(sheet, "shangdian_daoju", glyph("🃏", 48), "道具");
    addTab(sheet, "shangdian_vip", glyph("👑", 48), "VIP");

    sheet.addSeries("shangdian_zuanshi%d.png", 11, 18, [](Frame slot) {
        // Matched by position with kStones, which holds heap sizes and not amounts bought: 10 yuan
        // shows one stone, 1000 shows ten, the most diamondHeap can place. Slot 0, file number 11,
        // is the 30 yuan pack with the sticker.
        constexpr int kYuan[] = {30, 10, 50, 100, 20, 300, 500, 1000};
        constexpr int kStones[] = {3, 1, 5, 6, 2, 8, 9, 10};
        return diamondPack(kYuan[slot.index], kStones[slot.index], slot.index == 0 ? "热卖" : "");
    });
    sheet.addSeries("shangdian_wuping%d.png", 1, 6, [](Frame box) { return chestCard(box.index); });
    sheet.add("shangdian_zuanshi_chongzhi.png", description());

    sheet.addButton("shangdian_anniu_guanbi.png", roundButton(60, icon(Icon::Close, 28, kWhite), kRed));
    sheet.add("shangdian_chenggonggoumai.png", dialog(600, 400, "购买成功")
                                                   .put(label("请为本次购物打分", 20), 300, 304)
                                                   .put(well(430, 124), 300, 170));
    // Ping jia: rating; hao: good; cha: bad.
    sheet.add("shangdian_pingjia.png", rowPlate(933, 134).framed(933, 140));
    sheet.add("shangdian_pingjia_hao.png", ratingStar(true));
    sheet.add("shangdian_pingjia_cha.png", ratingStar(false));
}

ART_SHEET(Shop_DaoJu) {
    // Jia ge: price; zhang: the measure word for cards.
    const auto price = [](Tone tone, const Picture& currency, const std::string& amount) {
        // The callers below use green for prices in diamonds and orange for the one in coins.
        return button(168, 42, tone, row({currency, caption(amount, 24)}, 8));
    };
    sheet.add("jiagemianban.jpg", well(940, 42, 6).faded(0.55));
    sheet.add("jiage01.png", price(kGreen, diamond(26), "1"));
    sheet.add("jiage02.png", price(kGreen, diamond(26), "5"));
    sheet.add("jiage03.png", price(kGreen, diamond(26), "20"));
    sheet.add("jiage04.png", price(kOrange, coin(26), "2000"));
    // Framing brings the 62 by 34 badge to a 72 point square, the size given to the burst of the
    // next mark.
    sheet.add("1zhang.png", badge(62, 34, kBlue, "1张").framed(72, 72));
    sheet.add("6zhang.png", burst(72, kRed).put(caption("6张", 22)));
}

}  // namespace art
