/*
 * Plays the card table from the outside: taps go in through the screen, and the model and the
 * nodes show when to go on. sitDown has to come first; startHand or getReady then begins a hand,
 * waitForOwnTurn and act alternate through it, and waitForNextHand sees the table cleared. An
 * ASSERT in these void methods returns from that method alone, so the caller runs on unless it
 * checks.
 */
#include "support/game/TableGame.h"

#include <algorithm>

#include "model/CoinText.h"

namespace jinhua::test {

namespace {

/// Five players who all take their time, for twenty rounds.
constexpr float kLongestHandSeconds = 900;

}  // namespace

void TableGame::sitDown(const Visit& visit) {
    server().setComputerPlayers(
        {.count = visit.computers, .waitForPeople = visit.waitForPlayer, .policy = visit.policy});
    ASSERT_NO_FATAL_FAILURE(enterLobby(visit.prepare));
    tapText(visit.room == ROOM_XINSHOU ? "新手体验" : visit.room == ROOM_ZHONGJI ? "中级进阶" : "大师争霸");
    ASSERT_NE(waitFor<JHLayer>(), nullptr) << shows("the table").message();
    // The player is in the list too, hence "more than": with two computers it takes three entries.
    ASSERT_TRUE(waitUntil([&] { return std::ssize(controlCenter().playerInfos) > visit.computers; }));
    settle();
}

void TableGame::getReady() {
    ASSERT_TRUE(waitUntil([] { return part(TAG_BTN_READY); }));
    tapPart(TAG_BTN_READY);
    settle();
}

void TableGame::startHand(const std::map<int, std::string>& hands) {
    int lastSeat = 0;
    for (const PlayerInfo* player : controlCenter().playerInfos)
        lastSeat = std::max(lastSeat, player->seatNum);
    // The cards are stacked before the ready tap, because the hand may be dealt right after it.
    ASSERT_TRUE(server().stackDeal(hands, lastSeat));
    getReady();
    ASSERT_TRUE(waitForOwnTurn());
}

bool TableGame::waitForOwnTurn() {
    const ControlCenter& model = controlCenter();
    const auto ownTurn = [&] {
        return model.actingSeat == model.seatNum && part(TAG_TURN_RING) && !part(TAG_COMPARE_PANEL) &&
               !part(TAG_BTN_FOLD)->hasActions() && isEnabled(TAG_BTN_FOLD);
    };
    const auto over = [] { return !table() || part(TAG_WIN_LABEL) || part(TAG_BTN_READY); };
    // over() is asked first, so ownTurn looks at the fold button only while the table is running.
    return waitUntil([&] { return over() || ownTurn(); }, kLongestHandSeconds) && !over();
}

void TableGame::act(int buttonTag) {
    tapPart(buttonTag);
    settle();
}

void TableGame::followUntilRound(int round) {
    ASSERT_TRUE(waitForOwnTurn());
    while (controlCenter().roundCount < round) {
        ASSERT_TRUE(isEnabled(TAG_BTN_FOLLOW));
        act(TAG_BTN_FOLLOW);
        ASSERT_TRUE(waitForOwnTurn());
    }
}

void TableGame::waitForNextHand() {
    ASSERT_TRUE(waitUntil([] { return part(TAG_BTN_READY); }, kLongestHandSeconds));
    settle();
}

void TableGame::playHand() {
    getReady();
    while (waitForOwnTurn()) {
        const auto preferred = {TAG_BTN_COMPARE, TAG_BTN_FOLLOW, TAG_BTN_FOLD};
        // There is always a match: waitForOwnTurn has just returned true, which requires an
        // enabled fold button.
        act(*std::ranges::find_if(preferred, isEnabled));
        for (int seat = 0; seat < kSeatCount; ++seat) {
            // Each arrow is looked up afresh, since the tap on one may take the others away.
            if (part(TAG_COMPARE_ARROW + seat)) act(TAG_COMPARE_ARROW + seat);
        }
    }
    waitForNextHand();
}

testing::AssertionResult TableGame::coinsOnScreenAgree() {
    for (const PlayerInfo* player : controlCenter().playerInfos) {
        const std::string shown = textOf(TAG_AVATAR + player->seatNum, TAG_AVATAR_COINS);
        const std::string kept = shortCoinText(server().account(player->qjwyid).coins);
        if (shown != kept) {
            return testing::AssertionFailure()
                   << "seat " << player->seatNum << " shows " << shown << "; the server has " << kept;
        }
    }
    return balancesAgree();
}

}  // namespace jinhua::test
