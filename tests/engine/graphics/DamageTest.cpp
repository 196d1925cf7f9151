/*
 * Builds small frames of draw calls by hand and checks which areas must be drawn again to get from
 * one frame to the next. Calls go through frameOf, which seals each one so that it carries a hash,
 * and damage() then compares two such frames. The later tests look at what that comparison rests
 * on: that a changed field or corner changes the hash, and that the bounds of a triangle fan
 * enclose it. A call has to be sealed after its last change, or its hash describes an earlier
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Damage.h"

namespace engine {
namespace {

constexpr PixelBox kOutput{0, 0, 960, 640};

/// A call as a frame writes it down: what it is, where, and whether the way of drawing draws its parts
/// exactly.
struct Drawn {
    DrawCall::Kind kind = DrawCall::Kind::Fill;
    PixelBox to;
    Mix mix = Mix::Over;
    uint64_t picture = 0;
    PixelBox from;  // for a copy; empty: unscaled
};

Drawn fill(PixelBox to, Mix mix = Mix::Over) {
    return {DrawCall::Kind::Fill, to, mix};
}
// A scaled copy reads a source half as wide and half as high as its target: kPanel, 560 by 440, is
// sampled from 280 by 220. Otherwise source and target have the same size.
Drawn copy(uint64_t picture, PixelBox to, bool scaled = false) {
    return {DrawCall::Kind::Copy, to, Mix::Over, picture,
            scaled ? PixelBox{0, 0, to.width / 2, to.height / 2} : PixelBox{0, 0, to.width, to.height}};
}

// Calls keep the order of the list, which is the order of drawing, so a later one lies on top of
// an earlier one. Both frames of a comparison need the same partsExact.
RecordedFrame frameOf(const std::vector<Drawn>& calls, bool partsExact = false) {
    RecordedFrame frame;
    frame.clear(kOutput.width, kOutput.height);
    for (const Drawn& drawn : calls) {
        DrawCall call;
        call.kind = drawn.kind;
        call.mix = drawn.mix;
        call.pictureId = drawn.picture;
        call.from = drawn.from;
        call.to = drawn.to;
        call.clip = kOutput;
        // Sealing comes after the fields are filled in, because the hash is worked out from them.
        // A field set after this line would not count when frames are compared.
        seal(call, {}, partsExact);
        frame.calls.push_back(call);
    }
    return frame;
}

const PixelBox kBackdrop = kOutput;
const PixelBox kChip{100, 100, 20, 20};
const PixelBox kChipMoved{400, 300, 20, 20};
// Overlaps kChip: they span x 100 to 120 and 104 to 124, so one box around both is 24 wide.
const PixelBox kChipNudged{104, 100, 20, 20};
// Spans x 200 to 760 and y 100 to 540. kChipMoved lies wholly inside it and kChip wholly outside,
// which the cases on hiding and scaling depend on.
const PixelBox kPanel{200, 100, 560, 440};

struct Case {
    std::string what;
    std::vector<Drawn> before;
    std::vector<Drawn> now;
    // Compared in order as well as by value: for a call that moved far, the new place comes before
    // the old one.
    std::vector<PixelBox> areas;
    bool partsExact = false;
};

TEST(Damage, IsWhereACallCameWentOrChangedAndNotWhereAnOpaqueOneHidesIt) {
    // Switching a fill between Over and Replace changes the call but not its place, so the
    // expected area is the box itself or nothing. The box at x 190 reaches 10 pixels out from
    // under the panel, and is expected at its full width of 20 rather than trimmed to the visible
    // half. A box of size -1 by -1 stands for the whole output. In the last two cases the chip
    // moves down by 2, giving a union 22 high; it touches the scaled panel, so the area grows to
    // kPanel unless parts are drawn exactly.
    const Case cases[] = {
        {"nothing changed", {copy(1, kBackdrop), copy(2, kChip)}, {copy(1, kBackdrop), copy(2, kChip)}, {}},
        {"a chip moved far: where it was and where it is",
         {copy(1, kBackdrop), copy(2, kChip)},
         {copy(1, kBackdrop), copy(2, kChipMoved)},
         {kChipMoved, kChip}},
        {"a chip moved a little: one area around both",
         {copy(1, kBackdrop), copy(2, kChip)},
         {copy(1, kBackdrop), copy(2, kChipNudged)},
         {{100, 100, 24, 20}}},
        {"a chip came", {copy(1, kBackdrop)}, {copy(1, kBackdrop), copy(2, kChipMoved)}, {kChipMoved}},
        {"a chip went", {copy(1, kBackdrop), copy(2, kChip)}, {copy(1, kBackdrop)}, {kChip}},
        {"beneath an opaque panel that stayed",
         {fill(kChipMoved), fill(kPanel, Mix::Replace)},
         {fill(kChipMoved, Mix::Replace), fill(kPanel, Mix::Replace)},
         {}},
        {"beneath a translucent panel that stayed",
         {fill(kChipMoved), fill(kPanel)},
         {fill(kChipMoved, Mix::Replace), fill(kPanel)},
         {kChipMoved}},
        {"half beneath an opaque panel",
         {fill({190, 200, 20, 20}), fill(kPanel, Mix::Replace)},
         {fill({190, 200, 20, 20}, Mix::Replace), fill(kPanel, Mix::Replace)},
         {{190, 200, 20, 20}}},
        {"the calls that stayed changed their order",
         {copy(1, kChip), copy(2, kChipMoved)},
         {copy(2, kChipMoved), copy(1, kChip), copy(3, kPanel)},
         {{0, 0, -1, -1}}},
        {"a scaled picture touched by damage is drawn whole",
         {copy(1, kPanel, true), copy(2, kChipMoved)},
         {copy(1, kPanel, true), copy(2, {400, 302, 20, 20})},
         {kPanel}},
        {"unless its parts are drawn exactly",
         {copy(1, kPanel, true), copy(2, kChipMoved)},
         {copy(1, kPanel, true), copy(2, {400, 302, 20, 20})},
         {{400, 300, 20, 22}},
         true},
    };
    for (const Case& test : cases) {
        const std::vector<PixelBox> areas =
            damage(frameOf(test.before, test.partsExact), frameOf(test.now, test.partsExact));
        EXPECT_EQ(areas, test.areas) << test.what;
    }
}

TEST(Damage, ManyScatteredChangesBecomeOneAreaAndAWideOneIsDrawnWhole) {
    std::vector<Drawn> before;
    std::vector<Drawn> now;
    for (int i = 0; i < 300; ++i) {
        // Thirty cards to a row and ten rows. The last column starts at 29 * 32 = 928 and the last
        // row at 9 * 64 = 576; with 4 pixels of card, the box around them all is 932 by 580.
        const PixelBox card{(i % 30) * 32, (i / 30) * 64, 4, 4};
        before.push_back(copy(1, card));
        // Same place, other picture: all 300 calls differ between the frames.
        now.push_back(copy(2, card));
    }
    const std::vector<PixelBox> areas = damage(frameOf(before), frameOf(now));
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas.front(), (PixelBox{0, 0, 932, 580}));
    // The single area covers 540,560 of 614,400 pixels, about 88 percent, while kPanel below
    // covers about 40 percent and is still worth drawing as a part.
    EXPECT_TRUE(wholeIsCheaper(areas, kOutput));
    EXPECT_FALSE(wholeIsCheaper({kPanel}, kOutput));
    // The box that stands for the whole output has to count as whole, although its width and
    // height are negative.
    EXPECT_TRUE(wholeIsCheaper({{0, 0, -1, -1}}, kOutput));
}

// Calls are told apart by their hashes alone: a change that left the hash as it was would leave its pixels
// undrawn. Each change here is the smallest of its kind, one bit or one pixel.
TEST(Damage, AnythingThatDecidesACallsPixelsChangesItsHash) {
    DrawCall base;
    base.kind = DrawCall::Kind::Copy;
    base.mix = Mix::Over;
    base.color = {200, 100, 50, 255};
    base.pictureId = 7;
    base.from = {0, 0, 30, 20};
    base.to = {100, 200, 30, 20};
    base.clip = {0, 0, 960, 640};
    // Takes the call by value, so that sealing leaves base as it was.
    const auto sealed = [](DrawCall call) {
        seal(call, {}, false);
        return call.hash;
    };
    const uint64_t hash = sealed(base);
    // A field that comes to decide what a call draws needs a line here. With x at -100 the target
    // ends at -70, wholly outside the clip, and the hash must differ even so.
    const std::pair<const char*, void (*)(DrawCall&)> changes[] = {
        {"kind", [](DrawCall& call) { call.kind = DrawCall::Kind::Fill; }},
        {"mix", [](DrawCall& call) { call.mix = Mix::Add; }},
        {"red", [](DrawCall& call) { call.color.r ^= 1; }},
        {"green", [](DrawCall& call) { call.color.g ^= 1; }},
        {"blue", [](DrawCall& call) { call.color.b ^= 1; }},
        {"alpha", [](DrawCall& call) { call.color.a ^= 1; }},
        {"picture", [](DrawCall& call) { call.pictureId = 8; }},
        {"picture far on", [](DrawCall& call) { call.pictureId |= 1ULL << 63; }},
        {"source", [](DrawCall& call) { call.from.x = 1; }},
        {"source height", [](DrawCall& call) { call.from.height = 21; }},
        {"target", [](DrawCall& call) { call.to.y = 201; }},
        {"target width", [](DrawCall& call) { call.to.width = 31; }},
        {"target left of the output", [](DrawCall& call) { call.to.x = -100; }},
        {"mirrored", [](DrawCall& call) { call.mirroredX = true; }},
        {"upside down", [](DrawCall& call) { call.mirroredY = true; }},
        {"clip", [](DrawCall& call) { call.clip.height = 639; }},
    };
    for (const auto& [what, change] : changes) {
        // Starts again from base, so that each entry is tested alone and a failure names the field
        // that was missed.
        DrawCall changed = base;
        change(changed);
        EXPECT_NE(sealed(changed), hash) << what;
    }
    EXPECT_EQ(sealed(base), hash) << "the same call, the same hash";
}

TEST(Damage, ATriangleFanIsBoundedByItsCornersWithAPixelForRounding) {
    DrawCall fan;
    fan.kind = DrawCall::Kind::Fan;
    fan.clip = {0, 0, 100, 100};
    const Vertex corners[] = {{{10.5f, 20}, {}}, {{30, 20}, {}}, {{30, 140}, {}}};
    seal(fan, corners, true);
    // The corners span x 10.5 to 30 and y 20 to 140. Rounded outwards with a pixel to spare, that
    // is 9 to 31 and 19 to 141; the clip then ends it at 100, leaving 22 by 81.
    EXPECT_EQ(fan.bounds, (PixelBox{9, 19, 22, 81})) << "clipped below";
    // Kept in a copy, since sealing the same fan again overwrites its hash.
    const uint64_t hash = fan.hash;
    // One corner moves down by 1, yet the outermost coordinates stay the same because the second
    // corner is still at y 20. The hash therefore has to take in the corners themselves, not just
    // the box around them.
    const Vertex moved[] = {{{10.5f, 21}, {}}, {{30, 20}, {}}, {{30, 140}, {}}};
    seal(fan, moved, true);
    EXPECT_NE(fan.hash, hash);
    // The positions equal those in moved; only the second part of the first vertex differs, so it
    // must count in the hash too.
    const Vertex sampledElsewhere[] = {{{10.5f, 21}, {1, 0}}, {{30, 20}, {}}, {{30, 140}, {}}};
    const uint64_t movedHash = fan.hash;
    seal(fan, sampledElsewhere, true);
    EXPECT_NE(fan.hash, movedHash);
}

}  // namespace
}  // namespace engine
