// What plays over a seat: the props, the kick and a player's entrance. A prop is in flight for its first
// two frames, and the guns point left.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/Kit.h"

namespace art {
namespace {

// Frames are square, and the offsets below are in points of this square; y grows upward.
constexpr double kSize = 200;
constexpr double kMid = kSize / 2;
constexpr int kFlightFrames = 2;

Picture stage() {
    return {kSize, kSize};
}

/// How far a frame is through the part of its series from frame `first` to frame `last`.
double through(Frame frame, int first, int last) {
    // The cast keeps the fraction: frame 8 between 3 and 14 gives 5 / 11, about 0.45. Frames
    // outside the part are held at 0 or 1. `first` and `last` must differ, as their difference is
    // the divisor.
    return std::clamp(static_cast<double>(frame.number - first) / (last - first), 0.0, 1.0);
}

/// +1 and -1 by turns.
double beat(Frame frame) {
    return frame.index % 2 == 0 ? 1 : -1;
}

/// Fades the last third of a series away.
Picture ending(const Picture& picture, Frame frame) {
    // Full strength lasts until progress 0.7. From there it drops to 0.25 at progress 1, so the
    // last frame is faint but still visible.
    return picture.faded(std::min(1.0, 0.25 + (1 - frame.progress) * 2.5));
}

Picture tumbling(const Picture& thing, Frame frame) {
    // Turns 80 degrees from one frame to the next: -35, then 45 on the second flight frame.
    return stage().put(thing.rotated(-35 + 80 * frame.index).shadowed());
}

Picture squashed(const Picture& thing, double amount) {
    return thing.scaled(1 + amount, 1 - amount);
}

Picture drop(double size, Color color) {
    return Picture(size, size).fill(ellipse(size / 2, size / 2, size * 0.36, size / 2), color);
}

Picture loveHeart(double size) {
    return Picture(size, size).fill(heart(size / 2, size / 2, size * 0.9), Tone{0xff8fb0, 0xe81f55});
}

/// A stain with lobes, whose lower edge runs down by `run` points.
Picture splat(double radius, Color color, double run, int seed) {
    // A round body, eleven lobes about its rim and four streaks, all in one colour so that they
    // merge. The shadow comes last and so falls from the whole outline.
    Picture stain = stage().fill(circle(kMid, kMid, radius * 0.72), color);
    for (int i = 0; i < 11; ++i) {
        // Eleven steps of 33 degrees go once round. The noise depends on the lobe and the seed,
        // not on the frame, which keeps the outline steady while the stain grows.
        const Point lobe = polar({kMid, kMid}, radius * (0.6 + 0.25 * noise(i, seed)), i * 33);
        stain = stain.fill(circle(lobe.x, lobe.y, radius * (0.16 + 0.16 * noise(i, seed + 1))), color);
    }
    for (int i = 0; i < 4; ++i) {
        // Each streak hangs from the middle line and starts 0.6 of the radius long, largely hidden
        // by the body. `run` then lengthens each by a different share.
        const double length = radius * 0.6 + run * (0.5 + 0.5 * noise(i, seed + 2));
        stain = stain.fill(rect(kMid + radius * (0.32 * i - 0.56), kMid - length, 9, length, 4.5), color);
    }
    return stain.shadowed(2, 1);
}

Picture kiss(Frame frame) {
    const Picture lips = glyph("💋", 84);
    // The lips grow as they come nearer: 0.6 of full size, then 0.8.
    if (frame.number <= kFlightFrames) return stage().put(lips.scaled(0.6 + frame.index * 0.2).rotated(-15));
    const double t = through(frame, 3, 14);
    // The squash changes sign with each frame and dies away with the square of the time left, so
    // the lips wobble and settle.
    Picture result = stage().put(squashed(lips, 0.25 * beat(frame) * (1 - t) * (1 - t)).shadowed());
    for (int i = 0; i < 7; ++i) {
        // Each heart sets off 0.1 after the one before: the first at once, the seventh when t
        // passes 0.375.
        const double rise = t * 1.6 - i * 0.1;
        // Hearts that have not started or have finished are left out, which also keeps the square
        // root below from a negative number.
        if (rise <= 0 || rise >= 1) continue;
        result = result.put(loveHeart(20 + 20 * rise).faded(1.2 - rise),
                            kMid + (noise(i, 5) - 0.5) * 150 * std::sqrt(rise), kMid + 80 * rise);
    }
    return ending(result, frame);
}

Picture cheers(Frame frame) {
    // Half the distance between the mugs, one value per frame, so the series must not be longer
    // than this list. The mugs meet at 27, on frames 3 and 5.
    constexpr double kGaps[] = {56, 48, 27, 40, 27, 34, 38, 42, 46};
    const double gap = kGaps[frame.index];
    // The tilt follows the gap: 4.8 degrees at 56 and -18.4 at 27. The second mug is the mirror
    // image, so both lean alike.
    const Picture mug = glyph("🍺", 74).rotated((gap - 50) * 0.8).shadowed();
    Picture result = stage().put(mug, kMid + gap, kMid - 8).put(mug.mirrored(), kMid - gap, kMid - 8);
    // Only the two frames with a gap of 27 get under 30, so the spark marks each clink.
    if (gap < 30) result = result.put(sparkle(76, kCream), kMid, kMid + 28);
    if (frame.number > kFlightFrames) {
        result = result.put(scatter(140, drop(14, 0xfff8e0), 12, through(frame, 3, 9)), kMid, kMid + 30);
    }
    return ending(result, frame);
}

Picture dog(Frame frame) {
    if (frame.number <= kFlightFrames) return stage().put(glyph("🐕", 104).rotated(18 * beat(frame)));
    // Bites fall on the odd frames from 3 on. The head is then larger and flattened with a burst
    // behind it, and in between smaller and stretched.
    const bool bites = frame.number % 2 == 1;
    const Picture head = squashed(glyph("🐶", bites ? 112 : 90), bites ? 0.12 : -0.06);
    Picture result = stage();
    if (bites) result = result.put(burst(170, kRed, 11).rotated(frame.number * 13));
    result =
        result.put(head.rotated(beat(frame) * (8 + frame.index)).shadowed(), kMid, kMid + (bites ? -6 : 10));
    // The bark changes sides from bite to bite: right on frames 5 and 9, left on 3 and 7.
    if (bites) result = result.put(caption("汪!", 30), kMid + (frame.number % 4 == 1 ? 58 : -58), kMid + 62);
    return ending(result, frame);
}

Picture egg(Frame frame) {
    const Picture whole = glyph("🥚", 64);
    if (frame.number <= kFlightFrames) return tumbling(whole, frame);
    // The moment of impact has a frame to itself, so the stain counts its time from frame 4.
    if (frame.number == 3) return stage().put(burst(120, kGilt)).put(squashed(whole, 0.4));
    const double t = through(frame, 4, 13);
    const Picture shell =
        Picture(20, 20).fill(polygon({{0, 4}, {7, 18}, {11, 10}, {20, 14}, {13, 0}}), 0xf2d9b0);
    // The yolk slides 34 points down as the white runs, and below it grows narrower and taller.
    const double yolkY = kMid - 34 * t;
    return ending(splat(46 + 8 * std::sqrt(t), 0xfffdf2, 56 * t, 3)
                      .fill(ellipse(kMid, yolkY, 21 - 4 * t, 19 + 6 * t), Tone{0xffd83a, 0xf59a0c})
                      .fill(ellipse(kMid - 7, yolkY + 8, 5, 3.5), kWhite.alpha(0.8))
                      .put(scatter(kSize, shell, 8, std::min(1.0, t * 2)).faded(1 - t)),
                  frame);
}

Picture tomato(Frame frame) {
    const Picture whole = glyph("🍅", 68);
    if (frame.number <= kFlightFrames) return tumbling(whole, frame);
    const double t = through(frame, 3, 8);
    Picture result = splat(42 + 16 * std::sqrt(t), 0xe0301e, 52 * t, 8);
    for (int i = 0; i < 9; ++i) {
        const Point seed = polar({kMid, kMid - 10 * t}, 14 + 26 * noise(i, 2), i * 40);
        // The seeds sink 10 points in all and each keeps its own noise, so they move with the
        // stain and don't jump about.
        result = result.put(drop(7, 0xffe08a).rotated(i * 40), seed);
    }
    // The fruit lies over its stain, flatter and smaller each frame: its scale falls to 0.65 by
    // the end.
    return ending(result.put(squashed(whole, 0.3 + 0.25 * t).scaled(1 - 0.35 * t), kMid, kMid - 30 * t)
                      .put(scatter(kSize, drop(16, 0xf0482e), 12, t)),
                  frame);
}

Picture handshake(Frame frame) {
    if (frame.number <= 3) {
        // The hands approach for three frames, not two, with gaps of 60, 47 and 34. Frame 4 swaps
        // them for the clasped pair.
        const double gap = 60 - 13 * frame.index;
        const Picture hand = glyph("🖐", 62).rotated(90).shadowed();
        return stage().put(hand, kMid - gap, kMid).put(hand.mirrored(), kMid + gap, kMid);
    }
    const double t = through(frame, 4, 15);
    // Up and down by turns, at full strength first and 0.3 of it at the end. The same value tilts
    // the hands and moves them.
    const double swing = beat(frame) * (1 - 0.7 * t);
    return ending(stage()
                      .put(rays(130 + 60 * t, kYellow).rotated(t * 40))
                      .put(glyph("🤝", 108).rotated(7 * swing).shadowed(), kMid, kMid + 11 * swing)
                      .put(sparkles(180, 160, 6, frame.number)),
                  frame);
}

Picture flowers(Frame frame) {
    const Picture bouquet = glyph("💐", 104);
    if (frame.number <= kFlightFrames) return tumbling(bouquet.scaled(0.55), frame);
    const double t = through(frame, 3, 22);
    // The bouquet opens from 0.6 of its size, close to the 0.55 it had in flight, and is full by
    // frame 6.
    const double open = 0.6 + 0.4 * through(frame, 3, 6);
    Picture result =
        stage()
            .put(glow(190 * open, kPink.light).faded(0.8))
            .put(bouquet.scaled(open).rotated(12 * std::sin(t * 4 * std::numbers::pi)).shadowed());
    for (int i = 0; i < 10; ++i) {
        // The remainder sends a petal that has reached the bottom back to the top. The noise gives
        // each its own start, so they don't fall in line.
        const double fall = std::fmod(t * 1.5 + noise(i, 6), 1.0);
        const Picture petal = i % 3 == 0 ? glyph("🌸", 22) : drop(14, i % 2 ? 0xff5c8a : 0xffc2d6);
        result = result.put(petal.rotated(fall * 300 + i * 50), 24 + 17 * i + 8 * std::sin(fall * 9),
                            184 - 168 * fall);
    }
    return ending(result, frame);
}

Picture bomb(Frame frame) {
    const Picture whole = glyph("💣", 76);
    if (frame.number <= kFlightFrames) return tumbling(whole, frame);
    if (frame.number <= 5) {
        // Counting from frame 2 makes the bomb redden at once: a third on frame 3, full heat on
        // frame 5.
        const double heat = through(frame, 2, 5);
        return stage()
            .put(
                squashed(whole, 0.1 * beat(frame)).scaled(1 + 0.3 * heat).tinted(Color(0xff3010, 0.5 * heat)))
            .put(sparkle(34 + 20 * heat, kYellow).rotated(frame.number * 25), kMid + 34, kMid + 34);
    }
    const double t = through(frame, 6, 11);
    Picture result = stage();
    // The smoke is drawn first, so the blast covers it until the blast is gone.
    for (int i = 0; i < 9; ++i) {
        const Point at = polar({kMid, kMid + 12 * t}, 20 + 36 * t * (0.6 + 0.4 * noise(i, 1)), i * 40);
        result = result.fill(circle(at.x, at.y, 20 + 10 * t), Tone{0x8a8f98, 0x33363d});
    }
    if (t < 0.7) {
        // The blast swells and then shrinks: 150, 198, 152 and 108 on frames 6 to 9. From t 0.7 on
        // only smoke and sparks remain.
        const double size = t < 0.3 ? 150 + 240 * t : 240 - 220 * t;
        result = result.put(burst(size, kRed, 12))
                     .put(burst(size * 0.68, kOrange, 9))
                     .put(glow(size * 0.6, kWhite));
    }
    return ending(result.put(scatter(kSize, sparkle(20, kYellow), 12, t)), frame);
}

constexpr Tone kSteel = {0x9aa3b0, 0x2a2e36};
constexpr Tone kStock = {0xc9803c, 0x6e3510};

// Parts are laid from back to front: the slide comes after the grip and the frame and hides their
// upper edges. The muzzle is at the left.
Picture pistol() {
    return Picture(104, 72)
        .stroke(box(55, 36, 24, 18, 7), 0x3a3f49, 4)
        .fill(polygon({{66, 46}, {94, 46}, {103, 2}, {76, 2}}), kStock)
        .fill(rect(12, 40, 84, 10, 3), 0x3a3f49)
        .fill(rect(7, 66, 6, 5), 0x3a3f49)
        .fill(rect(90, 64, 11, 7, 2), 0x3a3f49)
        .fill(rect(2, 47, 96, 20, 4), kSteel)
        .stroke(line({{76, 51}, {76, 63}}).add(line({{82, 51}, {82, 63}})).add(line({{88, 51}, {88, 63}})),
                0x22252b, 2)
        .stroke(line({{8, 63}, {66, 63}}), kWhite.alpha(0.6), 2)
        .glowing(kWhite.alpha(0.7), 2);
}

// As with the pistol, the order of the parts decides what overlaps, and the barrel points left.
Picture rifle() {
    const Path magazine = Path()
                              .moveTo({76, 44})
                              .curveTo({76, 28}, {70, 18}, {60, 10})
                              .lineTo({72, 0})
                              .curveTo({86, 12}, {92, 26}, {92, 44});
    return Picture(170, 68)
        .fill(rect(0, 48, 60, 6), kSteel)
        .fill(polygon({{6, 54}, {9, 66}, {13, 66}, {15, 54}}), 0x3a3f49)
        .fill(rect(22, 56, 40, 4, 2), kSteel)
        .fill(magazine, kSteel)
        .fill(polygon({{108, 44}, {120, 44}, {127, 16}, {115, 16}}), kStock)
        .stroke(box(102, 38, 14, 12, 4), 0x3a3f49, 3)
        .fill(polygon({{126, 56}, {169, 52}, {169, 26}, {126, 44}}), kStock)
        .fill(rect(36, 43, 34, 18, 5), kStock)
        .fill(rect(68, 42, 60, 20, 4), kSteel)
        .glowing(kWhite.alpha(0.7), 2);
}

/// A gun whose muzzle lies `muzzleRise` above its middle; it kicks on the frames on which it `fires`.
Picture shooting(const Picture& gun, double muzzleRise, bool fires, Frame frame) {
    // The gun sits in the middle of a space 130 wider, so 65 points lie free ahead of the muzzle
    // for flash and smoke. The middle height is 65, to which `muzzleRise` is added.
    const double width = gun.width() + 130;
    Picture held = Picture(width, 130).put(gun);
    if (fires) {
        const double flash = 48 + 14 * noise(frame.index);
        held = held.put(burst(flash, kOrange, 7).rotated(frame.index * 31).scaled(1.1, 0.75), 38,
                        65 + muzzleRise)
                   .put(glow(flash, kWhite), 44, 65 + muzzleRise);
    } else if (frame.index > 0) {
        // Between shots smoke hangs at the muzzle, a point higher with each frame. The first frame
        // has none, as nothing has been fired before it.
        held = held.put(glow(44, 0xd0d4da), 52, 76 + muzzleRise + frame.index);
    }
    const Picture casing = Picture(12, 6).fill(rect(0, 0, 12, 6, 2), kGilt).rotated(frame.index * 70);
    // The casing flies close to the gun on a firing frame, then farther off and higher on the
    // next.
    if (frame.index > 0)
        held = held.put(casing, width / 2 + (fires ? 16 : 34) + frame.index, fires ? 108 : 122);
    // One number serves as both the angle and the push to the right, away from the muzzle. Between
    // shots the gun dips a little instead.
    const double recoil = fires ? 5 + 5 * noise(frame.index, 1) : -0.3 * frame.index;
    // The larger picture leaves room for the tilted gun's corners.
    return Picture(width + 20, 170).put(held.rotated(recoil), width / 2 + 10 + recoil, 85);
}

Picture bulletHole(int seed) {
    Picture hole(40, 40);
    for (int i = 0; i < 8; ++i) {
        // Eight cracks, 45 degrees apart, with some noise in length and angle. The hole is filled
        // afterwards and covers the point where they meet.
        const Point tip = polar({20, 20}, 12 + 8 * noise(i, seed), i * 45 + 20 * noise(i, seed + 1));
        hole = hole.stroke(line({{20, 20}, tip}), kWhite.alpha(0.85), 1.3);
    }
    return hole.fill(circle(20, 20, 9), 0xb9bec6).fill(circle(20, 20, 6.5), 0x0b0b0e);
}

/// The first `count` holes of a burst; the newest flashes while it is `fresh`.
Picture riddled(int count, bool fresh, Frame frame) {
    Picture result = stage();
    for (int i = 0; i < count; ++i) {
        // A hole's place depends on its number alone, so the earlier ones stay put as `count`
        // grows. Steps of 137 degrees keep neighbours in the series apart.
        const Point at = polar({kMid, kMid}, 12 + 30 * noise(i, 9), i * 137);
        result = result.put(bulletHole(i), at);
        if (fresh && i == count - 1) result = result.put(burst(44, kOrange, 8), at);
    }
    return ending(result, frame);
}

Picture kick(Frame frame) {
    // The boot's angle on each frame: drawn back to 75, then through to -48. The list has eight
    // values, so the series can't be longer.
    constexpr double kSwing[] = {55, 75, 30, -20, -42, -48, -44, -40};
    constexpr int kHit = 4;
    const double swing = kSwing[frame.index];
    const double t = through(frame, kHit, 8);
    Picture result = stage();
    if (frame.number >= kHit) result = result.put(burst(170 - 60 * t, kOrange, 12).faded(1 - 0.8 * t));
    // The angle also moves the boot: from x 65.5 at 75 degrees to 102.4 at -48, so it travels as
    // it turns.
    result = result.put(glyph("🥾", 100).rotated(swing).shadowed(), kMid - 12 - swing * 0.3,
                        kMid + 4 + std::abs(swing) * 0.2);
    if (frame.number >= kHit) {
        result = result.put(scatter(kSize, glyph("⭐", 26), 8, t)).put(title("走你!", 30 + 10 * t), kMid, 34);
    }
    return ending(result, frame);
}

Picture entrance(Frame frame) {
    const double t = frame.progress;
    // The square grows from 104 to 174 while its corners round from 12 to 72 and its line thins
    // from 7 to 2, ending close to a circle.
    const double side = 104 + 70 * t;
    return ending(stage()
                      .put(rays(140 + 60 * t, kCream).rotated(50 * t))
                      .put(glow(190 * (1 - 0.6 * t), kWhite).faded(1 - t))
                      .put(stage()
                               .stroke(box(kMid, kMid, side, side, 12 + 60 * t), kGilt, 7 - 5 * t)
                               .glowing(kYellow, 5))
                      .put(scatter(kSize, sparkle(28, kCream), 12, t)),
                  frame);
}

}  // namespace

// The last number of a series belongs with its function: through() ends at 14 for the kiss and 22
// for the flowers, and the lists of gaps and swings have 9 and 8 values. Change them together.
ART_SHEET(Animation) {
    sheet.addSeries("feiwen_%d.png", 1, 14, kiss);
    sheet.addSeries("ganbei_%d.png", 1, 9, cheers);
    sheet.addSeries("gou_%d.png", 1, 9, dog);
    sheet.addSeries("jidan_%d.png", 1, 13, egg);
    sheet.addSeries("wushou_%d.png", 1, 15, handshake);
    sheet.addSeries("xianhua_%d.png", 1, 22, flowers);
    sheet.addSeries("zadan_%d.png", 1, 11, bomb);
    sheet.addSeries("fanqie_%d.png", 1, 8, tomato);
    sheet.addSeries("shouqiang_%d.png", 1, 10, [](Frame frame) {
        // Shots fall on frames 1, 4 and 7. The second test keeps frame 10, whose index is also a
        // multiple of 3, as a quiet end. The muzzle lies at 57 in a picture 72 high, hence 57 - 36
        // = 21.
        return shooting(pistol(), 21, frame.index % 3 == 0 && frame.index < 9, frame);
    });
    sheet.addSeries("sqdankong_%d.png", 1, 9, [](Frame frame) {
        // Three frames to a hole: it flashes on the first, while the dust spreads through 0, 0.5
        // and 1 and starts again with the next.
        return riddled(frame.index / 3 + 1, frame.index % 3 == 0, frame)
            .put(scatter(120, drop(6, kWhite), 6, (frame.index % 3) / 2.0));
    });
    sheet.addSeries("AK_%d.png", 1, 10,
                    [](Frame frame) { return shooting(rifle(), 17, frame.index < 8, frame); });
    sheet.addSeries("AKdankong_%d.png", 1, 10,
                    [](Frame frame) { return riddled(std::min(frame.number, 8), frame.index < 8, frame); });
    sheet.addSeries("tiren_%d.png", 1, 8, kick);
    sheet.addSeries("jin_%d.png", 1, 7, entrance);
}

ART_SHEET(GameAnimation) {
    // The place in this list sets the number in the file name, so reordering it would change which
    // prop a number shows. The series below needs all ten.
    const std::pair<Picture, const char*> props[] = {
        {glyph("💋", 76), "飞吻"},      {glyph("🍻", 76), "干杯"}, {glyph("🐶", 76), "放狗"},
        {glyph("🥚", 72), "鸡蛋"},   {pistol(), "手枪"},       {glyph("🤝", 80), "握手"},
        {glyph("💐", 76), "鲜花"},      {glyph("💣", 76), "炸弹"}, {glyph("🍅", 72), "番茄"},
        {rifle().rotated(20), "AK47"},
    };
    sheet.addSeries("daoju__%d.png", 1, 10, [&](Frame frame) {
        const auto& [thing, name] = props[frame.index];
        return Picture(124, 124)
            .put(thing.within(116, 84).shadowed(), 62, 76)
            .put(label(name, 20, kCream), 62, 14);
    });
    sheet.add("hudongbiaoqing_xiaofangkuai.png", plate(132, 130, {0x2b68a8, 0x123660}, 12)
                                                     .put(glow(110, kBlue.light).faded(0.5), 66, 78)
                                                     .fill(rect(4, 4, 124, 27, 9), kInk.alpha(0.7)));
    // `name` is a std::string so that the endings can be joined on with +.
    for (const auto& [name, words] : {std::pair<std::string, const char*>{"hudongbiaoqing", "互动表情"},
                                      {"shehualiwu", "奢华礼物"},
                                      {"lagmanliwu", "浪漫礼物"}}) {
        sheet.add(name + "_anniu.png", tab(154, 58, words, false));
        sheet.add(name + "_anniu_down.png", tab(154, 58, words, true));
    }
}

}  // namespace art
