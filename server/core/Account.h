#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace server {

/// The user id that the protocol calls `qjwyid`.
using PlayerId = int64_t;
constexpr PlayerId kNobody = -1;

constexpr int kFemale = 0;
constexpr int kMale = 1;
constexpr int kGiftKinds = 20;

constexpr int kRenameCard = 70000;
constexpr int kKickCard = 70001;

/// Bits of `Account::accountFlags`.
constexpr uint32_t kPhotoUploaded = 1U << 0;
constexpr uint32_t kNameChosen = 1U << 1;

/// A player as the database keeps it. Change the fields directly: `Accounts` stores whatever changed before
/// the next reply goes out. A new field also needs its line in `visitColumns` (Accounts.cpp).
struct Account {
    PlayerId id = kNobody;
    bool computer = false;

    /// Empty for a guest, who is known by `device` alone.
    std::string login;
    std::string passwordHash;
    std::string device;

    /// As it is sent: a guest's ends in "__0".
    std::string name;
    int sex = kFemale;
    std::string signature;
    std::string contact;
    std::string place;
    int adminLevel = 0;

    int64_t coins = 0;
    /// Coins that have left `coins` for a hand or a bet that is not settled yet; a restart gives them back.
    int64_t staked = 0;
    int diamonds = 0;
    int vouchers = 0;
    /// Item id to count; an item that is used up has no entry.
    std::map<int, int> bag;

    int level = 1;
    /// Gained since the last level.
    int exp = 0;
    int vipLevel = 0;
    int64_t vipEndTime = 0;
    int chargeTotal = 0;
    uint32_t accountFlags = 0;

    int likes = 0;
    std::array<int, kGiftKinds> giftCounts{};
    PlayerId spouse = kNobody;

    int totalPlayCount = 0;
    int totalWinCount = 0;
    int64_t maxWin = 0;
    /// The best hand's place among all hands, or -1, and its cards as they are sent.
    int bestHandType = -1;
    std::string bestHandCards;

    /// What starts again each day. The client learns of a new day only from the login record, so a login is
    /// the only moment at which this is renewed.
    struct Daily {
        /// The `World::today()` of these counts.
        int64_t day = 0;
        uint32_t flags = 0;
        uint32_t taskFlags = 0;
        int playCount = 0;
        int playCountRoom2 = 0;
        int playCountRoom3 = 0;
        int winCount = 0;
        int winCountRoom3 = 0;
        int winCountRoom4 = 0;
        int winCountRoom5 = 0;
        int reliefCount = 0;
        int treasureDraws = 0;
        bool loginRewardTaken = false;
        /// 0 to 6: moves on after a day whose reward was taken, and falls back to 0 after any other.
        int loginRewardDay = 0;

        bool operator==(const Daily&) const = default;
    } daily;

    bool operator==(const Account&) const = default;

    bool isGuest() const { return login.empty() && !computer; }
    /// The name as the client shows it.
    std::string displayName() const;

    /// Takes one item out of the bag; false when there is none.
    bool useItem(int item);

    void stake(int64_t amount) {
        coins -= amount;
        staked += amount;
    }
    /// Closes a stake of `amount`, for which the player gets `payout`.
    void settle(int64_t amount, int64_t payout) {
        staked -= amount;
        coins += payout;
    }
};

/// The end of a guest's name, in place of which the client puts "游客" in front.
inline constexpr std::string_view kGuestSuffix = "__0";
inline constexpr std::string_view kGuestPrefix = "游客";

}  // namespace server
