// The two timed bets: the side bet (ssc) and the fruit machine (sgj).

#include <cmath>
#include <utility>

#include "net/decoder/Route.h"

namespace jinhua::decoder {
namespace {

/// Every message here has the round's start at `offset`, and the server's clock right after it.
float elapsedSeconds(const MessageReader& in, size_t offset) {
    return clockSeconds(saturatingSub(in.i64(offset + 8), in.i64(offset)));
}

/// The server counts whole seconds, so a small drift is left to the smoother local clock.
bool resynchronise(float& roundTime, float elapsed) {
    if (std::fabs(elapsed - roundTime) <= 1.0f) return false;
    roundTime = elapsed;
    return true;
}

/// A round's result may be asked for twice, as when the clock is set back; its win counts only once.
bool isFirstWinOfRound(std::optional<int64_t>& creditedRound, int64_t roundStart) {
    return std::exchange(creditedRound, roundStart) != roundStart;
}

// The side bet

Reply sideBetState(const MessageReader& in, ControlCenter& model) {
    // The own bet is its hand type times this, plus the number of bets.
    constexpr int kTypeFactor = 1'000'000;
    constexpr int kNoBet = -1;
    const int ownBet = in.i32(30);
    if (ownBet < kNoBet || ownBet / kTypeFactor > PAIXING_SANPAI) return badContent(in, "no such hand type");

    increment(model.sscRunning);
    resynchronise(model.sscRoundTime, elapsedSeconds(in, 14));
    if (ownBet != kNoBet) {
        model.selectType = ownBet / kTypeFactor;
        model.sscBetCount = ownBet % kTypeFactor;
    } else if (model.sscRoundTime < kSscBettingSeconds) {
        model.selectType = 0;
        model.sscBetCount = 0;
    }
    log::debug("%d-------selectType=%d", ownBet == kNoBet ? 1 : 2, model.selectType);
    model.sscBetNum = in.i64(34);
    model.sscJackpot = in.i64(42);
    return Dictionary{{"iStatus", in.u8(13)}};
}

void sideBetPlaced(ControlCenter& model) {
    increment(model.sscBetCount);
    increment(model.sscBetNum);
    model.sscJackpot = saturatingAdd(model.sscJackpot, model.sscBetPrice);
    model.subJinBiAndSeat(model.sscBetPrice);
}

void noteResultArrival(ControlCenter&) {
    log::debug("Test----MC_SSC_RESULT");
}

Reply sideBetResult(const MessageReader& in, ControlCenter& model) {
    const int64_t roundStart = in.i64(13);
    const int64_t win = in.i64(29);
    const auto cards = parsePokerHand(in.text(37, 50));
    const int outcome = in.u8(87);
    const Dictionary reply{{"iFailCode", outcome}};
    if (outcome == BET_NO_RESULT_YET) {
        model.sscResultState = SSC_RESULT_NONE;
        model.sscRoundTime = elapsedSeconds(in, 13);
        return reply;
    }
    if (!cards) return badContent(in, "no such cards");

    model.sscResultState = SSC_RESULT_SHOWN;
    if (outcome == BET_WON && win > 0 && isFirstWinOfRound(model.sscCreditedRound, roundStart)) {
        model.addJinBiAndSeat(win);
    }
    if (outcome == BET_WON) log::debug("时时彩中奖了!");
    if (outcome == BET_LOST) log::debug("时时彩没中奖!");
    model.sscCards = *cards;
    model.sscWinType = classifyHand(*cards);
    log::debug("----------%d", model.sscWinType);
    return reply;
}

// The fruit machine

void allowFruitBets(ControlCenter& model) {
    model.sgjCanBet = true;
}

void fruitBetPlaced(ControlCenter& model) {
    model.subJinBi(kSgjBetPrice);
}

FruitBets readFruitBets(const MessageReader& in, size_t offset) {
    FruitBets bets{};
    for (size_t fruit = 0; fruit < bets.size(); ++fruit) bets[fruit] = clampToInt(in.u32(offset + 4 * fruit));
    return bets;
}

Reply fruitState(const MessageReader& in, ControlCenter& model) {
    const int phase = model.sgjResultPhase = in.u8(13);
    log::debug("Test:iStatus_SGJ----=%d", phase);
    if (resynchronise(model.sgjRoundTime, elapsedSeconds(in, 14))) {
        log::debug("Test:lcurrtime_lbegintimeSGJ----=%f", model.sgjRoundTime);
    }
    if (phase == SGJ_PHASE_BETTING) {
        model.sgjMyBets = readFruitBets(in, 30);
        model.sgjTotalBets = readFruitBets(in, 82);
        model.sgjWinnerName.clear();
        model.sgjWinnerWin = 0;
        model.sgjMyWin = 0;
    } else if (phase == SGJ_PHASE_RESULT) {
        model.sgjResultRow = in.i32(62);
        model.sgjWinnerName = in.text(114, kNameWidth);
        model.sgjWinnerWin = in.i64(154);
        log::debug("Test:iSGJPriceNumber----=%d", model.sgjResultRow);
        log::debug("Test:sMaxWinnerJBCount_SGJ----=%lld", model.sgjWinnerWin);
        log::debug("Test:sMaxWinnerZhuCharName_SGJ----=%s", model.sgjWinnerName);
    }
    return Dictionary{{"iStatus", phase}};
}

Reply fruitResult(const MessageReader& in, ControlCenter& model) {
    const int64_t roundStart = in.i64(13);
    const int64_t win = in.i64(29);
    const int outcome = in.u8(37);
    const Dictionary reply{{"iFailCode", outcome}};
    if (outcome == BET_NO_RESULT_YET) {
        model.sgjRoundTime = elapsedSeconds(in, 13);
        return reply;
    }

    model.sgjMyBets = {};
    model.sgjTotalBets = {};
    if (outcome == BET_WON && win > 0) {
        if (isFirstWinOfRound(model.sgjCreditedRound, roundStart)) model.addJinBi(win);
        model.sgjMyWin = win;
        log::debug("Test:水果机赢了多少---=%lld", win);
    }
    if (outcome == BET_WON) log::debug("水果机中奖了!");
    if (outcome == BET_LOST) log::debug("水果机没中奖!");
    return reply;
}

Reply succeeded(const MessageReader&, ControlCenter&) {
    return error(RESULT_OK);
}

constexpr Route kRoutes[] = {
    {MSG_SSC_INFO, nullptr, exactly(50), sideBetState, badLength},
    {MSG_SSC_SELECT_TYPE, bookAndReport<sideBetPlaced>, {}, nullptr, badLength},
    {MSG_SSC_RESULT, nullptr, exactly(88), sideBetResult, badLength, noteResultArrival},
    {MSG_SGJ_SELECT_TYPE, bookAndReport<fruitBetPlaced>, {}, nullptr, badLength, allowFruitBets},
    {MSG_SGJ_INFO, nullptr, exactly(162), fruitState, badLength},
    {MSG_SGJ_RESULT, nullptr, exactly(38), fruitResult, badLength, noteResultArrival},
    {MSG_ENTER_FRUIT_MACHINE, reportResult, kAnyLength, succeeded},
    {MSG_EXIT_FRUIT_MACHINE, reportResult, kAnyLength, succeeded},
    {MSG_SGJ_TABLE_CHAT, reportResult, kAnyLength, succeeded},
};

}  // namespace

std::span<const Route> betRoutes() {
    return kRoutes;
}

}  // namespace jinhua::decoder
