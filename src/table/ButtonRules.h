#pragma once

#include "table/TableRules.h"

// Which action buttons the player may press.

namespace jinhua::rules {

/// A button's state is its opacity.
enum ButtonState : int {
    BUTTON_OFF = 100,
    BUTTON_TICKED = 250,  ///< follow-to-the-end, while its box is ticked
    BUTTON_ON = 255,
};

struct ActionButtons {
    int fold = BUTTON_OFF;
    int look = BUTTON_OFF;
    int compare = BUTTON_OFF;
    int raise = BUTTON_OFF;
    int follow = BUTTON_OFF;
    int followToEnd = BUTTON_OFF;
    std::array<int, kRaiseChipCount> chips{BUTTON_ON, BUTTON_ON, BUTTON_ON, BUTTON_ON};
};

struct TurnFacts {
    bool ownTurn = true;
    /// The table was rebuilt from a snapshot, rather than moved on by an action.
    bool resynced = false;
    int roomType = 0;
    int round = 1;
    int bet = 0;  ///< the single stake
    int64_t coins = 0;
    int playersInHand = 0;
    bool inHand = true;  ///< the own player is one of them
    bool looked = false;
    bool folded = false;
    bool allInSeen = false;
};

struct ButtonVerdict {
    ActionButtons buttons;
    const char* hint = nullptr;  ///< a picture that points out what has just become possible
    bool offerAllIn = false;
    bool slideOut = false;
};

/// The buttons after an action, from what they were before it.
ButtonVerdict judgeButtons(const ActionButtons& before, const TurnFacts& facts);

}  // namespace jinhua::rules
