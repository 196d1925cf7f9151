// The task (ren wu) panel, which uses the lobby's sheet.

#include "kit/Kit.h"

namespace art {
namespace {

/// The game writes the task's name to the right of `emblem`, and the amount to the right of `currency`.
Picture taskRow(const Picture& emblem, Tone tone, const Picture& currency) {
    return rowPlate(928, 110)
        .put(plate(78, 78, tone, 14).put(glow(76, kWhite.alpha(0.5))).put(emblem.shadowed()), 54, 55)
        .putLeft(label("奖励", 18), 412, 54)
        .putLeft(well(170, 42, 21), 456, 54)
        .put(currency, 486, 54);
}

void addTab(Sheet& sheet, const std::string& name, const std::string& words) {
    sheet.add(name + ".png", tab(176, 60, words, false));
    sheet.add(name + "_down.png", tab(176, 60, words, true));
}

}  // namespace

ART_SHEET(LobbyScene) {
    addTab(sheet, "renwu_richangrenwu", "日常任务");
    addTab(sheet, "renwu_xitongrenwu", "系统任务");
    sheet.add("renwu_mianban_kuang.jpg", taskRow(glyph("💰", 56), kBlue, coin(32)));
    sheet.add("renwu_mianban_kuang2.jpg", taskRow(voucher(64).rotated(-14), kPurple, voucher(40)));
    sheet.addButton("renwu_anniu_lingqu.png", button(140, 58, kGreen, "领取"));
}

}  // namespace art
