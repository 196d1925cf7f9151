// The friends list, the private chat, and the loose pictures of the profile form.

#include "kit/Kit.h"

namespace art {
namespace {

Picture friendsBoard() {
    return dialog(730, 530, "好友", 68)
        .put(label("常联系，牌运更旺", 22), 365, 436)
        .put(label("头像", 18), 54, 402)
        .putLeft(label("昵称", 18), 148, 402)
        .put(label("互动", 18), 490, 402)
        .put(well(716, 378), 365, 198);
}

Picture actionButton(Tone tone, const std::string& symbol, const std::string& words) {
    return button(146, 58, tone, row({glyph(symbol, 28), caption(words, 26)}, 4));
}

Picture chatBoard() {
    return panel(960, 400)
        .put(well(224, 354), 117, 185)
        .put(well(696, 276), 590, 222)
        .put(title("我的好友", 24), 117, 378)
        .put(title("私聊", 24), 590, 378);
}

/// It is stretched as a nine-slice with 32-point corners, so the tail lies wholly in a top corner.
Picture speechBubble(Tone tone) {
    const Path outline = Path()
                             .moveTo({13, 72})
                             .lineTo({2, 82})
                             .lineTo({13, 86})
                             .arc({23, 84}, 10, -70, 0)
                             .arc({84, 84}, 10, 0, 90)
                             .arc({84, 12}, 10, 90, 180)
                             .arc({23, 12}, 10, 180, 270)
                             .close();
    return Picture(96, 96).fill(outline, tone.dark.mixed(tone.light, 0.15)).stroke(outline, tone.light, 1.5);
}

/// The photo sits on its left edge, so that edge runs straight and bare and the photo makes it.
Picture friendRow(bool selected) {
    return Picture(220, 82).put(rowPlate(240, 82, selected), 100, 41);
}

}  // namespace

ART_SHEET(Friends) {
    sheet.add("ingame_haoyou_mianban.png", friendsBoard());
    sheet.add("ingame_haoyou_xiaomianban.png",
              Picture(710, 90).fill(rect(0, 0, 710, 90, 10), kNavy).put(rowPlate(710, 90)));
    sheet.addButton("ingame_haoyou_anniu_wodehaoyou.png", tab(180, 50, "我的好友", true));
    sheet.addButton("ingame_haoyou_anniu_liaotian.png", actionButton(kBlue, "💬", "聊天"));
    sheet.addButton("ingame_haoyou_anniu_liwu.png", actionButton(kOrange, "🎁", "送礼"));

    sheet.addLoose("friends/new_faces_bg.png", button(170, 64, kBlue));
    sheet.addLoose("green_edit.png", Picture(48, 48)
                                         .fill(rect(1, 1, 46, 46, 10), kFelt.dark)
                                         .stroke(rect(1, 1, 46, 46, 10), kFelt.light, 1.5));
}

ART_SHEET(ChatLayer) {
    sheet.add("ingame_haoyou_liaotian_mianban.png", chatBoard());
    sheet.addButton("ingame_haoyou_liaotian_fasong.png", button(136, 62, kGreen, "发送"));
    sheet.add("ingame_haoyou_wanjia.png", friendRow(false));
    sheet.add("ingame_haoyou_liaotian_xuanzhong.png", friendRow(true));
    sheet.add("ingame_haoyou_liaotian_tishi.png", plate(440, 34, kWine, 17));
    sheet.add("qipao_01.png", speechBubble(kGreen).mirrored());
    sheet.add("qipao_02.png", speechBubble(kBlue));
}

}  // namespace art
