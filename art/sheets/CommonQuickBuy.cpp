// The quick-buy panel (kuai su gou mai) of the table and the fruit machine.

#include "kit/Kit.h"

namespace art {
namespace {

struct Pack {
    const char* name;
    const char* coins;
    const char* price;  ///< in diamonds, or as many yuan for a player who lacks them
    int heap;
};

constexpr Pack kPacks[] = {
    {"kuaishugoumai_0", "2万金币", "2", 3},
    {"kuaishugoumai_2", "6.4万金币", "6", 6},
    {"kuaishugoumai_4", "19.5万金币", "18", 15},
};

/// The first-recharge badge goes between the heap and the button.
Picture packCard(const Pack& pack, Tone tone, const Picture& price) {
    return rowPlate(170, 240, true)
        .put(rays(164, kCream.alpha(0.5)), 85, 136)
        .put(coinPile(88 + pack.heap * 3.6, 100, pack.heap).shadowed(), 85, 134)
        .put(title(pack.coins, 28).within(154, 40), 85, 211)
        .put(button(146, 50, tone, price), 85, 34);
}

}  // namespace

ART_SHEET(Common) {
    sheet.add("kuaishugoumai_1.png",
              dialog(620, 400, "快速购买", 100).put(label("充值得钻石，再用钻石兑换金币", 18), 310, 27));
    for (const Pack& pack : kPacks) {
        const std::string name = pack.name;
        const std::string price = pack.price;
        sheet.add(name + ".png", packCard(pack, kGreen, row({diamond(28), caption(price, 26)}, 6)));
        sheet.add(name + "_1.png", packCard(pack, kOrange, caption(price + "元", 26)));
    }
    // Opaque: it covers the panel's heading.
    sheet.add("kuaishugoumai_1_1.jpg",
              panel(572, 76, 12, kWine)
                  .put(row({glyph("🎁", 48), title("首次充值 双倍赠送", 40), glyph("🎁", 48)}, 20), 286, 39));
    sheet.add("kuaisugoumai_sc.png", badge(124, 28, kRed, "首充双倍"));
}

}  // namespace art
