// What moves on the card table: the shuffle, comparing and showing hands, large stakes, wins and hints.

#include <cmath>
#include <numbers>

#include "kit/Kit.h"

namespace art {
namespace {

// Draws the table's animation frames and effect pictures and registers them in six sheets. Frame
// functions go to addSeries, which calls them with a Frame; they take table entries or small steps
// from its index, seeds from its number, and smooth changes from its progress. Motion is therefore
// worked out afresh for each frame, with nothing carried over from the one before. The plain
// pictures, such as the banners, clock and hints, are built once by ordinary calls.
constexpr Tone kFire = {0xfff2a0, 0xff6a14};

// The deck lies on its side, and is turned upright when it moves to the dealing place.

Picture lyingCard() {
    return cardBack().scaled(0.68).rotated(90);
}

// Cards are added from the bottom up, each 1.8 points higher, so seven rise by 10.8 and show as a
// thick deck.
Picture pile(int cards) {
    Picture stack(76, 70);
    for (int i = 0; i < cards; ++i) stack = stack.put(lyingCard(), 38, 30 + 1.8 * i);
    return stack;
}

/// 1 is the deck; up to 7 it is cut and the halves tilt; 8 and 9 riffle; from 10 the halves close.
Picture shuffle(Frame frame) {
    const Picture area(240, 130);
    const int number = frame.number;
    if (number == 1) return area.put(pile(7));

    const bool riffles = number == 8 || number == 9;
    // Half the distance between the two piles, by frame. Like kTilt it has twelve entries for the
    // series of twelve. The first entries go unused, because frame 1 has already returned with the
    // whole deck.
    constexpr double kApart[] = {0, 18, 38, 58, 66, 62, 58, 56, 56, 44, 28, 12};
    constexpr double kTilt[] = {0, 1, 2, 4, 7, 9, 11, 12, 17, 6, 3, 0};
    const double apart = kApart[frame.index], tilt = kTilt[frame.index];
    Picture cut = area;
    // The test of riffles in the condition skips the loop outside frames 8 and 9. The side depends
    // on card and frame number together, so card 0 lies left in frame 8 and right in frame 9, and
    // the loose cards seem to fall in turn.
    for (int i = 0; riffles && i < 5; ++i) {
        const double side = (i + number) % 2 == 0 ? -1 : 1;
        cut = cut.put(lyingCard().rotated(side * 3 * i), 120 + side * (8 + 4 * i), 50 + 6 * i);
    }
    // The piles go on after the loose cards and cover their ends. Opposite tilts make the halves
    // mirror each other about x 120.
    return cut.put(pile(4).rotated(tilt), 120 - apart, 68).put(pile(4).rotated(-tilt), 120 + apart, 68);
}

/// Eight views of a spinning coin along the top, and the star of its trail 100 points down.
Picture spinningCoin() {
    Picture strip(400, 128);
    for (int i = 0; i < 8; ++i) {
        // Eight steps cover half a turn, which is enough because both sides are drawn with the
        // same face. The 0.3 keeps any view from being exactly edge-on: the fifth would have a
        // cosine of 0, and has about -0.12 instead.
        const double turn = std::cos(std::numbers::pi * (i + 0.3) / 8);
        // The floor keeps a coin seen edge-on from shrinking to no width at all.
        const double squeeze = std::max(std::abs(turn), 0.1);
        // The dark copy and the face move apart by this much each way, and so show the coin's
        // thickness: almost nothing when it faces the viewer, nearly 3 points when it is narrow.
        // The sign changes sides after the quarter turn.
        const double edge = 3 * (1 - squeeze) * (turn > 0 ? 1 : -1);
        const Picture face = coin(46).scaled(squeeze, 1);
        strip = strip.put(face.darkened(0.35), 25 + 50 * i + edge, 103).put(face, 25 + 50 * i - edge, 103);
    }
    return strip.put(sparkle(26, kCream), 14.5, 14.5);
}

// The two frames alternate as a blink: the second has a paler box, a wider glow and a crown at
// another tilt, and the sparkles take a new seed.
Picture winnerSign(Frame frame) {
    const bool lit = frame.index == 1;
    return Picture(170, 210)
        .put(Picture(170, 210)
                 .stroke(box(85, 105, 108, 108, 8), lit ? kCream : kYellow, 6)
                 .glowing(kYellow, lit ? 10 : 5))
        .put(sparkles(160, 170, 9, frame.number))
        .put(ribbon(150, 44, "赢 家"), 85, 68)
        .put(glyph("👑", 46).rotated(lit ? -22 : -30), 34, 160);
}

/// A strip across the whole screen, between two gold lines.
Picture banner(double height, const Paint& paint) {
    // The paint goes first, then shading that is clear in the middle, so the colour stays pure
    // there. The gold lines come last and take 4 points at either edge, which callers leave free
    // when they clip their rays.
    return Picture(960, height)
        .fill(paint)
        .fill(rect(0, 0, 960, height), vertical({kBlack.alpha(0.45), kClear, kClear, kBlack.alpha(0.45)}))
        .fill(rect(0, 0, 960, 4), kGilt)
        .fill(rect(0, height - 4, 960, 4), kGilt);
}

/// The strip keeps between the cards of the side seats (y 266 to 382 on the table); only the avatars'
/// frames, out beyond those cards, reach above and below it.
Picture compareBanner() {
    constexpr double kStrip = 108;
    Picture strip = banner(kStrip, horizontal({0x0b2a66, 0x1f66c9, 0x1a1038, 0xc22a2a, 0x5a0c14}));
    for (int i = 0; i < 14; ++i) {
        // The second argument of noise differs for x, y and length, so the three do not move
        // together. With noise between 0 and 1 the streaks stay between y 12 and 96, clear of the
        // gold lines.
        strip = strip.fill(box(960 * noise(i, 1), 12 + 84 * noise(i, 2), 80 + 160 * noise(i, 3), 2, 1),
                           horizontal({kWhite.alpha(0), kWhite.alpha(0.25), kWhite.alpha(0)}));
    }
    strip = strip
                .put(rays(300, kCream.alpha(0.5)).clipped(rect(0, 150 - kStrip / 2 + 4, 300, kStrip - 8)),
                     480, kStrip / 2)
                .put(title("VS", 88), 480, kStrip / 2);
    Picture result = Picture(960, 160).put(strip, 480, 80);
    // The strip covers y 26 to 134 of the result, and the frames 20 to 160, so they stand out 6
    // points below and 26 above.
    for (const double x : {110.0, 850.0}) result = result.fill(box(x, 90, 140, 140, 6), kGilt);
    return result;
}

Picture lightning(Frame frame) {
    // Both ends are fixed at y 90, where the sparkles sit. The eleven joints between are evenly
    // spaced in x, the sixth at 150, and just their height varies.
    const auto bolt = [&](int seed, double sway) {
        constexpr int kJoints = 12;
        Path path;
        path.moveTo({14, 90});
        for (int i = 1; i < kJoints; ++i) {
            path.lineTo({14 + 272.0 * i / kJoints, 90 + sway * (2 * noise(i, seed) - 1)});
        }
        return path.lineTo({286, 90});
    };
    // Kept in a variable because it is stroked twice, wide in blue and narrow in white, and the
    // two must follow the same path. The side bolt's seed is 20 higher, so over five frames it
    // never repeats a main bolt's.
    const Path main = bolt(frame.number, 36);
    return Picture(300, 160)
        .stroke(bolt(frame.number + 20, 54), 0xbfe4ff, 2)
        .stroke(main, 0x7cc8ff, 8)
        .stroke(main, kWhite, 4)
        .glowing(0x4aa8ff, 8)
        .put(sparkle(30 + 5 * frame.index), 26, 90)
        .put(sparkle(50 - 5 * frame.index), 274, 90);
}

Picture explosion(Frame frame) {
    const double t = frame.progress;
    // The square root makes the burst fast at first and slow later: 70 at the start, 145 after a
    // quarter of the time and 220 at the end, still inside the 240 picture.
    const double size = 70 + 150 * std::sqrt(t);
    Picture smoke(240, 240);
    for (int i = 0; i < 9; ++i) {
        // Nine puffs, 40 degrees apart, close the circle. At full progress they are 68 from the
        // middle and 100 wide, so they reach 118 of the 120 available.
        smoke = smoke.put(glow(50 + 50 * t, Color(0x2a2220, 0.9)), polar({120, 120}, 20 + 48 * t, 40.0 * i));
    }
    const Picture fire = burst(size, kRed, 11)
                             .rotated(7 * frame.index)
                             .put(burst(size * 0.76, kOrange, 9).rotated(-11 * frame.index))
                             .put(burst(size * 0.5, kFire, 7))
                             .put(glow(size * 0.45, kWhite));
    // The smoke is faint at both ends and fullest halfway. The fire stays solid until progress is
    // about 0.55, then fades to nothing at 1, so the smoke outlasts it.
    return smoke.faded(std::sin(std::numbers::pi * (0.1 + 0.8 * t)))
        .put(fire.faded(std::min(1.0, 2.2 * (1 - t))))
        .put(scatter(240, sparkle(26, kYellow), 12, 0.15 + 0.75 * t));
}

Picture readyClock() {
    // The game writes the seconds 4 points below the middle.
    Picture clock(72, 72);
    // Bells and feet come first so that the body, drawn afterwards, covers their inner ends. The
    // side's sign mirrors them about x 36.
    for (const double side : {-1.0, 1.0}) {
        clock = clock.fill(circle(36 + side * 19, 56, 11), kOrange)
                    .stroke(line({{36 + side * 14, 14}, {36 + side * 21, 5}}), kOrange.dark, 5);
    }
    return clock.fill(circle(36, 32, 29), kOrange)
        .stroke(circle(36, 32, 29), kBrown, 1.5)
        .fill(circle(36, 32, 23), kPaper)
        .shadowed(2, 1);
}

Picture fullPotGlow(int seed) {
    // The turn comes before the stretch, so the rays rotate while the oval stays level. Stretched
    // by 1.36, the 380 points become about 517 and fit the width of 520.
    return Picture(520, 380)
        .put(glow(380, kBlack.alpha(0.55)).scaled(1.36, 1))
        .put(rays(380, kYellow.alpha(0.85), 14).rotated(seed * 13).scaled(1.36, 1))
        .put(sparkles(480, 320, 14, seed));
}

// The title reaches full size at a progress of 0.2, while the arrow climbs 70 points and the title
// 44. The whole stays opaque until 0.8 and ends at 0.4, not at nothing.
Picture levelUp(Frame frame) {
    const double t = frame.progress;
    return Picture(180, 220)
        .put(rays(120 + 60 * t, kYellow).rotated(9 * frame.index), 90, 110)
        .put(scatter(180, glyph("⭐", 24), 8, 0.1 + 0.8 * t), 90, 110)
        .put(icon(Icon::Up, 56, 0x9dff8a).glowing(kGreen.dark, 4), 90, 110 + 70 * t)
        .put(title("升级啦", 42).scaled(std::min(1.0, 0.5 + 2.5 * t)), 90, 76 + 44 * t)
        .faded(std::min(1.0, 0.4 + 3 * (1 - t)));
}

Picture hint(const std::string& symbol, const std::string& words) {
    const Picture line = row({glyph(symbol, 34), title(words, 28)}, 10);
    // The panel's width follows the words, rounded up to whole points, with 28 points to spare on
    // each side, so longer hints need no change here.
    return panel(std::ceil(line.width()) + 56, 62, 30, kWine).put(line);
}

}  // namespace

ART_SHEET(JHScene) {
    sheet.addSeries("xipai_%d.png", 1, 12, shuffle);
    sheet.addSeries("otherwin_%d.png", 1, 2, winnerSign);
    sheet.add("flymonney1.png", spinningCoin());
    sheet.add("donghua_quanya.png", Picture(300, 190)
                                        .put(burst(190, kRed, 16).scaled(1.55, 1))
                                        .put(title("全押", 78), 150, 108)
                                        .put(caption("ALL IN", 22, kWine.dark), 150, 54));
}

ART_SHEET(PkAndClock) {
    sheet.add("game_clock.png", readyClock());
    sheet.add("bipai_mianban.png", compareBanner());
    sheet.addSeries("bipai_shandian_%03d.png", 1, 5, lightning);
    sheet.addSeries("bipai_baozha_%03d.png", 1, 10, explosion);
}

ART_SHEET(LiangPai) {
    // The rays are cut to 182 points, the height of 190 less the two gold lines, by the same rule
    // as in compareBanner.
    sheet.add("liangpai_mianban.png",
              banner(190, horizontal({kWine.dark, kWine.light, kWine.light, kWine.dark}))
                  .put(rays(520, kCream.alpha(0.55)).clipped(rect(0, 169, 520, 182)), 520, 95)
                  .put(sparkles(900, 160, 16, 3))
                  .put(title("赢家亮牌", 58), 240, 95));
    sheet.add("liangpai_hahaha.png", column({glyph("😆", 70), title("哈哈哈", 34)}).framed(130, 130));
}

ART_SHEET(YaMan) {
    sheet.add("yaman_001.png", fullPotGlow(1));
    sheet.add("yaman_002.png", fullPotGlow(2));
    sheet.add("yaman_003.png", ribbon(400, 84, "总注突破"));
    // The units stand one digit cell after the amount, which may have two digits there, so their
    // characters keep to the right of their pictures.
    sheet.add("bai.png", Picture(140, 160).put(title("百", 92), 82, 80));
    sheet.add("yaman_005.png", Picture(200, 160).put(title("万", 92), 152, 80));
}

ART_SHEET(Upgrade) {
    sheet.addSeries("shengji_%d.png", 1, 11, levelUp);
}

ART_SHEET(JHLayerButtonActionPrompt) {
    sheet.add("biaoyu_kanpaitishi1.png", hint("👀", "现在可以看牌了"));
    sheet.add("biaoyu_bipaitishi2.png", hint("⚔️", "现在可以比牌了"));
    sheet.add("biaoyu_bipaitishi1.png", hint("⏰", "已到最后一轮，请比牌"));
    sheet.add("biaoyu_kanpaitishi4.png", hint("💰", "只剩两人，可以全押"));
}

}  // namespace art
