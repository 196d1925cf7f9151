#include "server/table/Strategy.h"

#include <algorithm>
#include <cmath>

#include "server/table/Cards.h"

namespace server {
namespace {

/// A move to consider, and the chance of making it when it is allowed.
struct Inclination {
    Action action;
    double chance;
};

/// The chance of holding the best hand. Rivals who stay in against raises hold better cards than most.
double confidence(const Situation& situation) {
    const double beatsOne = 1 - static_cast<double>(situation.place) / kHandCount;
    const double pressure = situation.facingAllIn ? 2.5 : situation.stake > 3 * situation.ante ? 1.5 : 1;
    return std::pow(beatsOne, std::sqrt(static_cast<double>(situation.rivals.size())) * pressure);
}

std::vector<Inclination> inclinations(const Situation& situation) {
    const double impatience = 0.1 * (situation.round - 2);
    if (situation.place == 0) {
        const bool pressed = situation.facingAllIn || situation.coins < 10 * int64_t{situation.stake};
        return {
            {Action::Look, pressed ? 1 : 0.3 + 2 * impatience}, {Action::Raise, 0.08}, {Action::Follow, 1}};
    }
    const double odds = confidence(situation);
    if (odds < 0.3)
        return {{Action::Fold, 0.8}, {Action::Compare, 0.6}, {Action::Raise, 0.3}, {Action::Follow, 1}};
    if (odds < 0.7) return {{Action::Compare, 0.35 + impatience}, {Action::Follow, 1}};
    return {{Action::AllIn, odds > 0.93 ? 0.25 : 0},
            {Action::Raise, 0.35},
            {Action::Compare, impatience},
            {Action::Follow, 1}};
}

}  // namespace

Move chooseMove(const Situation& situation, Random& random) {
    std::vector<Inclination> order = inclinations(situation);
    order.push_back({Action::Compare, 1});
    for (const Inclination& inclination : order) {
        // Of the raises, the first is the smallest.
        const auto move = std::ranges::find(situation.allowed, inclination.action, &Move::action);
        if (move == situation.allowed.end() || !random.chance(inclination.chance)) continue;
        return move->action == Action::Compare ? Move{Action::Compare, random.pick(situation.rivals)} : *move;
    }
    return {Action::Fold};
}

}  // namespace server
