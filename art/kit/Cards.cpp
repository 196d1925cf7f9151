/*
 * Composes playing cards from paths, text and glyphs. Faces and backs both start from blankCard
 * and are laid out in its fixed frame, while suitMark draws on a square of its own and scales to
 * the size asked for. fan takes finished cards and spreads them along an arc, with later cards
 * over earlier ones.
 */
#include <algorithm>

#include "kit/Props.h"
#include "kit/Text.h"

namespace art {
namespace {

constexpr double kCardWidth = 74, kCardHeight = 102;

Color inkOf(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? 0xd3262c : 0x1b1c26;
}

Picture blankCard() {
    // The body is inset by 1 at the sides and 1.5 at the bottom, and the dark shape beneath shows
    // there as a thin shadow.
    const Path body = rect(1, 1.5, kCardWidth - 2, kCardHeight - 2.5, 6);
    return Picture(kCardWidth, kCardHeight)
        .fill(rect(0, 0, kCardWidth, kCardHeight - 1, 7), kBlack.alpha(0.3))
        .fill(body, kPaper)
        .stroke(body, 0x9d998e, 0.8);
}

}  // namespace

Picture suitMark(Suit suit, double size) {
    const Color ink = inkOf(suit);
    // Used by spades and clubs only; its upper end is hidden under the shapes painted after it.
    const Path stem = Path()
                          .moveTo({50, 45})
                          .curveTo({48, 20}, {44, 10}, {33, 2})
                          .lineTo({67, 2})
                          .curveTo({56, 10}, {52, 20}, {50, 45});
    Picture mark(100, 100);
    switch (suit) {
        case Suit::Hearts: mark = mark.fill(heart(50, 50, 96), ink); break;
        case Suit::Spades:
            // A spade is a heart squashed to 92% of its height and turned upside down over the
            // stem. Centred at 59, its point ends just below 99.
            mark = mark.fill(stem, ink).put(
                Picture(100, 100).fill(heart(50, 50, 90), ink).scaled(1, 0.92).rotated(180), 50, 59);
            break;
        case Suit::Clubs:
            // Each circle is a separate fill. In one path the overlaps would become holes under
            // the even-odd rule. The middle circle closes the gap between the leaves.
            mark = mark.fill(stem, ink).fill(circle(50, 50, 14), ink);
            for (const Point leaf : {Point{50, 75}, {25, 40}, {75, 40}}) {
                mark = mark.fill(circle(leaf.x, leaf.y, 22.5), ink);
            }
            break;
        case Suit::Diamonds:
            mark = mark.fill(Path()
                                 .moveTo({50, 100})
                                 .curveTo({62, 80}, {76, 63}, {90, 50})
                                 .curveTo({76, 37}, {62, 20}, {50, 0})
                                 .curveTo({38, 20}, {24, 37}, {10, 50})
                                 .curveTo({24, 63}, {38, 80}, {50, 100}),
                             ink);
            break;
    }
    return mark.scaled(size / 100);
}

Picture card(Suit suit, int rank) {
    constexpr const char* kLetters[] = {"J", "Q", "K", "A"};
    constexpr const char* kCourt[] = {"💂", "👸", "🤴"};
    // Ranks from kJack up index the letters, so rank must not exceed kJack + 3.
    const std::string index = rank < kJack ? std::to_string(rank) : kLetters[rank - kJack];
    const Picture letter = text(
        index, 27, {.fill = inkOf(suit), .outline = inkOf(suit), .outlineWidth = 0.35, .font = Font::Serif});
    // Only the width is squeezed, so a wide index such as 10 keeps its height: 30 units wide is
    // scaled by 0.8 to 24.
    const Picture face = blankCard()
                             .put(letter.scaled(std::min(1.0, 24 / letter.width()), 1), 16, 84)
                             .put(suitMark(suit, 16), 16, 59);
    // Number cards and the ace carry one large mark instead of a portrait, slightly larger on the
    // ace.
    if (rank < kJack || rank == kAce) return face.put(suitMark(suit, rank == kAce ? 46 : 41), 45, 31);
    const Path niche = rect(27, 7, 41, 56, 5);
    const Picture portrait = Picture(kCardWidth, kCardHeight)
                                 .fill(niche, Tone{inkOf(suit).lighter(0.88), inkOf(suit).lighter(0.6)})
                                 .put(glyph(kCourt[rank - kJack], 50), 47.5, 32)
                                 .clipped(niche);
    // The frame is stroked after the portrait is clipped, so it covers the cut edge at full line
    // width.
    return face.put(portrait).stroke(niche, kGold, 1.2).put(suitMark(suit, 26), 50, 81);
}

Picture cardBack(Tone tone) {
    const Path field = rect(5, 5.5, kCardWidth - 10, kCardHeight - 10.5, 3);
    Path lattice;
    // Each slanted line covers 102 units sideways, so x has to run to about 74 + 102 = 176 before
    // the last one leaves the card.
    for (int x = 0; x < 180; x += 9) {
        // Multiplying by 1.0 makes a double, since braces do not accept an int variable for one.
        // All lines share one path and so one stroke, which keeps translucent crossings from
        // growing brighter.
        lattice.add(line({{x - kCardHeight, 0}, {x * 1.0, kCardHeight}}));
        lattice.add(line({{x * 1.0, 0}, {x - kCardHeight, kCardHeight}}));
    }
    const Picture pattern = Picture(kCardWidth, kCardHeight)
                                .fill(field, Tone{tone.light, tone.light.mixed(tone.dark, 0.6)})
                                .stroke(lattice, kWhite.alpha(0.2), 0.8)
                                .clipped(field);
    const Path seal = circle(kCardWidth / 2, kCardHeight / 2, 17);
    return blankCard()
        .put(pattern)
        .fill(seal, tone.light.mixed(tone.dark, 0.6))
        .stroke(seal, kGilt, 1.6)
        .put(text("花", 21, {.fill = kGilt, .font = Font::Serif}));
}

// Needs at least one card, and takes the first one's size for all.
Picture fan(const std::vector<Picture>& cards, double degrees) {
    const double height = cards.front().height();
    const double reach = height * 1.5;  // from the point that the cards turn about to their centres
    // The spread is centred: five cards 10 degrees apart run from -20 to 20, and a single card
    // stands upright.
    const double widest = degrees * (static_cast<double>(cards.size()) - 1) / 2;
    // With the turning point at (0, -reach), an upright card's centre is the origin, so this is
    // the last card's offset from it; y is zero or negative.
    const Point outermost = polar({0, -reach}, reach, widest);
    const Picture turned = cards.front().rotated(widest);
    // How far the tilted outer cards reach below the upright card's centre.
    const double below = turned.height() / 2 - outermost.y;
    Picture hand(2 * outermost.x + turned.width() + 6, below + height * 0.56 + 4);
    double angle = -widest;
    for (const Picture& one : cards) {
        hand = hand.put(one.rotated(angle).shadowed(3, 1),
                        polar({hand.width() / 2, below + 4 - reach}, reach, angle));
        angle += degrees;
    }
    return hand;
}

}  // namespace art
