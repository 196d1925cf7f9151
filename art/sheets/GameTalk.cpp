// The table's chat panel, its speech bubble, and the VIP faces: twenty cats (mao) that move.

#include <cmath>
#include <numbers>

#include "kit/Kit.h"

namespace art {
namespace {

// Selects how catFrame moves the face. Its switch has no default, so a value added here without a
// case there leaves the face upright at its base place.
enum class Motion { Bounce, Sway, Shake, Throb };
/// What the cat's prop does.
enum class Play { Worn, Held, Rises, Falls, Circles };

struct Cat {
    int frames;
    const char* face;
    Motion motion;
    const char* prop;
    Play play;
};

// The row's position is part of the file name: row 0 becomes "maoa", row 2 "maoc" and the last,
// row 19, "maot". Append new cats at the end, because a row put in between renames all that
// follow. The letters last for 26 rows.
constexpr Cat kCats[] = {
    {4, "😺", Motion::Sway, "👋", Play::Held},      {3, "😸", Motion::Bounce, "👍", Play::Held},
    {8, "😻", Motion::Throb, "❤", Play::Rises},    {2, "😾", Motion::Shake, "💢", Play::Worn},
    {8, "😿", Motion::Shake, "💧", Play::Falls},    {9, "😸", Motion::Bounce, "💰", Play::Falls},
    {4, "😹", Motion::Sway, "👏", Play::Held},      {8, "😽", Motion::Throb, "💋", Play::Rises},
    {8, "🙀", Motion::Sway, "⭐", Play::Circles},   {8, "😽", Motion::Sway, "💤", Play::Rises},
    {4, "😼", Motion::Bounce, "👑", Play::Worn},    {3, "🙀", Motion::Shake, "⚡", Play::Worn},
    {7, "😸", Motion::Sway, "🎸", Play::Held},      {3, "😾", Motion::Throb, "👊", Play::Held},
    {8, "🐱", Motion::Sway, "❓", Play::Circles},   {6, "😼", Motion::Sway, "🎩", Play::Worn},
    {9, "😻", Motion::Bounce, "🐟", Play::Circles}, {8, "😾", Motion::Shake, "🔥", Play::Rises},
    {7, "😺", Motion::Bounce, "🎉", Play::Held},    {6, "😿", Motion::Sway, "🏳", Play::Held},
};

// Draws one picture of the loop. Face and prop both follow the phase through a cosine and a sine,
// so the pose at phase 1 equals that at phase 0 and the loop closes without a jump. Shake is the
// exception and goes by the frame's index.
Picture catFrame(const Cat& cat, Frame frame) {
    constexpr double kSize = 84, kMid = kSize / 2;
    // The small offset matters for short loops. At phases 0 and 0.5 a plain sine is 0 both times
    // and side would stand still; with 0.07 added it is about 0.43 and -0.43.
    const double turn = (frame.phase + 0.07) * 2 * std::numbers::pi;
    const double wave = std::cos(turn), side = std::sin(turn);

    Picture head = glyph(cat.face, 58);
    Point at = {kMid + side, kMid - 5};
    switch (cat.motion) {
        case Motion::Bounce:
            // y grows upwards, so at wave 1 the face is 9% wider, 9% flatter and 4 lower, squashed
            // as if landing; at -1 it is tall and 4 higher.
            head = head.scaled(1 + 0.09 * wave, 1 - 0.09 * wave);
            at.y -= 4 * wave;
            break;
        case Motion::Sway: head = head.rotated(13 * wave); break;
        case Motion::Shake: at.x += frame.index % 2 == 0 ? 3 : -3; break;
        case Motion::Throb: head = head.scaled(1 + 0.1 * wave); break;
    }
    Picture result = Picture(kSize, kSize).put(head.shadowed(2, 1), at);

    const Picture prop = glyph(cat.prop, 28).glowing(kBrown, 1.2);
    // A worn prop takes its x from the face and so goes along with a shake. Its height is its own,
    // 65 to 69.
    if (cat.play == Play::Worn) return result.put(prop.rotated(14 * side), at.x + 4 * wave, 67 + 2 * side);
    if (cat.play == Play::Held) return result.put(prop.rotated(22 * wave), 65, 22 + 5 * side);
    // Three copies run a third of the cycle apart. At phase 0.5 their ways are 0.5, 0.83 and 0.17,
    // which puts rising props at heights 52, 67 and 37. A copy that reaches the end starts again
    // at the other.
    for (int i = 0; i < 3; ++i) {
        const double way = std::fmod(frame.phase + i / 3.0, 1.0);
        const double x = i == 1 ? 13 : 71 - 3 * i;
        // Worn and Held have returned above, so the last branch can only be Falls. Circles ignores
        // x.
        const Point place = cat.play == Play::Circles ? polar({kMid, kMid}, 31, way * 360)
                            : cat.play == Play::Rises ? Point{x, 30 + 44 * way}
                                                      : Point{x, 60 - 50 * way};
        result = result.put(prop.scaled(0.6 + 0.06 * i), place);
    }
    return result;
}

Picture vipTab(bool on) {
    // The words are centred at 128, not at the tab's middle of 91, which keeps the left part free.
    const Picture words = on ? caption("表情", 28, kOrange.dark.darker(0.5)) : label("表情", 28);
    return tab(182, 64, "", on).put(words, 128, 32);
}

}  // namespace

ART_SHEET(GameTalk) {
    for (size_t i = 0; i < std::size(kCats); ++i) {
        const std::string pattern = std::string("mao") + static_cast<char>('a' + i) + "_%d.png";
        // The lambda holds i by reference and the pattern lives for one turn of the loop, so both
        // serve only while addSeries runs.
        sheet.addSeries(pattern.c_str(), 1, kCats[i].frames,
                        [&](Frame frame) { return catFrame(kCats[i], frame); });
    }

    // The panel is larger than the picture: centred at (480, 211) it spans -20 to 980 and -30 to
    // 452. Its sides and bottom are cut off and only the top edge shows.
    sheet.add("liaotian_mianban.png", Picture(960, 452)
                                          .put(panel(1000, 482), 480, 211)
                                          .put(well(700, 56), 372, 410)
                                          .put(well(952, 294), 480, 214));
    sheet.add("biaoqing_anniu.png", tab(170, 64, "表情", false));
    sheet.add("biaoqing_anniu_down.png", tab(170, 64, "表情", true));
    sheet.add("VIPbiaoqing_anniu.png", vipTab(false));
    sheet.add("VIPbiaoqing_anniu_down.png", vipTab(true));
    sheet.add("kuaijieyu_anniu.png", tab(170, 64, "快捷语", false));
    sheet.add("kuaijieyu_anniu_down.png", tab(170, 64, "快捷语", true));
    const Picture vipMark = column({glyph("👑", 22), title("VIP", 22)}, -6).within(54, 52).framed(54, 52);
    sheet.add("bq_VIP_you.png", vipMark);
    sheet.add("bq_VIP_wu.png", vipMark.greyed().darkened(0.2));
    sheet.addButton("liaotian_anniu_fasong.png", button(190, 62, kGreen, "发送"));
    sheet.add("liaotian_xiaomianban.png", plate(464, 62, kPaper));

    // Dark under a white chat line; paper under a magenta or blue phrase.
    const Path balloon = rect(2, 2, 364, 88, 22);
    sheet.add("liaotian_xiaomianban2.png", Picture(368, 92).fill(balloon, kNavy).stroke(balloon, kGilt, 2.5));
    sheet.add("liaotian_xiaomianban2_paper.png",
              Picture(368, 92).fill(balloon, kPaper).stroke(balloon, kGold, 2.5));
}

}  // namespace art
