// The login and registration screens, and the password-change form.

#include "kit/Kit.h"

namespace art {
namespace {

Picture aces(double width) {
    return fan({card(Suit::Clubs, kAce), card(Suit::Hearts, kAce), card(Suit::Spades, kAce)})
        .fitted(width, width);
}

Picture fieldName(const std::string& words) {
    return label(words, 30, kCream);
}

// The rays and the glow share one centre, x 480 being the middle of the 960-wide backdrop. Callers
// pass the height of their heading, or one near it, so that the light falls behind it.
Picture spotlight(double y) {
    return backdrop()
        .put(rays(1100, Color(0x8fc4ff, 0.18), 20), 480, y)
        .put(glow(460, kYellow.alpha(0.22)), 480, y);
}

// Later pictures cover earlier ones, so the panel and its labels come after the light and the
// sparkles.
Picture loginScreen() {
    return spotlight(520)
        .put(row({aces(200), title("炸金花", 112)}, 24), 470, 520)
        .put(sparkles(640, 160, 9, 3), 480, 520)
        .put(panel(780, 360, 18), 470, 222)
        .put(glyph("👤", 40).tinted(kGilt), 190, 334)
        .put(fieldName("账号"), 274, 334)
        .put(glyph("🔑", 40), 190, 252)
        .put(fieldName("密码"), 274, 252);
}

Picture registrationScreen() {
    return spotlight(560)
        .put(panel(780, 450, 18), 480, 267)
        .put(title("注册账号", 64), 480, 566)
        .putRight(fieldName("账号"), 350, 415)
        .putRight(fieldName("密码"), 350, 333)
        .putRight(fieldName("确认密码"), 350, 251);
}

Picture passwordForm() {
    Picture form = dialog(700, 540, "修改密码", 76);
    // Heights are measured from the bottom, so the first field is the topmost.
    const std::pair<const char*, double> kFields[] = {
        {"账号", 406}, {"原密码", 326}, {"新密码", 246}, {"确认新密码", 164}};
    // Labels of different lengths all end at x 244, just left of the boxes, which run from 470 -
    // 202 = 268 to 672.
    for (const auto& [name, y] : kFields)
        form = form.putRight(fieldName(name), 244, y).put(entryField(404, 54), 470, y);
    return form;
}

// The fixed frame gives the ticked and the empty state the same size, so one can replace the other
// without a shift.
Picture ticked(const std::string& words, bool checked, double width) {
    return row({checkbox(34, checked), label(words, 24, kWhite)}, 10).framed(width, 48);
}

Picture link(const std::string& words, double width) {
    const Picture lettering = label(words, 24, 0x7fd0ff);
    // The line takes its length from the lettering as measured, so it fits whatever the words are.
    return lettering.framed(width, 48).fill(box(width / 2, 9, lettering.width() - 4, 1.5), 0x7fd0ff);
}

}  // namespace

ART_SHEET(LoginLayer) {
    sheet.add("denglu_mianban2.jpg", loginScreen());
    sheet.add("denglujiemian_anniu_zhuce.png", button(240, 76, kBlue, "注册账号"));
    sheet.add("denglujiemian_anniu_denglu.png", button(240, 76, kGreen, "登 录"));
    // Here the plain name holds the ticked box and `_down` the empty one; in RegisterLayer it is
    // the other way round.
    sheet.add("txz_jizhumima.png", ticked("记住密码", true, 180));
    sheet.add("txz_jizhumima_down.png", ticked("记住密码", false, 180));
    sheet.add("txz_zhaohuimima.png", link("修改密码", 150));
    sheet.add("xiugaimima_mianban.png", passwordForm());
}

ART_SHEET(RegisterLayer) {
    sheet.add("zhuce_mianban.jpg", registrationScreen());
    sheet.add("denglujiemian_anniu_wanchengzhuce.png", button(280, 76, kGreen, "完成注册"));
    sheet.add("denglujiemian_mianban_yiyuedu2_down.png", ticked("我已阅读", true, 156));
    sheet.add("denglujiemian_mianban_yiyuedu2.png", ticked("我已阅读", false, 156));
    sheet.add("denglujiemian_mianban_yiyuedu.png", link("《游戏协议》", 164));
}

}  // namespace art
