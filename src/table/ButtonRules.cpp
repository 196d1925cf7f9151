/*
 * Works out the action buttons from their previous state and the facts of the turn. judgeButtons
 * picks one of three cases (another's turn, the own last round, an earlier own round) and then
 * takes away raises that are too low. Each case touches only the buttons it has a rule for, so the
 * others carry over from the state passed in. Later steps override earlier ones, which makes their
 * order matter.
 */
#include "table/ButtonRules.h"

namespace jinhua::rules {

namespace {

// Works one way only: a false condition leaves the button as it was and does not switch it off.
void enableIf(bool condition, int& button) {
    if (condition) button = BUTTON_ON;
}

/// Switching the button off also unticks its box and ends the automatic follow.
void stopFollowingToEnd(ButtonVerdict& verdict) {
    verdict.buttons.followToEnd = BUTTON_OFF;
}

/// An all-in can only be answered in kind, or folded to.
void afterAllIn(ButtonVerdict& verdict, const TurnFacts& facts) {
    ActionButtons& buttons = verdict.buttons;
    buttons.compare = buttons.raise = buttons.follow = BUTTON_OFF;
    stopFollowingToEnd(verdict);
    enableIf(facts.inHand && !facts.looked, buttons.look);
    enableIf(facts.inHand, buttons.fold);
}

void ownLastRound(ButtonVerdict& verdict, const TurnFacts& facts) {
    if (facts.round == kLastRound) verdict.hint = "biaoyu_bipaitishi1.png";
    enableIf(!facts.looked, verdict.buttons.look);
    enableIf(!facts.folded, verdict.buttons.fold);
    // Even zero coins are enough to compare here, unlike a follow in earlier rounds, which must be
    // covered in full.
    enableIf(facts.coins >= 0, verdict.buttons.compare);
    stopFollowingToEnd(verdict);
}

void ownTurn(ButtonVerdict& verdict, const TurnFacts& facts) {
    ActionButtons& buttons = verdict.buttons;
    // A player who has looked pays double: at a bet of 500 that takes 1000 coins, otherwise 500.
    // The bet is widened first so that doubling can't overflow an int.
    const bool canPay = facts.coins >= int64_t{facts.bet} * (facts.looked ? 2 : 1);
    // While the box is ticked and the coins suffice, following is automatic, so follow and raise
    // are not offered. Too few coins lead to the other branch, which removes the tick.
    if (canPay && buttons.followToEnd == BUTTON_TICKED) {
        enableIf(!facts.looked, buttons.look);
    } else {
        if (canPay) {
            buttons.raise = buttons.followToEnd = buttons.follow = BUTTON_ON;
        } else {
            stopFollowingToEnd(verdict);
        }
        enableIf(facts.round >= kFirstCompareRound, buttons.compare);
        enableIf(!facts.looked && facts.round >= kFirstLookRound, buttons.look);
        if (facts.round == kFirstCompareRound) verdict.hint = "biaoyu_bipaitishi2.png";
        if (!facts.looked && facts.round == kFirstLookRound) verdict.hint = "biaoyu_kanpaitishi1.png";
    }
    enableIf(!facts.folded, buttons.fold);

    if (facts.round < kFirstAllInRound) return;
    verdict.offerAllIn = facts.playersInHand == 2;
    // Runs last because it must undo the raise and follow enabled above.
    if (facts.allInSeen) afterAllIn(verdict, facts);
}

// A ticked follow-to-the-end survives other players' turns, unless the player folds, the last
// round comes or an all-in is seen.
void otherTurn(ButtonVerdict& verdict, const TurnFacts& facts) {
    ActionButtons& buttons = verdict.buttons;
    buttons.compare = buttons.raise = buttons.follow = BUTTON_OFF;
    if (facts.round < kFirstLookRound) buttons.look = BUTTON_OFF;
    if (facts.folded) buttons.look = buttons.fold = buttons.followToEnd = BUTTON_OFF;
    verdict.slideOut = facts.folded;
    if (facts.round >= kLastRound) buttons.followToEnd = BUTTON_OFF;
    if (facts.allInSeen) afterAllIn(verdict, facts);
}

/// A raise must go above the single stake.
void limitRaises(ActionButtons& buttons, const TurnFacts& facts) {
    const RoomStakes& room = roomStakes(facts.roomType);
    if (room.ante() == 0) return;
    // With chips of 200, 500 and 1000 and a bet of 500, the first two go off. Chips are never
    // switched back on here, so the caller must pass them in as on for a new hand.
    for (int chip = 0; chip < kRaiseChipCount; ++chip) {
        if (facts.bet >= room.raise(chip)) buttons.chips[chip] = BUTTON_OFF;
    }
    if (facts.bet >= room.stakes.back()) buttons.raise = BUTTON_OFF;
}

}  // namespace

ButtonVerdict judgeButtons(const ActionButtons& before, const TurnFacts& facts) {
    ButtonVerdict verdict{before};
    // After a resync the follow button keeps the state passed in; otherwise it starts off, and
    // only ownTurn can enable it.
    if (facts.ownTurn && !facts.resynced) verdict.buttons.follow = BUTTON_OFF;

    if (!facts.ownTurn) {
        otherTurn(verdict, facts);
    } else if (facts.round >= kLastRound) {
        ownLastRound(verdict, facts);
    } else {
        ownTurn(verdict, facts);
    }
    limitRaises(verdict.buttons, facts);
    return verdict;
}

}  // namespace jinhua::rules
