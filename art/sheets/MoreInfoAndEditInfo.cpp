// The details of the own profile, and the form that edits them.

#include "kit/Kit.h"

namespace art {
namespace {

/// The game writes each value to the right of its caption.
Picture detailsBoard() {
    // Local to the function, since the loop below is its one user.
    struct Line {
        const char* caption;
        double y;
    };
    Picture board = panel(780, 500)
                        .put(ribbon(300, 70, "详细资料"), 390, 446)
                        .put(well(700, 116), 390, 326)
                        .putLeft(label("最大牌型", 24), 66, 328)
                        .putLeft(label("负 / 胜", 22), 416, 359)
                        .putLeft(label("最大赢取", 22), 416, 305);
    // Heights count from the bottom, so the list reads from the top row down. The rows are 70
    // apart and the wells 52 high, which leaves gaps of 18.
    for (const Line& line : {Line{"个性签名", 237}, Line{"联系方式", 167}, Line{"所在地", 97}}) {
        // put returns a new picture and leaves the old one as it was, so the result has to be
        // assigned back.
        board = board.put(well(700, 52), 390, line.y).putLeft(label(line.caption, 24), 66, line.y);
    }
    return board;
}

// Both states measure 112 by 52 and share one face layout, so they can replace each other. The
// tone colours the icon while unchosen and the whole plate once chosen, where the icon turns white
// to stand out.
Picture sexChoice(Icon symbol, Tone tone, const std::string& words, bool chosen) {
    const Picture face = row({icon(symbol, 28, chosen ? kWhite : tone.light), caption(words, 24)}, 8);
    if (!chosen) return rowPlate(112, 52).put(face);
    // The outline is inset by half its width of 3: 1.5 + 109 + 1.5 = 112, so it ends at the edge
    // and is not cut.
    return plate(112, 52, tone).stroke(rect(1.5, 1.5, 109, 49, 10), kCream, 3).put(face);
}

}  // namespace

ART_SHEET(MoreInfoAndEditInfo) {
    sheet.add("chakanziliao_mianban.png", detailsBoard());
    sheet.addButton("chakanziliao_mianban_bianji.png", button(150, 54, kOrange, "编辑资料"));

    sheet.add("xiugaiziliao_mianban.png", panel(620, 470).put(divider(580), 310, 376));
    sheet.add("xiugaiziliao_xiaomianban.jpg", well(540, 66));
    sheet.add("xiugaiziliao_anniu1.png", button(180, 66, kRed, "取消"));
    sheet.add("xiugaiziliao_anniu2.png", button(180, 66, kGreen, "确定"));
    sheet.add("xiugaiziliao_xiugainicheng.png", tab(166, 52, "修改昵称", false));
    sheet.add("xiugaiziliao_xiugainicheng_down.png", tab(166, 52, "修改昵称", true));
    sheet.add("xiugaiziliao_gexingqianming.png", tab(166, 52, "个性签名", false));
    sheet.add("xiugaiziliao_gexingqianming_down.png", tab(166, 52, "个性签名", true));
    sheet.add("nan.png", sexChoice(Icon::Male, kBlue, "男", false));
    sheet.add("nan_down.png", sexChoice(Icon::Male, kBlue, "男", true));
    sheet.add("nv.png", sexChoice(Icon::Female, kPink, "女", false));
    sheet.add("nv_down.png", sexChoice(Icon::Female, kPink, "女", true));
}

}  // namespace art
