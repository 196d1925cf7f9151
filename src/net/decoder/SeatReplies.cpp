// Who sits at the table: entering, the snapshot, getting ready, leaving and the start of a hand.

#include "net/decoder/Route.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::decoder {
namespace {

using engine::Ref;

void storeCountdown(int tableStatus, int64_t countdown, ControlCenter& model) {
    model.readyCountdown = tableStatus == TABLE_ZHUNBEI ? countdown : 0;
}

void storeTableStatus(int tableStatus, int64_t countdown, ControlCenter& model) {
    model.tableStatus = tableStatus;
    storeCountdown(tableStatus, countdown, model);
}

/// Once the hand runs, everyone who was ready is in it. The message itself tells about `exceptId`.
void dealInTheReady(int64_t exceptId, ControlCenter& model) {
    if (model.tableStatus != TABLE_GAMING) return;
    for (PlayerInfo* player : model.playerInfos) {
        if (player->qjwyid != exceptId && player->status == SEAT_READY) player->status = SEAT_IN_HAND;
    }
}

void collectAntes(ControlCenter& model) {
    if (model.tableStatus != TABLE_GAMING) return;
    model.pot = 0;
    for (const PlayerInfo* player : model.playerInfos) {
        if (player->status == SEAT_IN_HAND) model.pot += model.currentBet;
    }
}

// The snapshot

struct Snapshot {
    std::vector<Ref<PlayerInfo>> players;
    int tableStatus;
    int64_t readyCountdown;
    int roomType, tableNum, ownSeat;
    int returnedCoins;
    int actingSeat, roundCount;
    int64_t turnSeconds;
    int currentBet;
    int64_t pot;
};

std::vector<Ref<PlayerInfo>> readSeats(const MessageReader& in) {
    std::vector<Ref<PlayerInfo>> players;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (in.i64(13 + 8 * seat) == kNoUser) continue;
        PlayerInfo& player = *players.emplace_back(PlayerInfo::create());
        player.seatNum = seat;
        player.qjwyid = in.i64(13 + 8 * seat);
        player.sex = in.u8(53 + seat);
        player.setName(in.text(58 + kNameWidth * seat, kNameWidth));
        player.level = in.i32(258 + 4 * seat);
        player.vipLevel = in.u8(278 + seat);
        player.setPlayerJB(in.i64(283 + 8 * seat));
        player.status = in.i32(323 + 4 * seat);
        if (player.status == SEAT_IN_HAND) {
            player.actionFlags = in.i32(343 + 4 * seat);
            player.betCount = in.i64(425 + 8 * seat);
        }
        player.lblcharqjwyid = in.i64(497 + 8 * seat);
        player.setSblCharName(in.text(537 + kNameWidth * seat, kNameWidth));
    }
    return players;
}

std::optional<Snapshot> readSnapshot(const MessageReader& in) {
    const auto place = CCUtil::strJGSplit(in.text(375, 50), ',');
    if (place.size() < 3) return std::nullopt;
    Snapshot table{.players = readSeats(in),
                   .tableStatus = in.i32(363),
                   .readyCountdown = in.i64(367),
                   .roomType = BaseUtil::strToInt(place[0]),
                   .tableNum = BaseUtil::strToInt(place[1]),
                   .ownSeat = BaseUtil::strToInt(place[2]),
                   .returnedCoins = in.i32(465),
                   .actingSeat = in.i32(469),
                   .roundCount = in.i32(473),
                   .turnSeconds = in.i64(477),
                   .currentBet = in.i32(485),
                   .pot = in.i64(489)};
    if (!isSeat(table.ownSeat)) return std::nullopt;
    // Between hands, and until the banker is known, it is nobody's turn and the field means nothing.
    if (!isSeat(table.actingSeat)) {
        if (table.tableStatus == TABLE_GAMING && table.actingSeat != kNoSeat) return std::nullopt;
        table.actingSeat = kNoSeat;
    }
    return table;
}

/// `firstMark` is the number by which the log tells the two replies apart.
void logContradictions(const Snapshot& table, int firstMark) {
    if (table.tableStatus < TABLE_IDLE || table.tableStatus > TABLE_GAMING) return;
    const int impossible = table.tableStatus == TABLE_GAMING ? SEAT_READY : SEAT_IN_HAND;
    for (const PlayerInfo* player : table.players) {
        if (player->status != impossible) continue;
        log::debug("桌子状态是%d，某玩家状态是%d--------------服务器传过来的数据有问题，得查%d",
                   table.tableStatus, impossible, firstMark + table.tableStatus);
    }
}

void storeSnapshot(const Snapshot& table, ControlCenter& model) {
    const bool gaming = table.tableStatus == TABLE_GAMING;
    model.playerInfos = table.players;
    model.roomType = table.roomType;
    model.seatNum = table.ownSeat;
    storeTableStatus(table.tableStatus, table.readyCountdown, model);
    model.actingSeat = table.actingSeat;
    model.turnTimeLeft = gaming ? clockSeconds(table.turnSeconds) : 0;
    model.currentBet = gaming ? table.currentBet : model.getBaseDizhu();
    model.pot = gaming ? table.pot : 0;
    model.roundCount = gaming ? table.roundCount : 0;
    model.tableSpare = table.returnedCoins;
    if (table.returnedCoins > 0) log::debug("111111111");
}

