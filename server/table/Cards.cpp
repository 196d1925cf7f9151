/*
 * Ranks three-card hands, converts them to and from text, and deals them from a deck. A hand is
 * reduced to a Strength, and a table built once from all possible strengths turns that into a
 * place, where 1 is the best and equal hands share a number. Comparing two hands is then a matter
 * of comparing two integers.
 */
#include "server/table/Cards.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

namespace server {
namespace {

/// Orders hands: the kind first, then the ranks in the order in which they count.
struct Strength {
    HandKind kind;
    std::array<int, 3> ranks;

    /// True for the better hand.
    bool operator<(const Strength& other) const {
        // Better hands sort first, so HandKind must list its kinds from best to worst. Ranks are
        // compared the other way round, since a higher rank is better.
        return kind != other.kind ? kind < other.kind : ranks > other.ranks;
    }
};

/// `high` ≥ `middle` ≥ `low`.
Strength strengthOf(int high, int middle, int low, bool suited) {
    if (high == low) return {HandKind::ThreeOfAKind, {high, middle, low}};
    if (high == middle) return {HandKind::Pair, {high, middle, low}};
    // The pair goes in front of the odd card: 9, 9, 13 stays below 10, 10, 2, because 10 beats 9
    // first.
    if (middle == low) return {HandKind::Pair, {low, middle, high}};
    const HandKind run = suited ? HandKind::StraightFlush : HandKind::Straight;
    // The ranks are all different by now, so a span of 2 means three in a row.
    if (high - low == 2) return {run, {high, middle, low}};
    // Ace, 3, 2 counts the ace as 1, which puts it below 4, 3, 2.
    if (high == kAce && middle == 3) return {run, {3, 2, 1}};
    return {suited ? HandKind::Flush : HandKind::HighCard, {high, middle, low}};
}

Strength strengthOf(const Cards& cards) {
    std::array ranks{cards[0].rank, cards[1].rank, cards[2].rank};
    std::sort(ranks.begin(), ranks.end());
    return strengthOf(ranks[2], ranks[1], ranks[0],
                      cards[0].suit == cards[1].suit && cards[1].suit == cards[2].suit);
}

std::map<Strength, int> countPlaces() {
    std::map<Strength, int> table;
    for (int high = 2; high <= kAce; ++high) {
        for (int middle = 2; middle <= high; ++middle) {
            for (int low = 2; low <= middle; ++low) {
                // The number of ways to give these ranks their suits.
                const bool distinct = high != middle && middle != low;
                // Three different ranks have 4 * 4 * 4 = 64 suitings, of which 4 are suited. A
                // triple leaves out one of four suits, and a pair has 6 suitings times 4 for the
                // odd card.
                table[strengthOf(high, middle, low, false)] = distinct ? 60 : high == low ? 4 : 24;
                if (distinct) table[strengthOf(high, middle, low, true)] = 4;
            }
        }
    }
    int place = 1;
    // Replaces each count by the number of better hands plus 1. Counts of 4, 4 and 4 at the front
    // become places 1, 5 and 9.
    for (auto& [strength, count] : table) place += std::exchange(count, place);
    return table;
}

}  // namespace

HandKind kindOf(const Cards& cards) {
    return strengthOf(cards).kind;
}

int placeOf(const Cards& cards) {
    static const std::map<Strength, int> places = countPlaces();
    return places.at(strengthOf(cards));
}

std::string toText(const Cards& cards) {
    std::string text;
    for (const Card& card : cards)
        text += (text.empty() ? "" : "|") + std::to_string(card.rank) + ',' + card.suit;
    return text;
}

std::optional<Cards> parseCards(std::string_view text) {
    Cards cards;
    std::string_view rest = text;
    for (Card& card : cards) {
        const size_t comma = rest.find(',');
        // Without a comma, or with nothing after it, there is no suit to read.
        if (comma == std::string_view::npos || comma + 1 == rest.size()) return std::nullopt;
        std::from_chars(rest.data(), rest.data() + comma, card.rank);
        card.suit = rest[comma + 1];
        if (card.rank < 2 || card.rank > kAce || card.suit < 'A' || card.suit > 'D') return std::nullopt;
        // Skips the comma, the suit and the separator. The last card has no separator, hence the
        // minimum.
        rest.remove_prefix(std::min(comma + 3, rest.size()));
    }
    // Writing the cards out again catches what the loop lets through, such as "05,A", a wrong
    // separator or trailing text.
    if (toText(cards) != text) return std::nullopt;
    return cards;
}

Deck::Deck() {
    for (const char suit : {'A', 'B', 'C', 'D'}) {
        for (int rank = 2; rank <= kAce; ++rank) cards_.push_back({rank, suit});
    }
}

void Deck::remove(const Cards& cards) {
    // Cards taken out here cannot be drawn later; one that is already gone changes nothing.
    for (const Card& card : cards) std::erase(cards_, card);
}

Cards Deck::draw(Random& random) {
    Cards cards;
    for (Card& card : cards) {
        // The last card fills the gap, so nothing has to shift. The deck must still hold three
        // cards when a draw begins.
        card = std::exchange(cards_[random.below(static_cast<int>(cards_.size()))], cards_.back());
        cards_.pop_back();
    }
    return cards;
}

}  // namespace server
