// A running hand: actions, wins and shown cards; and the chat and the kicks at the table.

#include "net/decoder/ResultLog.h"
#include "net/decoder/Route.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::decoder {
namespace {

/// The own action and the push of another player's share one layout.
struct Action {
    int result;
    int mode;
    /// For a comparison, the seat that is asked.
    int argument;
    int tableNum;
    int seat;
    int paid;
    int raisedBet;
    int losingSeat;
    int handType;
    std::string cardText;
    /// The hand looked at, or the two that are compared.
    std::optional<PokerHand> actorCards, askedCards;
    /// With `RESULT_NOT_YOUR_TURN`.
    int turnSeat;
    int64_t turnSeconds;
    /// With `RESULT_SEAT_FOLDED`.
    bool folded;
    int foldedSeat;
    int roundCount;
    bool lookRestartsClock;
    int level, exp;
    int64_t coinsAfter;

    bool isCompare() const { return mode == ACTION_BIPAI; }
    bool hasValidSeats() const {
        return isSeat(seat) && (!isCompare() || (isSeat(argument) && isSeat(losingSeat)));
    }
};

Action readAction(const MessageReader& in) {
    const std::string cardText = in.text(43, 50);
    const auto hands = CCUtil::strJGSplit(cardText, '$');
    return {.result = in.u8(13),
            .mode = in.u8(14),
            .argument = in.i32(15),
            .tableNum = in.i32(19),
            .seat = in.i32(23),
            .paid = in.i32(27),
            .raisedBet = in.i32(31),
            .losingSeat = in.i32(35),
            .handType = in.i32(39),
            .cardText = cardText,
            .actorCards = parsePokerHand(hands.front()),
            .askedCards = hands.size() > 1 ? parsePokerHand(hands[1]) : std::nullopt,
            .turnSeat = in.i32(93),
            .turnSeconds = in.i64(97),
            .folded = in.i32(105) == 1,
            .foldedSeat = in.i32(109),
            .roundCount = in.i32(114),
            .lookRestartsClock = in.u8(118) != 0,
            .level = in.i32(119),
            .exp = in.i32(123),
            .coinsAfter = in.i64(127)};
}

/// The player on that seat, if that player was dealt in.
PlayerInfo* dealtIn(int seat, const ControlCenter& model) {
    PlayerInfo* player = model.getPlayerInfoBySeat(seat);
    return player && player->status == SEAT_IN_HAND ? player : nullptr;
}

void addFlag(int seat, SeatFlag flag, const ControlCenter& model) {
    if (PlayerInfo* player = dealtIn(seat, model)) player->actionFlags |= flag;
}

/// The player has seen the own cards: they may be the best hand so far, or finish a task.
void noteOwnHand(const PokerHand& cards, int handType, ControlCenter& model) {
    if (model.bestHandType == kNoHandType || (handType != kNoHandType && handType < model.bestHandType)) {
        model.bestHandType = handType;
        model.bestHandCards = cards;
    }
    model.updateTaskProcess(model.dailyTasks, DAILY_TASK_HAND, handType);
}

void applyToSeats(const Action& action, ControlCenter& model) {
    PlayerInfo* actor = dealtIn(action.seat, model);
    // The table may have timed the seat out by its own clock; the server has the last word.
    if (actor) actor->actionFlags &= ~SEAT_FLAG_OUT;
    if (action.isCompare()) {
        addFlag(action.losingSeat, SEAT_FLAG_OUT, model);
        addFlag(action.argument, SEAT_FLAG_WAS_COMPARED, model);
    }
    if (!actor) return;
    increment(actor->actionCount);
    if (action.mode == ACTION_QIPAI) actor->actionFlags |= SEAT_FLAG_OUT;
    if (action.mode == ACTION_BIPAI) actor->actionFlags |= SEAT_FLAG_ASKED_COMPARE;
    if (action.mode == ACTION_KANPAI) actor->actionFlags |= SEAT_FLAG_LOOKED;
    if (isPayingAction(action.mode)) {
        actor->betCount = saturatingAdd(actor->betCount, action.paid);
        actor->subPlayerJB(action.paid);
    }
    actor->level = action.level;
}

/// What an action does to the table, whoever took it.
Dictionary applyAction(const Action& action, ControlCenter& model) {
    const bool inTurn = action.seat == model.actingSeat;
    const bool look = action.mode == ACTION_KANPAI;
    const bool foldOutOfTurn = action.mode == ACTION_QIPAI && !inTurn;

    model.roundCount = action.roundCount;
    model.lastBetAmount = action.paid;
    if (look ? action.lookRestartsClock : !foldOutOfTurn) model.turnTimeLeft = kTurnSeconds;
    applyToSeats(action, model);
    if (action.mode == ACTION_JIAZHU) model.currentBet = action.raisedBet;
    if (isPayingAction(action.mode)) model.pot = saturatingAdd(model.pot, action.paid);
    if (!look && !foldOutOfTurn) model.actingSeat = model.nextOnePlayerSeat(action.seat);

    Dictionary reply{{"iActionMode", action.mode}, {"iSeatNum", action.seat}};
    if (look ? inTurn : !foldOutOfTurn) reply.set("bNextPlayer", true);
    if (action.isCompare()) {
        reply.set("iKuoZhanNumber", action.argument);
        reply.set("iQPSeatNumber", action.losingSeat);
    }
    return reply;
}

Reply foldedByServer(const MessageReader& in, const Action& action, ControlCenter& model) {
    if (!action.folded) return std::nullopt;
    if (!isSeat(action.foldedSeat)) return dropped(in, "no such seat");
    if (PlayerInfo* player = dealtIn(action.foldedSeat, model)) {
        increment(player->actionCount);
        player->actionFlags |= SEAT_FLAG_OUT;
    }
    return Dictionary{{"iActionMode", ACTION_AUTO_QIPAI}, {"iQiPaiSeatNumber", action.foldedSeat}};
}

Reply ownActionRefused(const MessageReader& in, const Action& action, ControlCenter& model) {
    logActionResult(MSG_SELF_ACTION, action.result);
    switch (action.result) {
        case RESULT_WRONG_STATE:  // the hand is over without the client knowing: collect any win, and catch
                                  // up
            model.send({MSG_SELF_REWARD}, false);
            model.send({MSG_TABLE_INFO}, false);
            return std::nullopt;
        case RESULT_BAD_SEAT: return error(action.result);
        case RESULT_NOT_YOUR_TURN:
            if (!isSeat(action.turnSeat)) return dropped(in, "no such seat");
            model.turnTimeLeft = clockSeconds(action.turnSeconds);
            model.actingSeat = action.turnSeat;
            return std::nullopt;
        case RESULT_SEAT_FOLDED: {  // the server folded a seat ahead instead of taking the action: ask again
            Reply reply = foldedByServer(in, action, model);
            if (reply && model.getNotLosePlayerNum() > 1 && action.foldedSeat != model.seatNum) {
                model.send(
                    {MSG_SELF_ACTION,
                     {{"iActionMode", model.reqActionMode}, {"iKuoZhanNumber", model.reqKuoZhanNumber}}},
                    false);
            }
            return reply;
        }
        default: return std::nullopt;
    }
}

Reply ownAction(const MessageReader& in, ControlCenter& model) {
    const Action action = readAction(in);
    if (action.tableNum != model.tableNum) {
        log::debug("----------------------自己动作回来,但拍桌不是一家");
        return std::nullopt;
    }
    if (action.result != RESULT_OK) return ownActionRefused(in, action, model);

    const bool look = action.mode == ACTION_KANPAI;
    const bool showsOwnCards = look || (action.isCompare() && !model.seatCards.contains(action.seat));
    if (!action.hasValidSeats()) return dropped(in, "no such seat");
    if ((showsOwnCards && !action.actorCards) || (action.isCompare() && !action.askedCards)) {
        return dropped(in, "no such cards");
    }

    model.level = action.level;
    model.exp = action.exp;
    if (isPayingAction(action.mode)) model.subJinBi(action.paid);
    Dictionary reply = applyAction(action, model);
    if (showsOwnCards) noteOwnHand(*action.actorCards, action.handType, model);
    if (action.isCompare()) {
        if (showsOwnCards) model.seatCards[action.seat] = *action.actorCards;
        model.seatCards[action.argument] = *action.askedCards;
        model.updateTaskProcess(model.dailyTasks, DAILY_TASK_HAND, action.handType);
    }
    if (look) {
        engine::Array suitsAndRanks;
        for (const PokerCard& card : *action.actorCards) {
            suitsAndRanks.insert(suitsAndRanks.end(), {static_cast<uint8_t>(card.suit), card.rank});
        }
        reply.set("array", std::move(suitsAndRanks));
    }
    return reply;
}

Reply otherAction(const MessageReader& in, ControlCenter& model) {
    const Action action = readAction(in);
    if (action.tableNum != model.tableNum) return std::nullopt;
    if (action.result != RESULT_OK) {
        logActionResult(MSG_OTHER_ACTION, action.result);
        return action.result == RESULT_SEAT_FOLDED ? foldedByServer(in, action, model) : std::nullopt;
    }

    // Only the two who compare get to see the cards.
    const bool askedMe = action.isCompare() && action.argument == model.seatNum;
    const bool showsOwnCards = askedMe && !model.seatCards.contains(model.seatNum);
    if (!action.hasValidSeats()) return dropped(in, "no such seat");
    if ((askedMe && !action.actorCards) || (showsOwnCards && !action.askedCards)) {
        return dropped(in, "no such cards");
    }

    PlayerInfo* actor = dealtIn(action.seat, model);
    const bool wasOut = actor && !actor->isStillInHand();
    model.otherKuoZhanNumber = action.paid;
    Dictionary reply = applyAction(action, model);
    if (actor) actor->setPlayerJB(action.coinsAfter);
    if (askedMe) {
        log::debug("被比牌--------------%s", action.cardText);
        model.seatCards[action.seat] = *action.actorCards;
    }
    if (showsOwnCards) model.seatCards[model.seatNum] = *action.askedCards;
    if (wasOut) return std::nullopt;
    return reply;
}

// The end of a hand

/// The text is "pot$win$cards$level$experience$hand type".
Reply ownWin(const MessageReader& in, ControlCenter& model) {
    const auto fields = CCUtil::strJGSplit(in.text(13, 100), '$');
    if (fields.size() < 6) return dropped(in, "a field is missing");
    const auto cards = parsePokerHand(fields[2]);
    if (!cards) return dropped(in, "no such cards");
    const int64_t win = CCUtil::changeCCStringToInt64(fields[1]);

    model.pot = CCUtil::changeCCStringToInt64(fields[0]);
    model.addJinBi(win);
    model.maxWin = std::max(model.maxWin, win);
    increment(model.totalWinCount);
    model.liangPaiCards = *cards;
    noteOwnHand(*cards, BaseUtil::strToInt(fields[5]), model);
    model.level = BaseUtil::strToInt(fields[3]);
    model.exp = BaseUtil::strToInt(fields[4]);
    if (PlayerInfo* own = model.getOwnPlayerInfo(); own && own->status == SEAT_IN_HAND) {
        own->level = model.level;
        own->addPlayerJB(win);
    }
    return posted();
}

Reply otherWin(const MessageReader& in, ControlCenter& model) {
    const int seat = in.i32(17);
    if (in.i32(13) != model.tableNum) {
        log::debug("Test----%d--其他人赢获取奖励,但不是这一桌", MSG_OTHER_REWARD);
        return std::nullopt;
    }
    if (!isSeat(seat)) return dropped(in, "no such seat");
    if (PlayerInfo* winner = model.getPlayerInfoBySeat(seat)) {
        winner->level = in.i32(71);
        winner->setPlayerJB(in.i64(79));
    }
    return Dictionary{{"winner_seat", seat}};
}

Reply ownCardsShown(int result, ControlCenter&) {
    return result == RESULT_OK ? posted() : std::nullopt;
}

Reply otherCardsShown(const MessageReader& in, ControlCenter& model) {
    if (in.i32(13) != model.tableNum) return std::nullopt;
    const auto cards = parsePokerHand(in.text(21, 50));
    if (!cards) return dropped(in, "no such cards");
    model.liangPaiCards = *cards;
    return posted();
}

void reliefGranted(ControlCenter& model) {
    increment(model.jiuJiCount);
    model.setJinBi(kJiuJiCoins);
    if (PlayerInfo* own = model.getOwnPlayerInfo()) own->setPlayerJB(kJiuJiCoins);
}

// Chat and kicks

Reply quickMessage(const MessageReader& in, ControlCenter& model) {
    const int seat = in.i32(22);
    const int target = in.i32(26);
    if (in.i32(18) != model.tableNum) return std::nullopt;
    if (!isSeat(seat) || !(isSeat(target) || target == kNoSeat)) return dropped(in, "no such seat");
    Dictionary reply{{"_iKjyOrBq", in.u8(13)},
                     {"_iNumber", in.i32(14)},
                     {"_iTableNum", model.tableNum},
                     {"_iSeatNum", seat}};
    if (target != kNoSeat) reply.set("_iToSeatNum", target);
    return reply;
}

Reply tableChat(const MessageReader& in, ControlCenter& model) {
    const int seat = in.i32(117);
    if (in.i32(113) != model.tableNum) return std::nullopt;
    if (!isSeat(seat)) return dropped(in, "no such seat");
    return Dictionary{
        {"_schatcontent", in.text(13, 100)}, {"_iTableNum", model.tableNum}, {"_iSeatNum", seat}};
}

void kickAccepted(ControlCenter& model) {
    PackageInfo::subPackage(ITEM_TI_REN_KA, 1);
    auto& players = model.playerInfos;
    std::erase(players, model.getPlayerInfoByID(model.reqTiRenQjwyid));
    const bool allReady = std::none_of(players.begin(), players.end(), [](const PlayerInfo* player) {
        return player->status == SEAT_SEATED;
    });
    if (model.tableStatus == TABLE_ZHUNBEI && allReady) model.tableStatus = TABLE_GAMING;
}

Reply otherKick(const MessageReader& in, ControlCenter&) {
    const int kickedSeat = in.i32(17);
    const int kickerSeat = in.i32(21);
    if (!isSeat(kickedSeat) || !isSeat(kickerSeat)) return badContent(in, "no such seat");
    return Dictionary{{"error", RESULT_OK},
                      {"iTableNum", in.i32(13)},
                      {"iBeiTiSeatNum", kickedSeat},
                      {"iTiRenZheSeatNum", kickerSeat},
                      {"iTiRenZheQjwyid", in.i64(25)}};
}

constexpr Route kRoutes[] = {
    {MSG_SELF_ACTION, ignoreResult, exactly(135), ownAction},
    {MSG_OTHER_ACTION, ignoreResult, exactly(135), otherAction},
    {MSG_SELF_REWARD, ignoreResult, exactly(113), ownWin},
    {MSG_OTHER_REWARD, nullptr, exactly(87), otherWin},
    {MSG_SELF_LIANG_PAI, ownCardsShown},
    {MSG_OTHER_LIANG_PAI, nullptr, exactly(87), otherCardsShown},
    {MSG_LING_QU_JIU_JI, bookOrDrop<reliefGranted>},
    {MSG_SELF_KUAI_JIE, reportResult, {}, nullptr, badLength},
    {MSG_OTHER_KUAI_JIE, nullptr, exactly(30), quickMessage},
    {MSG_SELF_TABLE_CHAT, reportResult, {}, nullptr, badLength},
    {MSG_OTHER_TABLE_CHAT, nullptr, exactly(121), tableChat},
    {MSG_SELF_TI_REN, bookAndReport<kickAccepted>, {}, nullptr, badLength},
    {MSG_OTHER_TI_REN, nullptr, exactly(33), otherKick, badLength},
};

}  // namespace

std::span<const Route> actionRoutes() {
    return kRoutes;
}

}  // namespace jinhua::decoder
