#pragma once

// Things of the game, and light.

#include <string>

#include "kit/Picture.h"

namespace art {

Picture coin(double size);
/// A heap of `count` coins, up to 21, filling the size as far as its shape allows.
Picture coinPile(double width, double height, int count);
Picture diamond(double size);
Picture chip(double size, Tone tone, const std::string& words = "");
/// A treasure chest, 5 wide to 4 high; an open one is full of coins.
Picture chest(double width, Tone tone = kWood, bool open = false);
/// An exchange voucher, 5 wide to 3 high.
Picture voucher(double width);
/// A head-and-shoulders glyph on a pastel square.
Picture avatar(double size, const std::string& face, Tone tone, double radius = 0);

/// Numbered as the hundreds of a card picture's name.
enum class Suit { Diamonds = 1, Clubs, Hearts, Spades };
constexpr int kJack = 11, kQueen = 12, kKing = 13, kAce = 14;

Picture suitMark(Suit suit, double size);
/// Cards are 74 × 102; scale them for any other size.
Picture card(Suit suit, int rank);
Picture cardBack(Tone tone = kWine);
/// Cards spread like a hand, `degrees` apart.
Picture fan(const std::vector<Picture>& cards, double degrees = 15);

/// Beams from the centre that fade towards the rim.
Picture rays(double size, Color color = kCream, int count = 16);
Picture glow(double size, Color color = kYellow);
/// A four-pointed glint.
Picture sparkle(double size, Color color = kWhite);
/// Glints scattered over an area; the same `seed` gives the same scatter.
Picture sparkles(double width, double height, int count, int seed = 0, Color color = kCream);
/// A spiky blast, as behind a price or a hit.
Picture burst(double size, Tone tone = kOrange, int points = 14);
/// Copies of `piece` flying outwards and fading as `progress` runs from 0 to 1.
Picture scatter(double size, const Picture& piece, int count, double progress);

/// A repeatable stand-in for chance: a number from 0 to 1 that depends only on its arguments.
double noise(int index, int seed = 0);

}  // namespace art
