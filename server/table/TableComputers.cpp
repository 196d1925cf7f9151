#include <algorithm>

#include "server/table/Strategy.h"
#include "server/table/Table.h"

namespace server {
namespace {

/// What a computer player brings to a table at least, in antes.
constexpr int64_t kBuyInAntes = 100;

constexpr const char* kChatReplies[] = {"哈哈，说得对", "别聊了，快下注吧", "这把我感觉不错哦",
                                        "祝你好运！",   "今天手气一般般",   "同桌就是缘分"};

}  // namespace

int Table::computersWanted() const {
    const int people = peopleCount();
    return people == 0 ? 0 : std::min(house_.computers.count, kSeats - people);
}

bool Table::lacksComputer() const {
    return countSeats(&Seat::hasComputer) < computersWanted() && !world_.idleComputerPlayers().empty();
}

/// Takes one of the poorest who can afford the room, so that the rich stay free for theirs.
int Table::seatComputer() {
    std::vector<Account*> idle = world_.idleComputerPlayers();
    const int64_t buyIn = std::max(room_.leastToEnter, kBuyInAntes * room_.ante);
    std::ranges::stable_sort(idle, {}, &Account::coins);
    const auto solvent =
        static_cast<int>(std::ranges::lower_bound(idle, buyIn, {}, &Account::coins) - idle.begin());
    const int choice = solvent + world_.random().below(kSeats);
    // Where there are too few of those, the house stakes one who has run short.
    Account& player = *idle[choice % idle.size()];
    player.coins = std::max(player.coins, buyIn);
    return take(player);
}

/// One who is not in the hand, if there is such a one.
int Table::leastMissedComputer() const {
    int found = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat].hasComputer() && !(seats_[found].hasComputer() && hand_ && !hand_->isIn(found)))
            found = seat;
    }
    return found;
}

/// Between hands they leave, join and get ready, one at a time.
std::function<void()> Table::nextChore() {
    if (countSeats(&Seat::hasComputer) > computersWanted()) return [this] { release(leastMissedComputer()); };
    const bool invited =
        !house_.computers.waitForPeople ||
        countSeats([](const Seat& seat) { return seat.hasPerson() && seat.status == kReady; }) > 0;
    std::function<void()> getOneReady;
    for (int seat = kSeats - 1; seat >= 0; --seat) {
        if (!seats_[seat].hasComputer() || seats_[seat].status != kSeated) continue;
        if (seats_[seat].player->coins < room_.leastToPlay) return [this, seat] { release(seat); };
        if (invited) getOneReady = [this, seat] { getReady(*seats_[seat].player); };
    }
    if (lacksComputer()) return [this] { announceArrival(seatComputer()); };
    return getOneReady;
}

void Table::scheduleChore() {
    if (busy() || computerTimer_.pending() || !nextChore()) return;
    const double rest = std::max(0.0, static_cast<double>(restUntil_ - world_.micros()) / kMicrosPerSecond);
    schedule(computerTimer_, rest + world_.random().between(0.4, 0.9), &Table::doChore);
}

void Table::doChore() {
    if (const std::function<void()> chore = nextChore()) chore();
}

void Table::moveComputer() {
    const int seat = hand_->acting();
    const Situation situation = hand_->situation(seat);
    const ComputerPolicy& policy = house_.computers.policy;
    const Move chosen = policy ? policy(situation) : chooseMove(situation, world_.random());
    for (const Move move : {chosen, Move{Action::Compare, situation.rivals.front()}, Move{Action::Fold}}) {
        if (hand_->check(seat, move) != kOk) continue;
        play(seat, move);
        return;
    }
}

void Table::answerChat() {
    if (!chatTimer_.pending()) schedule(chatTimer_, world_.random().between(2, 4), &Table::replyToChat);
}

void Table::replyToChat() {
    std::vector<int> speakers;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat].hasComputer()) speakers.push_back(seat);
    }
    if (speakers.empty()) return;
    const int seat = world_.random().pick(speakers);
    tellOthers(seat, tableChatMessage(number_, seat, world_.random().pick(kChatReplies)));
}

}  // namespace server
