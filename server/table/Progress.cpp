/*
 * Keeps an account's records of play up to date, each function changing the passed account in
 * place and leaving its coins alone.
 */
#include "server/table/Progress.h"

#include <algorithm>

namespace server {
namespace {

uint32_t taskFlagOf(HandKind kind) {
    switch (kind) {
        case HandKind::ThreeOfAKind: return 1;
        case HandKind::StraightFlush: return 4;
        case HandKind::Flush: return 16;
        default: return 0;
    }
}

}  // namespace

void gainExperience(Account& player, int exp, const std::vector<int>& levels) {
    player.exp += exp + player.vipLevel;
    // `levels[level - 1]` is what the current level needs, and the surplus carries over, so one
    // gain can climb several levels: where level 1 needs 100, 95 points and a gain of 10 make
    // level 2 with 5.
    while (player.level >= 1 && player.level < std::ssize(levels) && player.exp >= levels[player.level - 1]) {
        player.exp -= levels[player.level - 1];
        ++player.level;
    }
    // The top level subtracts nothing, so its points stop at the last entry. `levels` must not be
    // empty.
    player.exp = std::min(player.exp, levels.back());
}

void noteCardsSeen(Account& player, const Cards& cards) {
    const int place = placeOf(cards);
    // A negative place means that no hand is recorded yet.
    if (player.bestHandType < 0 || place < player.bestHandType) {
        player.bestHandType = place;
        player.bestHandCards = toText(cards);
    }
    player.daily.taskFlags |= taskFlagOf(kindOf(cards));
}

void noteHandPlayed(Account& player, int roomType) {
    ++player.daily.playCount;
    if (roomType == 3) ++player.daily.playCountRoom3;
}

void noteHandWon(Account& player, int roomType, int64_t payout) {
    ++player.totalWinCount;
    player.maxWin = std::max(player.maxWin, payout);
    ++player.daily.winCount;
    if (roomType == 3) ++player.daily.winCountRoom3;
    if (roomType == 4) ++player.daily.winCountRoom4;
    if (roomType == 5) ++player.daily.winCountRoom5;
}

}  // namespace server