Reply enteredRoom(const MessageReader& in, ControlCenter& model) {
    const auto table = readSnapshot(in);
    if (!table) return badContent(in, "no such seat");
    model.inRoom = true;
    model.tableNum = table->tableNum;
    storeSnapshot(*table, model);
    logContradictions(*table, 1);
    if (const PlayerInfo* own = model.getOwnPlayerInfo(); own && own->status != SEAT_SEATED) {
        log::debug("自己一进桌子，状态就不是0--------------服务器传过来的数据有问题，得查4");
    }
    return error(RESULT_OK);
}

Reply tableInfo(const MessageReader& in, ControlCenter& model) {
    const auto table = readSnapshot(in);
    if (!table) return badContent(in, "no such seat");
    if (table->tableNum != model.tableNum) {
        log::debug("%d--获取房间的信息和自己所在的房间不一致，不能获取", MSG_TABLE_INFO);
        return error(RESULT_BAD_CONTENT);
    }
    // The client keeps its own counts for the players it has been watching.
    for (PlayerInfo* player : table->players) {
        const PlayerInfo* before = model.getPlayerInfoByID(player->qjwyid);
        if (!before) continue;
        player->idleCount = before->idleCount;
        player->level = before->level;
        if (before->movesMissed) continue;
        player->betCount = before->betCount;
        player->setPlayerJB(before->getPlayerJB());
    }
    storeSnapshot(*table, model);
    logContradictions(*table, 11);
    return error(RESULT_OK);
}

Reply reconnectedTable(const MessageReader& in, ControlCenter& model) {
    storeCountdown(in.i32(363), in.i64(367), model);
    return posted();
}

// Getting ready

Reply ready(const MessageReader& in, ControlCenter& model) {
    const int64_t countdown = in.i64(17);
    const int ownStatus = in.i32(25);
    const int64_t coinsTaken = in.u32(30);

    model.subJinBi(coinsTaken);
    storeTableStatus(in.i32(13), countdown, model);
    if (PlayerInfo* own = model.getOwnPlayerInfo()) {
        own->status = ownStatus;
        log::debug("我的座位号是%d", own->seatNum);
    }
    dealInTheReady(model.qjwyid, model);
    collectAntes(model);
    return Dictionary{{"iStatus", model.tableStatus},
                      {"iDaoJiShiBegintime", countdown},
                      {"iPlayerStatus", ownStatus},
                      {"iFailCode", in.u8(29)},
                      {"iKouJB", coinsTaken}};
}

Reply notReady(int result, ControlCenter& model) {
    if (result != RESULT_LACK_MONEY) return std::nullopt;
    model.tableStatus = TABLE_IDLE;
    return Dictionary{{"tip", "你的金币不够，不能举手"}};
}

// The seat push

struct SeatPush {
    int change;
    Ref<PlayerInfo> player;
    int tableNum, tableStatus;
    int64_t readyCountdown;
    int kicked;
    int64_t kickerId, kickedId;
    int kickerSeat, kickedSeat;
};

SeatPush readSeatPush(const MessageReader& in) {
    const Ref<PlayerInfo> player = PlayerInfo::create();
    player->qjwyid = in.i64(15);
    player->setName(in.text(23, kNameWidth));
    player->level = in.i32(63);
    player->vipLevel = in.u8(67);
    player->setPlayerJB(in.i64(68));
    player->status = in.i32(76);
    player->sex = in.u8(80);
    player->seatNum = in.i32(89);
    player->lblcharqjwyid = in.i64(126);
    player->setSblCharName(in.text(134, kNameWidth));
    return {.change = in.u16(13),
            .player = player,
            .tableNum = in.i32(81),
            .tableStatus = in.i32(85),
            .readyCountdown = in.i64(93),
            .kicked = in.u8(101),
            .kickerId = in.i64(102),
            .kickedId = in.i64(114),
            .kickerSeat = in.i32(110),
            .kickedSeat = in.i32(122)};
}

/// Both the player's old seat and the seat's old player go, so no seat is ever held twice.
void sitDown(const Ref<PlayerInfo>& newcomer, ControlCenter& model) {
    std::erase_if(model.playerInfos, [&](const PlayerInfo* player) {
        return player->qjwyid == newcomer->qjwyid || player->seatNum == newcomer->seatNum;
    });
    model.playerInfos.push_back(newcomer);
}

void changeStatus(int64_t id, int status, ControlCenter& model) {
    if (PlayerInfo* player = model.getPlayerInfoByID(id)) player->status = status;
    dealInTheReady(id, model);
    collectAntes(model);
}

