#pragma once

#include "support/game/Game.h"
#include "table/JHLayer.h"

namespace jinhua::test {

/// The game, with the taps that it takes to play at the card table against the server's computer players.
/// The player sits on seat 0, and they on the seats that follow.
class TableGame : public Game {
public:
    using Game::Game;

    static constexpr const char* kThreeAces = "14,A|14,B|14,C";
    static constexpr const char* kWorstHand = "2,A|3,B|6,C";

    /// The computer players only ever follow, so that a hand goes the way that the test plays it.
    static server::Move alwaysFollow(const server::Situation&) { return {server::Action::Follow}; }
    static server::Move alwaysFold(const server::Situation&) { return {server::Action::Fold}; }

    struct Visit {
        int computers = 2;
        /// Without one they play their own game.
        server::ComputerPolicy policy = alwaysFollow;
        /// One of the three rooms that the lobby has a button for.
        RoomType room = ROOM_XINSHOU;
        std::function<void(server::Account&)> prepare;
        /// Otherwise they start hands without the player.
        bool waitForPlayer = true;
    };

    /// Logs in, enters the room from the lobby, and waits until the computer players have sat down too.
    void sitDown(const Visit& visit);
    void sitDown() { sitDown(Visit()); }

    /// Null when the table is not the running scene.
    static JHLayer* table() { return JHLayer::running(); }
    /// The table's child of that `TableTag`, or null.
    static engine::Node* part(int tag) { return table() ? table()->child(tag) : nullptr; }
    template <class... Tags>
    static std::string textOf(Tags... tags) {
        const engine::Label* const found = table() ? table()->childAs<engine::Label>(tags...) : nullptr;
        return found ? found->text() : "(no such label)";
    }
    static bool isEnabled(int tag) { return part(tag) && part(tag)->opacity() == rules::BUTTON_ON; }
    void tapPart(int tag) { tap(part(tag)); }

    /// Taps the ready button as soon as there is one.
    void getReady();
    /// Gets ready and waits for the first turn, which is the player's.
    void startHand(const std::map<int, std::string>& hands = {});
    /// Until the player has the turn and the buttons take taps. False when the hand ends first.
    [[nodiscard]] bool waitForOwnTurn();
    /// Taps an action button, and waits for the reply.
    void act(int buttonTag);
    /// Follows until it is the player's turn in that round.
    void followUntilRound(int round);
    /// Until the table has been cleared and the ready button is back.
    void waitForNextHand();
    /// A whole hand: follows, compares as soon as that is allowed, and waits until the table has been
    /// cleared.
    void playHand();

    /// The balances agree, and every seat shows the coins that the server has for its player.
    testing::AssertionResult coinsOnScreenAgree();
};

}  // namespace jinhua::test
