#pragma once

/// How long the client takes over things, in seconds, and the table's own times.
namespace server::pace {

/// The client shows no clock for 16 or more.
constexpr int kCountdown = 12;

/// The shuffle, and the three cards of each player.
constexpr double kShuffle = 3.1;
constexpr double kDealPerPlayer = 0.6;
/// How much longer than that a client is waited for.
constexpr double kDealGrace = 4;

constexpr int kTurn = 25;
/// The client takes no move in a turn's last second, and at its end folds the seat by itself, without the
/// others knowing. The server's fold comes in between, so that all see the same.
constexpr double kTimeOut = 24.7;

constexpr double kCompare = 4;
/// The winner asks 1.6 s after the hand's end; the others have to know before they clear up at 2.7 s.
constexpr double kAnnounceWin = 1.8;
constexpr double kShowWin = 3;
constexpr double kShowKick = 4;

}  // namespace server::pace
