// The shop's exchange (dui huan) page: the sixteen prizes in the order in which they stand, and the form.

#include "kit/Kit.h"

namespace art {
namespace {

struct Prize {
    const char* name;
    const char* symbol;
    const char* vouchers;
    /// For a prize that is a card: its face value and colour.
    const char* value = nullptr;
    Tone tone = kBlue;
};

constexpr Prize kPrizes[] = {
    {"10元话费", "📞", "1200", "10元", kBlue},
    {"10元流量包", "📶", "1200", "10元", kGreen},
    {"纪念扑克", "🃏", "1200"},
    {"20元话费", "📞", "2400", "20元", kPurple},
    {"30元话费", "📞", "3600", "30元", kPink},
    {"咖啡杯", "☕", "3600"},
    {"50元话费", "📞", "6000", "50元", kOrange},
    {"50元购物卡", "🛒", "6000", "50元", kGreen},
    {"毛绒小熊", "🧸", "13000"},
    {"双肩背包", "🎒", "10800"},
    {"100元话费", "📞", "12000", "100元", kRed},
    {"头戴耳机", "🎧", "13800"},
    {"数码相机", "📷", "400000"},
    {"液晶电视", "📺", "430000"},
    {"智能手机", "📱", "576000"},
    {"笔记本电脑", "💻", "928800"},
};

Picture goods(const Prize& prize) {
    if (!prize.value) return glyph(prize.symbol, 76);
    const Picture disc = Picture(40, 40).fill(circle(20, 20, 20), kPaper).put(glyph(prize.symbol, 26));
    return plate(124, 70, prize.tone, 8).put(row({disc, caption(prize.value, 25)}, 4).within(114, 60));
}

Picture prizeCard(const Prize& prize) {
    return rowPlate(172, 156, true)
        .put(glow(130, kCream.alpha(0.4)), 86, 81)
        .put(goods(prize).shadowed(), 86, 81)
        .put(label(prize.name, 20, kCream), 86, 137)
        .put(well(156, 32, 16).put(row({voucher(38), label(prize.vouchers, 21, kYellow)}, 6)), 86, 22);
}

}  // namespace

ART_SHEET(ExchangeLayer) {
    sheet.addSeries("duihuan_%02d.png", 1, 16, [](Frame place) { return prizeCard(kPrizes[place.index]); });
    // It covers the coins and diamonds of the shop's header.
    sheet.add("duihuan_mianban3.jpg",
              panel(222, 90, 10, kWine)
                  .put(row({voucher(46), label("我的兑换券", 20, kCream)}, 8), 111, 65)
                  .put(well(190, 30, 15), 111, 29));
    // Lies around the form's three fields.
    sheet.add("kankuang_duihuanwenzi0.png",
              Picture(520, 310)
                  .put(title("填写领奖信息", 36), 260, 283)
                  .put(label("请填写真实信息，以便我们与您联系并发放奖品", 20), 260, 48));
}

}  // namespace art
