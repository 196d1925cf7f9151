#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace jinhua {

struct PokerCard {
    static constexpr int kAce = 14;

    char suit = 0;  ///< 'A' to 'D'
    int rank = 0;   ///< 2 to `kAce`

    /// Reads the servers' form, "14,A". Nothing unless it is a card of the deck.
    static std::optional<PokerCard> parse(std::string_view text);
    std::string text() const;

    bool isValid() const;
    int pokerFrameNumber() const;
    /// The picture of the card's face; only a valid card has one.
    std::string frameName() const;

    bool operator==(const PokerCard&) const = default;
};

using PokerHand = std::array<PokerCard, 3>;

/// Reads "14,A|2,B|3,C". Nothing unless it starts with three cards of the deck.
std::optional<PokerHand> parsePokerHand(std::string_view text);

/// The hand types of the side bet, best first.
enum PaiXing : int {
    PAIXING_NONE = 0,
    PAIXING_BAOZI = 1,    ///< three of a kind
    PAIXING_SHUNJIN = 2,  ///< straight flush
    PAIXING_JINHUA = 3,   ///< flush
    PAIXING_SHUNZI = 4,   ///< straight
    PAIXING_DUIZI = 5,    ///< pair
    PAIXING_SANPAI = 6,   ///< high card
};

/// A-2-3 is a straight; 2-K-A is not.
PaiXing classifyHand(const PokerHand& hand);
/// "豹子" to "散牌"; empty for any other number.
std::string paiXingName(int paiXing);

}  // namespace jinhua
