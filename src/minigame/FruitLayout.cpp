/*
 * Computes the fixed positions of the fruit machine's cells, lamps, buttons and bet numbers from
 * an index or a tag.
 */
#include "minigame/FruitLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace jinhua::fruit {

using engine::Vec2;

namespace {

constexpr int kCellPitch = 78;
constexpr int kStepsPerSide = 6;
constexpr int kFruitsPerSide = 4;

bool isOnTheRight(int fruit) {
    return fruit >= kFruitsPerSide;
}

int totalBetY(int fruit) {
    return 448 - 137 * (fruit % kFruitsPerSide);
}

}  // namespace

Vec2 cellCentre(int cell) {
    // Steps done on one of the four sides, 0 to 6. Cell 8 has 6 on side 0 and 2 on side 1, so it
    // stands at (250 + 156, 40 + 468) = (406, 508).
    const auto along = [cell](int side) { return std::clamp(cell - side * kStepsPerSide, 0, kStepsPerSide); };
    return {250 + kCellPitch * (along(1) - along(3)), 40 + kCellPitch * (along(0) - along(2))};
}

Vec2 prizeLampCentre(int lamp) {
    return {332 + 74 * lamp, 320 + 30 * std::abs(lamp - 2)};
}

Vec2 fruitButtonCentre(int fruit) {
    return {isOnTheRight(fruit) ? 918 : 46, 486 - 136 * (fruit % kFruitsPerSide)};
}

Vec2 unitMarkCentre(int fruit) {
    return {isOnTheRight(fruit) ? 856 : 196, totalBetY(fruit)};
}

std::optional<Vec2> betNumberPosition(int tag, int number) {
    constexpr int kOwnXByDigits[] = {192, 166, 136, 106};
    constexpr int kTotalXByDigits[] = {170, 148, 126, 104};
    constexpr int kToTheRightSide = 664;
    constexpr int kOwnAboveTotal = 64;

    const size_t digits = std::to_string(number).size();
    if (digits > std::size(kOwnXByDigits)) return std::nullopt;
    const bool own = tag < TAG_FIRST_TOTAL_BET;
    // Tag 79 with the number 250 is the total of fruit 5: three digits start at 126 + 664 = 790,
    // at height 448 - 137 = 311.
    const int fruit = tag - (own ? TAG_FIRST_OWN_BET : TAG_FIRST_TOTAL_BET);
    return Vec2(
        (own ? kOwnXByDigits : kTotalXByDigits)[digits - 1] + (isOnTheRight(fruit) ? kToTheRightSide : 0),
        totalBetY(fruit) + (own ? kOwnAboveTotal : 0));
}

}  // namespace jinhua::fruit