/// True when the player took the turn along, which then passes on.
bool leave(int64_t id, ControlCenter& model) {
    dealInTheReady(id, model);
    const PlayerInfo* leaver = model.getPlayerInfoByID(id);
    if (!leaver) return false;
    const bool hadTheTurn = model.tableStatus == TABLE_GAMING && leaver->status == SEAT_IN_HAND &&
                            leaver->seatNum == model.actingSeat;
    if (hadTheTurn) {
        model.turnTimeLeft = kTurnSeconds;
        model.actingSeat = model.nextOnePlayerSeat(leaver->seatNum);
    }
    std::erase(model.playerInfos, leaver);
    return hadTheTurn;
}

Reply seatChanged(const MessageReader& in, ControlCenter& model) {
    const SeatPush push = readSeatPush(in);
    const PlayerInfo& player = *push.player;
    if (push.tableNum != model.tableNum) return std::nullopt;
    if (!isSeat(player.seatNum) ||
        (push.kicked != 0 && !(isSeat(push.kickerSeat) && isSeat(push.kickedSeat)))) {
        return dropped(in, "no such seat");
    }

    Dictionary reply{{"iSmallMsgCode", push.change},
                     {"lPlayerqjwyID", player.qjwyid},
                     {"sPlayerName", player.getName()},
                     {"iPlayerLevel", player.level},
                     {"lPlayerJB", player.getPlayerJB()},
                     {"iPlayerStatus", player.status},
                     {"iTableNum", push.tableNum},
                     {"iSeatNum", player.seatNum},
                     {"iSex", player.sex},
                     {"lDaoJiShiBegintime", push.readyCountdown},
                     {"ifbeiti", push.kicked},
                     {"iTiRenZheQjwyid", push.kickerId},
                     {"iBeiTiZheQjwyid", push.kickedId},
                     {"iTiRenZheSeatNum", push.kickerSeat},
                     {"iBeiTiZheSeatNum", push.kickedSeat}};
    storeTableStatus(push.tableStatus, push.readyCountdown, model);
    switch (push.change) {
        case SMALL_MSG_ZUOXIA: sitDown(push.player, model); break;
        case SMALL_MSG_JUSHOU: changeStatus(player.qjwyid, player.status, model); break;
        case SMALL_MSG_LIKAI:
            if (leave(player.qjwyid, model)) reply.set("bNextPlayer", true);
            break;
        default: break;
    }
    return reply;
}

// Leaving, and the start of a hand

Reply leaveRoom(int64_t returnedCoins, ControlCenter& model) {
    model.seatCards.clear();
    model.playerInfos.clear();
    model.inRoom = false;
    model.addJinBi(returnedCoins);
    return Dictionary{{"sZiFuChuan2", returnedCoins}};
}

Reply leftRoom(const MessageReader& in, ControlCenter& model) {
    return leaveRoom(decimalBody(in), model);
}

/// "You are in no room" also counts as leaving, or the player could never get away from the table's screen.
Reply exitRefused(int result, ControlCenter& model) {
    return result == RESULT_FAILED ? leaveRoom(0, model) : std::nullopt;
}

Reply handStarted(const MessageReader& in, ControlCenter& model) {
    const int failCode = in.u8(13);
    const int bankerSeat = in.i32(14);
    const int actingSeat = in.i32(18);
    log::debug("temp->iFailCode=---------------------------------%d", failCode);
    if (failCode != 0) {
        log::debug("%d--庄家获取不正确", MSG_GAMING_ROOM);
        return error(RESULT_BAD_CONTENT);
    }
    if (in.i32(30) != model.tableNum) return error(RESULT_OK);
    if (!isSeat(bankerSeat) || !isSeat(actingSeat)) return badContent(in, "no such seat");

    model.bankerSeat = bankerSeat;
    model.actingSeat = actingSeat;
    model.turnTimeLeft = clockSeconds(in.i32(22));
    model.roundCount = in.i32(26);
    model.tableStatus = TABLE_GAMING;
    log::debug("倒计时-------%f", model.turnTimeLeft);
    log::debug("老庄座位号是%d", bankerSeat);
    log::debug("出牌座位号是%d", actingSeat);
    for (PlayerInfo* player : model.playerInfos) {
        if (player->status == SEAT_READY) player->status = SEAT_IN_HAND;
        if (player->status == SEAT_IN_HAND) player->idleCount = 0;
        if (player->status == SEAT_SEATED) increment(player->idleCount);
        player->actionFlags = 0;
    }
    if (model.getOwnPlayerInfo()) increment(model.totalPlayCount);
    collectAntes(model);
    return error(RESULT_OK);
}

constexpr Route kRoutes[] = {
    {MSG_ENTER_ROOM, reportResult, exactly(737), enteredRoom, badLength},
    {MSG_TABLE_INFO, reportUnsigned, exactly(737), tableInfo, badLength},
    {MSG_RECONNECT_TABLE, ignoreResult, exactly(449), reconnectedTable},
    {MSG_HAND_UP, notReady, exactly(34), ready},
    {MSG_PLAYER_INFO, ignoreResult, exactly(174), seatChanged},
    {MSG_EXIT_ROOM, exitRefused, exactly(113), leftRoom},
    {MSG_GAMING_ROOM, reportUnsigned, exactly(34), handStarted, badLength},
};

}  // namespace

std::span<const Route> seatRoutes() {
    return kRoutes;
}

}  // namespace jinhua::decoder
