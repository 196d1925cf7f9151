// Backdrops, panels and strips that several screens show.

#include "kit/Kit.h"

namespace art {
namespace {

/// The lobby's faces lie right against its top and left edges, so only the right edge is gilded.
Picture facesBoard() {
    return Picture(643, 532).fill(rect(0, 0, 643, 532), kNavy).fill(rect(641, 0, 2, 532), kGold);
}

/// Light, because the notice on it is red and black.
Picture tipBanner() {
    return Picture(960, 112)
        .fill(rect(0, 0, 960, 8), vertical({kBlack.alpha(0.45), kClear}))
        .fill(rect(0, 6, 960, 106), vertical({0xfffdf4, 0xfbeecb}))
        .fill(rect(0, 6, 960, 4), Tone{kGold, 0xb9872f});
}

/// A short red notice at the table; its line sits 24 points above the bottom.
Picture noticePlate() {
    const Path body = rect(1.5, 1.5, 417, 45, 22);
    return Picture(420, 64)
        .put(coinPile(64, 36, 3), 210, 46)
        .fill(body, vertical({0xfffdf4, 0xfbe6b0}))
        .stroke(body, kGold, 2.5)
        .put(coin(26), 26, 24)
        .put(coin(26), 394, 24);
}

/// The full-screen page of the tasks and the rankings, with the player's balances in its header.
Picture listPage() {
    Picture page = backdrop().fill(rect(0, 540, 960, 100), kNavy).fill(rect(0, 539, 960, 2), kGold);
    for (const double y : {603, 572}) page = page.putLeft(well(210, 28, 14), 100, y);
    return page.put(coin(26), 114, 603).put(diamond(26), 114, 572);
}

/// Behind the room cards and the game tiles; the game adds twinkling stars.
Picture hall() {
    Picture room = backdrop().put(rays(1500, Color(0x7fb8ff, 0.13), 20), 480, 700);
    for (int i = 0; i < 14; ++i) {
        const Picture mark = suitMark(static_cast<Suit>(i % 4 + 1), 34 + 40 * noise(i, 5)).tinted(kMist);
        room = room.put(mark.rotated(60 * noise(i, 6) - 30).faded(0.07), 35 + 68 * i,
                        (i % 2 == 0 ? 20 : 510) + 100 * noise(i, 7));
    }
    return room.fill(rect(0, 0, 960, 130), vertical({kInk.alpha(0), kInk.alpha(0.7)}));
}

/// Goods stand on it 54 points up; it fades out above so that rows may overlap.
Picture shelf() {
    return Picture(940, 230)
        .fill(rect(6, 54, 928, 176), vertical({kBlue.light.alpha(0), kBlue.light.alpha(0.2)}))
        .fill(rect(6, 24, 928, 14), vertical({kBlack.alpha(0.4), kClear}))
        .fill(rect(0, 37, 940, 18, 5), kWood)
        .fill(rect(2, 52, 936, 3, 1.5), kGilt);
}

Picture hornStrip(double width, double height, double radius) {
    return panel(width, height, radius, {0x12355c, 0x061629});
}

Picture horn(double width, double height) {
    return glyph("📣", height - 10).shadowed(2, 1).framed(width, height);
}

}  // namespace

ART_SHEET(Common) {
    sheet.add("faces_bg.png", facesBoard());
    sheet.add("tankuang_mianban.png", tipBanner());
    sheet.add("jiuji_kuang.png", noticePlate());
    sheet.add("renwu_mianban.jpg", listPage());
    sheet.add("xuanzefangjian_bj.jpg", hall());
    sheet.add("hudongbiaoqing_mianban.png", dialog(820, 540));
    // The fruit machine shows its results on this window too, so the heading is a picture of its own.
    sheet.add("shangdian_quedinggoumai.png", dialog(720, 420).put(rays(400, kBlue.light.alpha(0.16))));
    sheet.add("shangdian_quedinggoumai_biaoti.png", column({title("确认购买", 54), divider(640)}, 8));
    sheet.add("duihuan_mianban.png", panel(960, 530));
    sheet.add("duihuan_mianban2.png", shelf());
    // The count of a gift stands in the frame's lower left corner, which is square to hold it.
    sheet.add("liwu_kuang.jpg", rowPlate(92, 92)
                                    .put(glow(88, kBlue.light.alpha(0.5)))
                                    .fill(rect(0, 0, 52, 28), Tone{0x0e2d50, 0x081d36})
                                    .stroke(line({{0, 28}, {52, 28}, {52, 0}}), Color(0x8fc0f0, 0.4), 1));
    sheet.addLoose("lobby/buyin_popup_bg.png", dialog(640, 460));

    // La ba: the horn. The lobby, the table and the fruit machine each have a strip of their own shape.
    sheet.add("labamianban.png", hornStrip(472, 58, 29));
    sheet.add("laba_shuru_anniu.jpg", horn(56, 48));
    // The table's strip is low enough for its horn list to hang beneath it.
    sheet.add("laba_mianban.png", hornStrip(572, 42, 12));
    sheet.add("laba_anniu1.png", horn(64, 40));
    sheet.add("laohuji_laba.png", hornStrip(460, 56, 28).put(horn(56, 46), 34, 29));
    // The list's first row lies near the top of the picture, which is clear above the panel's edge.
    sheet.add("laba_gegduoxiaoxi.png", Picture(560, 300).put(panel(560, 282), 280, 141));
    sheet.add("laba_gegduoxiaoxi_fengexian.png", divider(510).faded(0.45));
}

}  // namespace art
