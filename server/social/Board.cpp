/*
 * Turns chat lines and game events into messages for all players. Horn lines and proclamations
 * come from a player's request and go out through `linePush`, after the checks on the sender. News
 * comes from the world's events, or from other code that calls `announce`, and is sent as a
 * number, an amount and a name. The notices are a fixed table, sent only to the player who asks.
 */
#include "server/social/Board.h"

#include <limits>

#include "server/shop/Amount.h"

namespace server {
namespace {

constexpr int kRefused = 2;
constexpr int kLevelTooLow = 55;

// With the 13 bytes in front of it, this makes up the 763 bytes registered for both line requests.
constexpr size_t kLineWidth = 750;
constexpr int kAdministrator = 5;
constexpr int kHornLevel = 3;
constexpr int64_t kHornFortune = 20'000;
constexpr Amount kHornPrice = {.coins = 3000};

constexpr int kMasterRoom = 4;
constexpr int kTycoonRoom = 5;
constexpr int64_t kNewsworthyMasterWin = 300'000;
constexpr int64_t kNewsworthyTycoonWin = 1'000'000;
constexpr int64_t kNewsworthySideBetWin = 100'000;

struct Notice {
    const char* title;
    const char* subtitle;
    const char* body;
};

constexpr Notice kNotices[] = {
    {"欢迎来到炸金花", "每天登录都有金币拿",
     "每日福利、定时红包、任务奖励天天可领。在牌桌上输光了也别急，每天还有三次救济金。"},
    {"兑换码大放送", "兑换码：JINHUA888",
     "打开“免费金币”，在“兑换码”一页输入，立得8888金币。每位玩家限领一次。"},
};

}  // namespace

// The line's place depends on the name. With a name of 6 bytes, the line's length is at 20 and the
// line itself at 22. The name's length has a single byte, so it must not exceed 255.
Writer linePush(MessageCode code, const Account& sender, const std::string& line) {
    const size_t nameSize = sender.name.size();
    return Writer(code)
        .u8(13, static_cast<int64_t>(nameSize))
        .text(14, nameSize, sender.name)
        .u16(14 + nameSize, static_cast<int64_t>(line.size()))
        .text(16 + nameSize, line.size(), line);
}

// A line that already carries the signature is not signed twice. For the display name Bob, "hi"
// gets "Bob" and the colon in front, and a line that begins so is left alone.
std::string signedBy(const Account& sender, const std::string& line, const char* colon) {
    const std::string signature = sender.displayName() + colon;
    return line.starts_with(signature) ? line : signature + line;
}

void announce(World& world, BoardEvent event, const std::string& name, int64_t amount) {
    // In these the client drops the first and the last byte of the name.
    const bool bracketed = event >= BoardEvent::SideBet && event <= BoardEvent::Drew20Diamonds;
    // The range test depends on the order of `BoardEvent`: it covers the values 5 to 9 and leaves
    // out `Wedding`, which is 10. An empty name becomes "[]", so the client still has two bytes to
    // drop.
    const std::string sent = bracketed ? "[" + name + "]" : name;
    world.broadcast(Writer(MSG_BOARD_EVENT)
                        .u8(13, static_cast<int>(event))
                        .i32(14, std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()))
                        .u8(18, static_cast<int64_t>(sent.size()))
                        .text(19, sent.size(), sent));
}

Board::Board(World& world) : world_(world) {
    world.handleWithStatus(MSG_SELF_LA_BA, 763, std::bind_front(&Board::blowHorn, this));
    world.handleWithStatus(MSG_SELF_GONG_GAO, 763, std::bind_front(&Board::proclaim, this));
    world.handle(MSG_SYSTEM_GONG_GAO, kHeadSize, std::bind_front(&Board::sendNotices, this));

    world.events().handFinished.subscribe(std::bind_front(&Board::reportHand, this));
    // The amount stays at its default of 0, which marks a full pool. The threshold for wins below
    // keeps a win from being sent with 0.
    world.events().sideBetPoolFull.subscribe([this] { announce(world_, BoardEvent::SideBet, ""); });
    world.events().sideBetWon.subscribe([this](const Account& winner, int64_t coins) {
        if (coins >= kNewsworthySideBetWin)
            announce(world_, BoardEvent::SideBet, winner.displayName(), coins);
    });
}

int Board::blowHorn(Account& player, const Reader& in) {
    const std::string line = in.text(13, kLineWidth);
    if (line.empty()) return kRefused;
    if (player.level < kHornLevel) return kLevelTooLow;
    // The fortune is a condition, not the price: a player with 19,999 coins is refused, one with
    // 20,000 pays 3000. `charge` comes last, so a refused line costs nothing.
    if (player.coins < kHornFortune || !charge(player, kHornPrice)) return kCannotAfford;
    world_.broadcast(linePush(MSG_OTHER_LA_BA, player, signedBy(player, line, "：")), &player);
    return kOk;
}

int Board::proclaim(Account& player, const Reader& in) {
    const std::string line = in.text(13, kLineWidth);
    if (line.empty() || player.adminLevel != kAdministrator) return kRefused;
    world_.broadcast(linePush(MSG_OTHER_GONG_GAO, player, line), &player);
    return kOk;
}

void Board::sendNotices(const Account& player, const Reader&) {
    Writer out(MSG_SYSTEM_GONG_GAO);
    int number = 0;
    for (const Notice& notice : kNotices) {
        // Each record starts where the message now ends and takes 101 + 1001 + 8 + 101 = 1211
        // bytes, with the body ahead of the subtitle.
        const size_t at = out.size();
        out.text(at, 101, notice.title).text(at + 101, 1001, notice.body);
        out.i64(at + 1102, ++number).text(at + 1110, 101, notice.subtitle);
    }
    world_.send(player, out);
}

void Board::reportHand(const HandResult& hand) {
    if (!hand.winner) return;
    // Each room has its own threshold, so a payout of 300,000 is news in room 4 but not in room 5.
    if (hand.roomType == kMasterRoom && hand.payout >= kNewsworthyMasterWin) {
        announce(world_, BoardEvent::MasterRoomWin, hand.winner->displayName(), hand.payout);
    } else if (hand.roomType == kTycoonRoom && hand.payout >= kNewsworthyTycoonWin) {
        announce(world_, BoardEvent::TycoonRoomWin, hand.winner->displayName(), hand.payout);
    }
}

}  // namespace server
