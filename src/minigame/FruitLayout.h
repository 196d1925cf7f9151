#pragma once

#include <optional>

#include "engine/graphics/Geometry.h"

/// What lies where on the fruit machine. The cabinet's picture is drawn to the same places.
namespace jinhua::fruit {

/// Each is also the node's z. The lamps lie behind the cabinet and shine through its windows.
enum Tag : int {
    TAG_UNLIT_GLASS = 0,
    TAG_LAMP = 1,
    TAG_FIRST_CELL_LIGHT = 2,
    TAG_CABINET = 12,
    TAG_EXIT_BUTTON = 14,
    TAG_CHAT_BUTTON = 15,
    TAG_QUICK_BUY_BUTTON = 16,
    TAG_PHOTO = 17,
    TAG_COINS = 18,
    TAG_DIAMONDS = 19,
    TAG_HORN = 20,
    TAG_HORN_STRIP = 21,
    TAG_LEADING_FRAME = 47,
    TAG_FIRST_CELL_FRAME = 48,
    TAG_FIRST_FRUIT_BUTTON = 58,
    TAG_FIRST_OWN_BET = 66,
    TAG_FIRST_TOTAL_BET = 74,
    TAG_HELP = 82,
    TAG_CLOCK = 83,
    TAG_FIRST_PRIZE_LAMP = 85,
    TAG_PRIZE_MARKER = 90,
    TAG_PRIZE_NAME = 91,
    TAG_RESULT_PANEL = 96,
    TAG_SGJ_LA_BA = 97,
    TAG_SGJ_TALK = 98,
    TAG_QUICK_BUY = 99,
    TAG_BUY_CONFIRM = 100,
    TAG_TOAST = 101,
};

/// The clock's children.
enum ClockTag : int { TAG_CLOCK_TENS = 1, TAG_CLOCK_UNITS = 2 };

/// Cell 0 is the bottom left corner, and the ring runs clockwise.
engine::Vec2 cellCentre(int cell);
engine::Vec2 prizeLampCentre(int lamp);

/// Fruits 0 to 3 run down the left side, and 4 to 7 down the right.
engine::Vec2 fruitButtonCentre(int fruit);
/// The 万 behind all players' bets.
engine::Vec2 unitMarkCentre(int fruit);

/// Where the first digit of the bet number with that tag stands, so that every number ends near the same
/// point. Nothing for one that is too long for its window.
std::optional<engine::Vec2> betNumberPosition(int tag, int number);

}  // namespace jinhua::fruit
