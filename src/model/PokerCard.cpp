/*
 * Turns the servers' card text into cards and hands, and gives their type, name and picture.
 * parsePokerHand splits a hand at the bars and leaves each field to PokerCard::parse, which lets
 * through only what isValid accepts. classifyHand makes no such check itself and takes its three
 * cards as valid.
 */
#include "model/PokerCard.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Format.h"
#include "toolkit/CCUtil.h"

namespace jinhua {
namespace {

constexpr int kLowestRank = 2;

/// The hundreds digit of a card's picture; 0 for a letter that is no suit.
int suitDigit(char suit) {
    // The digits do not follow the letters: B is 4, C is 2 and D is 3.
    switch (suit) {
        case 'A': return 1;
        case 'B': return 4;
        case 'C': return 2;
        case 'D': return 3;
        default: return 0;
    }
}

}  // namespace

std::optional<PokerCard> PokerCard::parse(std::string_view text) {
    const size_t comma = text.find(',');
    // A comma at the very end leaves no suit letter to read.
    if (comma == std::string_view::npos || comma + 1 == text.size()) return std::nullopt;

    PokerCard card{.suit = text[comma + 1]};
    const char* rankEnd = text.data() + comma;
    // The number must end exactly at the comma, so "1x,A" and ",A" fail. One too large for an int
    // leaves the rank at 0, which isValid refuses.
    if (std::from_chars(text.data(), rankEnd, card.rank).ptr != rankEnd || !card.isValid())
        return std::nullopt;
    return card;
}

std::string PokerCard::text() const {
    return engine::format("%d,%c", rank, suit);
}

bool PokerCard::isValid() const {
    return suitDigit(suit) != 0 && rank >= kLowestRank && rank <= kAce;
}

int PokerCard::pokerFrameNumber() const {
    // The two of suit A is 101 and the ace of suit B is 400 + 14 - 1 = 413.
    return suitDigit(suit) * 100 + rank - 1;
}

std::string PokerCard::frameName() const {
    return engine::format("%d.png", pokerFrameNumber());
}

std::optional<PokerHand> parsePokerHand(std::string_view text) {
    const auto fields = CCUtil::strJGSplit(text, '|');
    PokerHand hand;
    // Fields after the third are ignored.
    if (fields.size() < hand.size()) return std::nullopt;

    for (size_t i = 0; i < hand.size(); ++i) {
        const auto card = PokerCard::parse(fields[i]);
        if (!card) return std::nullopt;
        hand[i] = *card;
    }
    return hand;
}

PaiXing classifyHand(const PokerHand& hand) {
    std::array ranks{hand[0].rank, hand[1].rank, hand[2].rank};
    std::ranges::sort(ranks);
    const auto [low, middle, high] = ranks;
    // In sorted order, equal ends mean that all three ranks are equal.
    if (low == high) return PAIXING_BAOZI;

    // The ace sorts high, so A-2-3 arrives as 2, 3, 14 and needs the second alternative.
    const bool straight =
        middle == low + 1 && (high == middle + 1 || (low == kLowestRank && high == PokerCard::kAce));
    const bool flush = hand[0].suit == hand[1].suit && hand[1].suit == hand[2].suit;
    if (flush) return straight ? PAIXING_SHUNJIN : PAIXING_JINHUA;
    if (straight) return PAIXING_SHUNZI;
    return low == middle || middle == high ? PAIXING_DUIZI : PAIXING_SANPAI;
}

std::string paiXingName(int paiXing) {
    constexpr const char* kNames[] = {"豹子", "顺金", "金花", "顺子", "对子", "散牌"};
    return paiXing >= PAIXING_BAOZI && paiXing <= PAIXING_SANPAI ? kNames[paiXing - PAIXING_BAOZI] : "";
}

}  // namespace jinhua
