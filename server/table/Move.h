#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace server {

constexpr int kSeats = 5;

/// Numbered as on the wire, except that a request spells a compare 13.
enum class Action { Follow = 1, Raise = 2, Compare = 3, Look = 4, Fold = 5, AllIn = 6 };

struct Move {
    Action action = Action::Follow;
    /// The new single stake of a raise, or the rival's seat of a compare.
    int argument = 0;
};

/// What a player knows when the turn comes.
struct Situation {
    int seat = 0;
    int round = 1;
    /// The single stake, and the ante that it started from.
    int stake = 0;
    int ante = 0;
    int64_t coins = 0;
    /// The hand's place among all hands, 1 the best; 0 until the player has looked.
    int place = 0;
    /// The seats of the others who are still in the hand.
    std::vector<int> rivals;
    /// The rival is all in, which leaves a compare or a fold.
    bool facingAllIn = false;
    /// Every move that the rules allow now.
    std::vector<Move> allowed;
};

/// Chooses a computer player's move. For a move that the rules refuse, the player compares, or else folds.
using ComputerPolicy = std::function<Move(const Situation&)>;

/// How the computer players behave; tests change it.
struct ComputerSettings {
    /// How many keep a person company at a table, 0 to 4. With 0 they also stay out of the two betting games.
    int count = 4;
    /// They get ready only after a person has, so that nobody is hurried into a hand.
    bool waitForPeople = true;
    /// Without one they play their own game.
    ComputerPolicy policy;
};

}  // namespace server
