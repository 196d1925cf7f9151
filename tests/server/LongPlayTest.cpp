/*
 * Plays thousands of hands over real connections to show that no coins appear or vanish and that
 * tables keep moving. Each Person hears the server's messages and builds its own picture of seats,
 * turn and coins; decide() then sends a random move from that picture. A snapshot sets the
 * picture, later moves change it, and at the end its coins have to agree with the server's
 * accounts. Two more tests check that computer players repeat their game under one seed and that
 * run() serves from its own thread.
 */
#include <algorithm>
#include <list>
#include <set>
#include <thread>
#include <utility>

#include "server/ServerTest.h"
#include "server/TableRequests.h"
#include "server/core/World.h"

namespace server {
namespace {

/// A person who follows the table as the client does: it keeps its own coins, and works out the turn and the
/// end of a hand from the moves alone.
struct Person {
    std::string device;
    TestClient link;
    // link has to be declared above, since members are set up in that order and this one reads the
    // login record.
    int64_t coins = link.loginRecord.i64(69);
    int seat = -1;
    bool entering = false;
    bool ready = false;
    bool dealing = false;
    /// The seats that are still in the hand, while one runs.
    std::set<int> inHand;
    int acting = 0;

    bool hasTurn() const { return !dealing && inHand.size() > 1 && acting == seat; }

    void hear() {
        // Handling a message can send a request, so this goes on until a round brings nothing new.
        for (auto news = link.takeAll(); !news.empty(); news = link.takeAll()) {
            for (const Received& message : news) hear(message);
        }
    }

    void hear(const Received& message) {
        if (message.status() >= 0) {
            // A bare status in answer to an entry request ends the wait, and decide() may try
            // again.
            entering &= message.code() != MSG_ENTER_ROOM;
            return;
        }
        switch (message.code()) {
            case MSG_ENTER_ROOM:
            case MSG_TABLE_INFO: hearSnapshot(message); break;
            case MSG_HAND_UP:
                coins -= message.i32(30);
                ready = true;
                if (message.i32(13) == 2) deal();
                break;
            case MSG_PLAYER_INFO:
                EXPECT_FALSE(message.u16(13) == 2 && inHand.contains(message.i32(89)))
                    << "left without folding";
                if (message.i32(85) == 2 && inHand.empty()) deal();
                break;
            case MSG_SELF_ACTION:
            case MSG_OTHER_ACTION: hearMove(message); break;
            case MSG_SELF_REWARD:
                coins += std::stoll(message.bytes.substr(message.bytes.find('$', 13) + 1));
                break;
            case MSG_EXIT_ROOM:
                // The message also carries an amount, in the same text field as the reward below,
                // so the case runs on into that one.
                seat = -1;
                inHand.clear();
                [[fallthrough]];
            case MSG_HUO_DONG_REWARD: coins += std::stoll(message.text(13, 100)); break;
            default: break;
        }
    }

    void deal() {
        // exchange() returns the old value, so one snapshot is asked for however many messages
        // announce the deal. hearSnapshot() clears the flag.
        if (!std::exchange(dealing, true)) link.send(Writer(MSG_TABLE_INFO));
    }

    void hearSnapshot(const Received& message) {
        seat = message.text(375, 50).back() - '0';
        entering = dealing = false;
        ready = message.i32(323 + 4 * seat) == 1;
        inHand.clear();
        for (int other = 0; other < kSeats; ++other) {
            // Each seat has four bytes, so seat 3 has its state at 335 and its flags at 355. State
            // 2 with bit 2 clear means still in the hand.
            if (message.i32(323 + 4 * other) == 2 && !(message.i32(343 + 4 * other) & 2))
                inHand.insert(other);
        }
        acting = message.i32(469);
    }

    void hearMove(const Received& message) {
        if (message.u8(13) != 0) return;
        const int action = message.u8(14);
        const int mover = message.i32(23);
        if (message.code() == MSG_SELF_ACTION) {
            coins -= message.i32(27);
        } else if (action != 3 || message.i32(15) != seat) {
            // A comparison against this seat is the one case where another player's move may show
            // cards.
            EXPECT_EQ(message.text(43, 50), "") << "cards that are not this player's to see";
        }
        if (inHand.empty()) return;

        // Folding and looking may come out of turn; other moves must come from the seat that this
        // side worked out.
        if (action != kFold && action != kLook) {
            EXPECT_EQ(mover, acting);
        }
        if (action == kFold) inHand.erase(mover);
        if (action == 3) inHand.erase(message.i32(35));
        if (mover == acting && action != kLook) {
            // The mover may already be erased, which upper_bound() does not mind: with {0, 4} left
            // after seat 2 folds, it finds 4. Past the highest seat the turn wraps round to the
            // lowest.
            const auto next = inHand.upper_bound(mover);
            acting = next == inHand.end() ? *inHand.begin() : *next;
        }
        if (inHand.size() > 1) return;
        // With one seat left, acting is the winner: either the turn has just moved there or it
        // never left. The winner has to ask for the reward.
        if (acting == seat) link.send(Writer(MSG_SELF_REWARD));
        inHand.clear();
    }
};

class LongPlayTest : public ServerTest {
protected:
    void decide(Person& person) {
        if (person.entering) return;
        TestClient& link = person.link;
        if (person.seat < 0) {
            person.entering = true;
            link.send(enterRequest(3));
        } else if (random.chance(0.02)) {
            link.send(exitRequest(random.chance(0.5)));
        } else if (person.hasTurn()) {
            // The pick may be the person's own seat, so a comparison can be senseless. hear()
            // passes over a bare status that refuses a move.
            const int rival = random.pick(std::vector(person.inHand.begin(), person.inHand.end()));
            const Writer moves[] = {
                actionRequest(kFollow),         actionRequest(kFollow), actionRequest(kRaise, 3000),
                actionRequest(kCompare, rival), actionRequest(kLook),   actionRequest(kAllIn),
                actionRequest(kFold),           actionRequest(kFold),   actionRequest(kFold)};
            link.send(random.pick(moves));
        } else if (person.inHand.empty() && !person.ready && !person.dealing && random.chance(0.95)) {
            link.send(Writer(MSG_HAND_UP));
        } else if (person.inHand.contains(person.seat) && random.chance(0.05)) {
            link.send(actionRequest(kFold));
        }
    }

