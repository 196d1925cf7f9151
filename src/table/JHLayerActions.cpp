// The moves of a hand: sending the own one, and showing everybody's.

#include <algorithm>

#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int kAllInChips = 20;
constexpr int kLastPlainFollowRound = 2;

/// Three times a suit letter and a rank.
PokerHand readHand(const Array& numbers) {
    PokerHand hand{};
    // Takes a card only if both its numbers are there: five numbers give two cards, the odd fifth
    // is ignored and the third card stays zeroed.
    for (size_t i = 0; i < hand.size() && 2 * i + 1 < numbers.size(); ++i) {
        hand[i] = {static_cast<char>(numbers[2 * i].asInt()), numbers[2 * i + 1].asInt()};
    }
    return hand;
}

}  // namespace

void JHLayer::reqSelfAction(ActionMode mode, int number) {
    // The turn ring is the gate: without it the move is dropped silently. Nothing is shown here,
    // as the animation waits for the reply.
    if (!child(TAG_TURN_RING)) return;
    controlCenter().send({MSG_SELF_ACTION, {{"iActionMode", mode}, {"iKuoZhanNumber", number}}}, false);
}

void JHLayer::respSelfAction(const Value& reply) {
    if (reply["error"].asInt() != RESULT_BAD_SEAT) return showAction(reply, true);
    // A refused seat shows nothing. If the model still has the own seat acting, the move is
    // re-armed so that the player can send another.
    if (controlCenter().actingSeat == controlCenter().seatNum) actionArmed = true;
}

void JHLayer::respOtherAction(const Value& push) {
    // The seat has moved after all, so its local fold is off.
    if (push.contains("iSeatNum") && push["iSeatNum"].asInt() == timeoutSeat) timeoutSeat = kNoSeat;
    showAction(push, false);
}

void JHLayer::showAction(const Value& action, bool own) {
    const int mode = action["iActionMode"].asInt();
    const int seat = action["iSeatNum"].asInt();
    // Must precede the switch: showAllIn() sets allInSeen, and the voice needs the value from
    // before this move to tell an opening all-in from an answer.
    playVoice(mode, seat, own);
    switch (mode) {
        case ACTION_GENZHU:
            showPayment(seat);
            initGenZhuAndShow(seat);
            checkOver();
            break;
        case ACTION_JIAZHU:
            showPayment(seat);
            initJiaZhuAndShow(seat);
            checkOver();
            break;
        case ACTION_BIPAI: showCompare(action, own); break;
        case ACTION_KANPAI: showLook(action, own); break;
        case ACTION_QIPAI: showFold(action, own); break;
        case ACTION_QUANYA: showAllIn(seat, own); break;
        case ACTION_AUTO_QIPAI: showServerFold(action["iQiPaiSeatNumber"].asInt(), own); break;
        default: break;
    }
    if (yaManThreshold > 0 && controlCenter().pot >= yaManThreshold) {
        // The threshold is zeroed as it is handed over, so the effect does not repeat: with a
        // threshold of 5000 and a pot of 5200 it gets 5000, and the next action finds 0.
        initYaManTeXiao(std::exchange(yaManThreshold, 0));
    }
}

void JHLayer::playVoice(int mode, int seat, bool own) {
    const ControlCenter& model = controlCenter();
    const PlayerInfo* const player = model.getPlayerInfoBySeat(seat);
    // An empty seat gets the female voice; a sex that is neither value stays silent.
    const int sex = own ? model.sex : player ? player->sex : SEX_FEMALE;
    if (sex != SEX_FEMALE && sex != SEX_MALE) return;

    const auto say = [sex](const std::string& line) {
        playSound(format("music/%s_%s.mp3", sex == SEX_MALE ? "m" : "f", line));
    };
    const auto sayAllIn = [sex](bool answers) {
        // The female files start with w here, not f: an opening all-in is music/w_suo1.wav, an
        // answering one music/w_suo0.wav.
        playSound(format("music/%s_suo%d.wav", sex == SEX_MALE ? "m" : "w", answers ? 0 : 1));
    };
    switch (mode) {
        case ACTION_GENZHU:
            return say(
                format("follow_%d", model.roundCount <= kLastPlainFollowRound ? 0 : BaseUtil::randNum1(3)));
        case ACTION_JIAZHU: return say("add");
        case ACTION_BIPAI: return allInSeen ? sayAllIn(true) : say("ratio");
        case ACTION_KANPAI: return say("watch");
        case ACTION_QIPAI: return say("giveup");
        case ACTION_QUANYA: return sayAllIn(!own && allInSeen);
        default: return;
    }
}

void JHLayer::showPayment(int seat) {
    setPlayerChipCountShow(seat, false);
    // The model must already hold this move's bet when the action is shown.
    initChipAndShow(seat, controlCenter().lastBetAmount);
}

void JHLayer::showCompare(const Value& action, bool own) {
    if (own) {
        if (allInSeen) removeChild(TAG_BTN_ALL_IN);
        compareBusy = true;
    } else {
        log::debug("别人和我比牌");
    }
    const int seat = action["iSeatNum"].asInt();
    const int loser = action["iQPSeatNumber"].asInt();
    showPayment(seat);
    // iKuoZhanNumber is the seat challenged. If seat 2 challenges seat 4 and 2 loses, the winner
    // is 4; if 4 loses, the winner is 2.
    TwoPlayerPKAction(loser == seat ? action["iKuoZhanNumber"].asInt() : seat, loser);
}

void JHLayer::showLook(const Value& action, bool own) {
    const int seat = action["iSeatNum"].asInt();
    const int ownSeat = controlCenter().seatNum;
    if (own) {
        log::debug("自己看牌回来");
        ownLooked = true;
        selfCards = readHand(action["array"].asArray());
        LookPoker(selfCards, ownSeat, true);
    }
    // A look does not pass the turn by itself; the server's flag decides.
    if (action["bNextPlayer"].asBool()) {
        if (own) log::debug("看牌check over");
        checkOver();
    }
    if (!own && seat != ownSeat) initKanPaiAndShow(seat);
}

void JHLayer::showFold(const Value& action, bool own) {
    if (own) {
        AbandonPoker(controlCenter().seatNum);
        resetButton();
    } else {
        const int seat = action["iSeatNum"].asInt();
        AbandonPoker(seat);
        initQiPaiAndShow(seat);
    }
    // A fold that leaves one player in the hand leads to the check even when the flag is not set.
    if (action["bNextPlayer"].asBool() || numbelInGameNotLose() == 1) checkOver();
}

void JHLayer::showAllIn(int seat, bool own) {
    if (own) removeChild(TAG_BTN_ALL_IN);
    allInSeen = true;
    initQuanYaEffect();
    throwChips(seat, controlCenter().currentBet, kAllInChips);
    // With the second argument true the coins of all seats are refreshed, so the 0 picks no seat.
    setPlayerChipCountShow(0, true);
    checkOver();
}

void JHLayer::showServerFold(int seat, bool own) {
    AbandonPoker(seat);
    if (own) resetButton();
    checkOver();
    if (seat != controlCenter().seatNum) initQiPaiAndShow(seat);
}

}  // namespace jinhua
