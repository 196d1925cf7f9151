// Playing cards, and the item cards of the bag and the shop.

#include "kit/Kit.h"

namespace art {
namespace {

constexpr Tone kTeal = {0x4fd6c8, 0x127a7c};

/// Dao ju: an item.
Picture itemCard(Tone tone, const Picture& emblem, const std::string& name) {
    const Path field = rect(8, 9, 88, 112, 6);
    // The rays are wider than the card, so the face is cut to the field before it goes on the
    // panel. The gold edge stays uncovered.
    const Picture face = Picture(104, 128)
                             .put(rays(170, kWhite.alpha(0.45), 12), 52, 78)
                             .fill(rect(0, 0, 104, 38), kInk.alpha(0.55))
                             .clipped(field);
    return panel(104, 128, 10, tone)
        .put(face)
        .stroke(field, kCream.alpha(0.7), 1)
        .put(emblem.shadowed(), 52, 79)
        .put(title(name, 22), 52, 24);
}

Picture noCompareEmblem() {
    // The bar's ends lie 29.7 from the centre of a ring of radius 30, so they meet it. As one
    // path, ring and bar get a single stroke.
    const Path sign = circle(36, 36, 30).add(line({{15, 57}, {57, 15}}));
    return Picture(72, 72)
        .fill(circle(36, 36, 30), kPaper)
        .put(label("比", 40, kInk))
        .stroke(sign, kRed.dark.lighter(0.1), 6);
}

Picture swapEmblem() {
    // The cards lean apart and overlap, and the button comes last to lie on both.
    return Picture(80, 72)
        .put(cardBack().scaled(0.5).rotated(-14), 25, 41)
        .put(card(Suit::Hearts, kAce).scaled(0.5).rotated(14), 55, 41)
        .put(roundButton(36, icon(Icon::Swap, 20, kWhite), kOrange), 40, 18);
}

/// The game writes the pack's name across the bottom.
Picture vipPack() {
    return Picture(104, 128)
        .put(glow(104), 52, 72)
        .put(glyph("🎁", 84).shadowed(), 52, 62)
        .put(glyph("👑", 40).rotated(16), 76, 104);
}

}  // namespace

ART_SHEET(Common) {
    for (const Suit suit : {Suit::Diamonds, Suit::Clubs, Suit::Hearts, Suit::Spades}) {
        for (int rank = 2; rank <= kAce; ++rank) {
            // The suit gives the hundreds and the rank less one the rest: rank 2 of a suit with
            // the value 1 is "101.png".
            const std::string name = std::to_string(static_cast<int>(suit) * 100 + rank - 1) + ".png";
            sheet.add(name, card(suit, rank));
            // Another seat's shown hand: it must clear the stake box 56 points below the cards.
            sheet.add("xiaopai_" + name, card(suit, rank).fitted(60, 84).framed(60, 84));
        }
    }
    // Bei mian: the back; qi pai: folded; xiao: small.
    const Picture back = cardBack();
    // The folded look is the same back in grey and a quarter darker, so both small versions below
    // match the large ones.
    const Picture folded = cardBack(kGrey).greyed().darkened(0.25);
    sheet.add("pai_beimian.png", back);
    sheet.add("pai_beimian_qipai.png", folded);
    // Framing after fitting fixes the size at 50 by 68, even if the fitted card fills only one
    // side.
    sheet.add("xiaopai_beimian.png", back.fitted(50, 68).framed(50, 68));
    sheet.add("xiaopai_beimian_qipai.png", folded.fitted(50, 68).framed(50, 68));

    // Emblems are made to fit the field above the name strip, since itemCard() places them without
    // scaling.
    sheet.add("daojuda_01.png", itemCard(kBlue, noCompareEmblem(), "禁比卡"));
    sheet.add("daojuda_02.png", itemCard(kGreen, swapEmblem(), "换牌卡"));
    sheet.add("daojuda_03.png", itemCard(kOrange, burst(76, kRed).put(title("×2", 32)), "加倍卡"));
    sheet.add("daojuda_04.png",
              itemCard(kRed, glyph("💥", 44).framed(44, 44).put(glyph("🥾", 62)), "踢人卡"));
    sheet.add("daojuda_05.png", itemCard(kGrey, glyph("💰", 62).put(glyph("🗡", 40), 52, 20), "打劫卡"));
    sheet.add("daojuda_06.png", itemCard(kTeal, glyph("🚪", 64).put(glyph("🔑", 36), 52, 18), "房间卡"));
    sheet.add("daojuda_07.png", itemCard(kPurple, glyph("📝", 62), "改名卡"));
    sheet.add("daojuda_08.png", vipPack());
}

}  // namespace art