    int64_t allCoins(int64_t Account::*field) {
        int64_t sum = 0;
        server->withWorld([&](World& world) {
            for (const Account* account : world.accounts().all()) sum += account->*field;
        });
        return sum;
    }

    Random random{7};
};

TEST_F(LongPlayTest, CoinsAreConservedAndNoTableStalls) {
    constexpr int kHands = 3000;
    constexpr int kPeople = 7;
    constexpr int64_t kFortune = 1'000'000'000;
    options.dataDir.clear();
    restart();
    server->setComputerPlayers({.count = 1});

    int hands = 0;
    int64_t fees = 0;
    std::map<PlayerId, int64_t> lastDealtIn;
    std::list<Person> people;
    // The guests have to exist before their coins are set, and each Person must log in after that,
    // because it copies its coins from the login record.
    for (int i = 0; i < kPeople; ++i) loginGuest("device" + std::to_string(i));
    server->withWorld([&](World& world) {
        for (Account* account : world.accounts().all()) account->coins = kFortune;
        world.events().handFinished.subscribe([&](const HandResult& hand) {
            int64_t taken = 0;
            for (const HandResult::Stake& stake : hand.stakes) {
                if (stake.player != hand.winner) taken += stake.coins;
                lastDealtIn[stake.player->id] = nowMicros;
            }
            ++hands;
            // The fee is 5 percent of what the losers staked, rounded down: 1,999 coins give 99.
            fees += taken * 5 / 100;
        });
    });
    const int64_t atStart = allCoins(&Account::coins);
    for (int i = 0; i < kPeople; ++i) {
        const std::string device = "device" + std::to_string(i);
        people.push_back({device, loginGuest(device)});
        lastDealtIn[people.back().link.id] = nowMicros;
    }

    while (hands < kHands && !HasFailure()) {
        for (Person& person : people) {
            person.hear();
            decide(person);
            person.hear();
            ASSERT_LT(nowMicros - lastDealtIn[person.link.id], toMicros(1200))
                << "stalled after " << hands << " hands";
        }
        if (random.chance(0.03)) {
            const std::string device = people.front().device;
            people.pop_front();
            // The new Person knows neither seat nor hand. It asks to enter and learns both from
            // the snapshot.
            people.push_back({device, loginGuest(device)});
        }
        // Now and then everybody dozes through a turn.
        jump(random.chance(0.03) ? 25 : 3);
    }

    // The sums can be compared only when no hand has coins in play, so everybody leaves first.
    for (Person& person : people) person.link.send(exitRequest());
    advance(10);
    for (Person& person : people) {
        person.link.send(exitRequest());
        person.hear();
    }
    advance(10);
    for (Person& person : people) {
        person.hear();
        EXPECT_EQ(person.coins, coinsOf(person.link.id));
    }
    EXPECT_EQ(allCoins(&Account::staked), 0);
    EXPECT_EQ(allCoins(&Account::coins), atStart - fees);
}

TEST_F(LongPlayTest, ComputerPlayersPlayAVariedGameThatASeedRepeats) {
    const auto watch = [&] {
        options.dataDir.clear();
        // Both runs must start at the same clock time, as well as from the same seed, or the moves
        // could differ.
        nowMicros = kStartSeconds * kMicrosPerSecond;
        restart();
        server->setComputerPlayers({.waitForPeople = false});
        TestClient watcher = loginGuest("phone");
        watcher.ask(enterRequest(1));
        std::vector<std::string> moves;
        for (int second = 0; second < 1800; ++second) {
            jump(1);
            for (const Received& message : watcher.takeAll()) {
                if (message.code() == MSG_OTHER_ACTION) moves.push_back(message.bytes);
            }
        }
        return moves;
    };
    const std::vector<std::string> moves = watch();
    for (const int action : {1, 2, 3, 4, 5}) {
        const auto count =
            std::ranges::count(moves, action, [](const std::string& move) { return move[14]; });
        EXPECT_GT(count, std::ssize(moves) / 50) << action;
    }
    EXPECT_TRUE(watch() == moves);
}

using LinkServerTest = ServerTest;

TEST_F(LinkServerTest, RunServesOnItsOwnThreadUntilStopped) {
    TestClient player = loginGuest("phone");
    // connect() would give the client a step that polls the server from this thread, while run()
    // serves on another. The login above needs that step, so it comes before the thread starts.
    TestClient stranger(server->ports().master, [] {});
    std::thread loop([this] { server->run(); });
    const auto arrives = [](TestClient& client, MessageCode code) {
        for (int tries = 0; tries < 5000; ++tries) {
            if (client.take(code)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };
    for (int round = 0; round < 3; ++round) {
        stranger.send(Writer(MSG_IP_AND_PORT, 19));
        EXPECT_TRUE(arrives(stranger, MSG_IP_AND_PORT));
        server->sendAs(player.id, Writer(MSG_HEART_BREAK));
        EXPECT_TRUE(arrives(player, MSG_HEART_BREAK));
    }
    // join() waits for run() to return, so stop() has to come first.
    server->stop();
    loop.join();
}

}  // namespace
}  // namespace server
