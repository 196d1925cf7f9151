#pragma once

#include <string>

#include "server/core/World.h"

namespace server {

/// The news for which the client has a sentence of its own.
enum class BoardEvent {
    Likes = 1,
    Payment,
    MasterRoomWin,
    TycoonRoomWin,
    /// With the amount 0: the pool is full.
    SideBet,
    Drew100kCoins,
    Drew10Diamonds,
    Drew50kCoins,
    Drew20Diamonds,
    Wedding,
};

/// A horn line or an announcement, as its readers get it.
Writer linePush(MessageCode code, const Account& sender, const std::string& line);
/// Readers see only the line, which therefore has to begin with the name of its real sender.
std::string signedBy(const Account& sender, const std::string& line, const char* colon);

/// Puts a piece of news on everyone's horn strip.
void announce(World& world, BoardEvent event, const std::string& name, int64_t amount = 0);

/// What everyone reads: horn lines, an administrator's announcements, the notices, and news of big wins.
class Board {
public:
    explicit Board(World& world);

private:
    int blowHorn(Account& player, const Reader& in);
    int proclaim(Account& player, const Reader& in);
    void sendNotices(const Account& player, const Reader& in);
    void reportHand(const HandResult& hand);

    World& world_;
};

}  // namespace server
