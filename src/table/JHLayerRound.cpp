// One hand at the card table: getting ready, the turns, and the clean-up for the next.

#include <algorithm>

#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

namespace {

// Exclusive upper limit for initCountDown_new: 15.9 seconds still get a clock, 16 do not.
constexpr float kLongestReadyClock = 16;
// One idle hand is forgiven; a count of 2 at the start of a hand makes the player leave.
constexpr int kMostIdleHands = 1;

}  // namespace

bool JHLayer::handRuns() {
    return controlCenter().tableStatus == TABLE_GAMING;
}

int JHLayer::numbelInGameNotLose() {
    return controlCenter().getNotLosePlayerNum();
}

int JHLayer::getMePlayStatus() {
    const PlayerInfo* const own = controlCenter().getOwnPlayerInfo();
    // A player whom the model does not know yet counts as merely seated, so nothing treats them as
    // part of the hand.
    return own ? own->status : SEAT_SEATED;
}

// Getting ready, which the server calls raising the hand

void JHLayer::showReadyButton() {
    if (!child(TAG_BTN_READY)) addSprite(this, "zhunbei.png", {width() / 2, 300}, TAG_BTN_READY);
}

void JHLayer::offerCoins() {
    reminderWordShowForOneSecond(kOutOfCoinsText);
    initFastBuyBgShow();
}

void JHLayer::reqHandUp() {
    if (!handRuns()) return controlCenter().send({MSG_HAND_UP}, true);
    log::debug("拍桌已经开始了，不能举手");
    reminderWordShowForOneSecond("牌桌已经开始了，请等下一局");
}

void JHLayer::respHandUp(const Value& reply) {
    // A tip in the reply means that the player was not made ready, so the ready button stays and
    // the shop opens instead.
    if (reply.contains("tip")) return offerCoins();
    const ControlCenter& model = controlCenter();
    // Compares by order, so the table states from TABLE_IDLE to TABLE_GAMING must stay consecutive
    // in their enum.
    if (model.tableStatus < TABLE_IDLE || model.tableStatus > TABLE_GAMING) return;
    if (handRuns() && !dealStarted) log::debug("Test:fapai()---自己是拍桌最后一个举手，触发马上开始条件");
    removeChild(TAG_BTN_READY);
    onPlayerReady(model.seatNum);
}

void JHLayer::initCountDown_new(float seconds) {
    // Removed before the checks, so a call in any other table state simply clears an old clock.
    removeChild(TAG_READY_CLOCK);
    if (controlCenter().tableStatus != TABLE_ZHUNBEI || seconds < 0 || seconds >= kLongestReadyClock) return;
    readyCountdownLeft = seconds;
    Sprite* const clock = addSprite(this, "game_clock.png", {480, 370}, TAG_READY_CLOCK);
    // The cast cuts off the fraction: 9.7 seconds are shown as 9.
    addLabel(clock, std::to_string(static_cast<int>(seconds)), bold(28, {255, 0, 0}),
             clock->centre() - Vec2(0, 4), TAG_READY_SECONDS);
}

// The turns

void JHLayer::reqGamingRoom() {
    controlCenter().send({MSG_GAMING_ROOM}, false);
}

void JHLayer::respGamingRoom(const Value& reply) {
    if (reply["error"].asInt() != RESULT_OK) return log::debug("－－－－－－－返回不知名错误");

    const ControlCenter& model = controlCenter();
    setPlayerChipCountShow(0, true);
    launchPokerOverCheck();
    if (isSeat(model.bankerSeat)) {
        replaceSprite("zhuang.png", seatLayouts[model.bankerSeat].avatarPos - Vec2(60, 60), TAG_BANKER_MARK);
    }
    const PlayerInfo* const own = model.getPlayerInfoBySeat(model.seatNum);
    // The count comes from the model; the player leaves at the start of a hand and not in the
    // middle of one.
    if (own && own->idleCount > kMostIdleHands) reqExitRoom(EXIT_LIKAI);

    // One second is taken off, so the ring closes a little before the model's time is up.
    // startTurn does the same.
    initTimeProgress(model.turnTimeLeft - 1, model.actingSeat);
    if (model.actingSeat == model.seatNum) {
        rules::ActionButtons first;
        // At the opening of a hand these four moves are switched on directly, without going
        // through applyButtonRules as later turns do.
        first.fold = first.raise = first.follow = first.followToEnd = rules::BUTTON_ON;
        setButtonStates(first);
    }
    showHandFigures();
}

void JHLayer::initTimeProgress(float seconds, int seat) {
    removeChild(TAG_TURN_RING);
    const ControlCenter& model = controlCenter();
    // With one player left the hand is decided. The old ring is already gone and no new one may
    // start.
    if (model.getNotLosePlayerNum() == 1) return;
    // Callers pass the time left minus one, which is -1 when no time is left.
    seconds = std::max(seconds, 0.0f);

    // The sprite only lends its picture to the timer that it carries.
    constexpr Vec2 kOffScreen{-100, -100};
    Sprite* const ring = addSprite(this, "gerenxinxi_daojishi.png", kOffScreen, TAG_TURN_RING);
    // The timer's place is counted from the ring's lower left corner. With an avatar at x 480 and
    // a ring 100 wide, 480 + 100 + 50 = 630; the corner lies at -150, so the timer lands on 480.
    // The percentage lets a late start begin partly used: half of kTurnSeconds left gives 50.
    if (const Node* avatar = isSeat(seat) ? child(TAG_AVATAR + seat) : nullptr) {
        BaseUtil::RunAction_ProgressToRadial(ring, seconds, seconds / kTurnSeconds * 100, 0,
                                             avatar->position() - kOffScreen + ring->centre(), true,
                                             [this, ring] { timeRunActionCallFun(ring, RING_RUN_OUT); });
    }
    // Following automatically waits a second, and happens only in the own turn, before the last
    // round and while nobody has gone all in.
    if (followToEnd && seat == model.seatNum && model.roundCount < rules::kLastRound && !allInSeen) {
        BaseUtil::RunAction_DelayTime(ring, 1.0f,
                                      [this, ring] { timeRunActionCallFun(ring, RING_AUTO_FOLLOW); });
    }
}

void JHLayer::timeRunActionCallFun(Node* node, int code) {
    if (!node) return;
    // Running out only takes the ring away; folding is left to pushSelfQiPai and
    // pushOtherPlayerQiPai.
    if (code == RING_RUN_OUT) removeChild(TAG_TURN_RING);
    // The rules of this turn may have unticked the box since the ring began.
    if (code == RING_AUTO_FOLLOW && followToEnd) reqSelfAction(ACTION_GENZHU);
}

void JHLayer::checkOver() {
    log::debug("Test:---iChuPaiSeatNum---=%d", controlCenter().actingSeat);
    showHandFigures();
    // After every move exactly one of two things follows: the hand is settled or the next turn
    // begins.
    if (!settleIfDecided()) startTurn(false);
}

void JHLayer::BackGameCheckOver() {
    if (!handRuns() || settleIfDecided()) return;
    const ControlCenter& model = controlCenter();
    // The own time ran out in the meantime, so the seat is folded first. foldLocally moves
    // actingSeat on, and the startTurn below then draws the turn of the next player.
    if (model.turnTimeLeft == 0 && model.actingSeat == model.seatNum) pushSelfQiPai();
    startTurn(true);
}

bool JHLayer::settleIfDecided() {
    const ControlCenter& model = controlCenter();
    // Forgetting the winner while the hand is open lets the next decided hand be settled again.
    if (model.getNotLosePlayerNum() != 1) {
        chipWinnerSeat = kNoSeat;
        return false;
    }
    removeChild(TAG_TURN_RING);
    removeChild(TAG_BTN_ALL_IN);
    removeCompareArrows();
    // Dereferenced without a check: the count of exactly one above guarantees a match only as long
    // as it follows the same rule as isStillInHand.
    const PlayerInfo* const winner = *std::ranges::find_if(model.playerInfos, &PlayerInfo::isStillInHand);
    // This method runs after every move and every return to the table, so the stored seat keeps
    // the reward from being shown and requested twice.
    if (std::exchange(chipWinnerSeat, winner->seatNum) == winner->seatNum) return true;  // settled already

    // Only the winner's own client asks for the reward; the others just show it.
    if (winner->qjwyid == model.qjwyid) scheduleOnce("reqSelfReward", 1.6f, [this] { reqSelfReward(); });
    showReward(winner->seatNum);
    return true;
}

void JHLayer::startTurn(bool resynced) {
    const ControlCenter& model = controlCenter();
    initTimeProgress(model.turnTimeLeft - 1, model.actingSeat);
    if (model.actingSeat == model.seatNum) {
        // Only the own turn makes the buttons live again and forgets the taps of an earlier
        // comparison.
        actionArmed = true;
        compareTaps = 0;
    }
    applyButtonRules(resynced);
    removeCompareArrows();
}

// A turn that runs out is folded without asking the server.

void JHLayer::pushSelfQiPai() {
    PlayerInfo* const own = controlCenter().getOwnPlayerInfo();
    if (!own || !own->isStillInHand()) return;
    resetButton();
    foldLocally(*own);
}

void JHLayer::pushOtherPlayerQiPai() {
    log::debug("Test：---pushOtherPlayerQiPai------%s", isSeat(timeoutSeat) ? "true" : "false");
    PlayerInfo* const player = controlCenter().getPlayerInfoBySeat(timeoutSeat);
    // The last player left is never folded, since settleIfDecided needs somebody to win.
    if (player && player->isStillInHand() && numbelInGameNotLose() > 1) foldLocally(*player);
}

void JHLayer::foldLocally(PlayerInfo& player) {
    log::debug("客户端自动把某人置成弃牌");
    // The flag must be set before the next seat is sought and before checkOver, which counts who
    // is left.
    player.actionFlags |= SEAT_FLAG_OUT;
    initQiPaiAndShow(player.seatNum);
    AbandonPoker(player.seatNum);

    // The turn passes on only from the seat that had it: a player who enters a hand under way is folded
    // while somebody else may be thinking, and that player keeps the turn and the time left.
    ControlCenter& model = controlCenter();
    if (player.seatNum == model.actingSeat) {
        model.actingSeat = model.nextOnePlayerSeat(player.seatNum);
        model.turnTimeLeft = kTurnSeconds;
    }
    checkOver();
}

// Between two hands

void JHLayer::finishHand() {
    // The snapshot is requested last, so its answer arrives on a table already cleared and is not
    // wiped by the resets.
    cleanData();
    resetTableData();
    reqTableInfo();
}

void JHLayer::cleanData() {
    ControlCenter& model = controlCenter();
    model.seatCards.clear();
    for (PlayerInfo* player : model.playerInfos) {
        // Players who have already raised their hand for the next game keep that state; everyone
        // else goes back to seated.
        if (player->status != SEAT_READY) player->status = SEAT_SEATED;
        player->betCount = 0;
        player->actionCount = 0;
        player->actionFlags = 0;
        setPlayerBetCountShow(player->seatNum);
    }

    removeChip();
    setPlayerChipCountShow(0, true);
    setHuiHeCountShow(0);
    setChipCountShow(0);
    setDanZhuCountShow(model.currentBet);
    resetButton();
    MoveButtonTo(kButtonsOut);
    makeCards();
    removeCompare();
    removeCompareArrows();
    for (const int tag : {TAG_LOOKED_MARK, TAG_FOLDED_MARK, TAG_LOST_MARK}) removeFromSeats(tag);
    for (const int tag : {TAG_COIN_RAIN, TAG_OTHER_WIN, TAG_SHUFFLE, TAG_TURN_RING, TAG_BANKER_MARK,
                          TAG_BTN_LIANG_PAI, TAG_BTN_ALL_IN}) {
        removeChild(tag);
    }
    // Only the own ready mark goes, since the others may already be ready for the next hand.
    if (isSeat(model.seatNum)) removeChild(TAG_READY_MARK + model.seatNum);

    actionArmed = true;
    allInSeen = quanYaHintShown = compareBusy = buttonsIn = skipDealAnimation = false;
    dealStarted = followToEnd = ownLooked = ownOut = false;
    chipCounter = dealCounter = otherWinFrames = compareTaps = 0;
    selfCards = {};

    const PlayerInfo* const own = model.getOwnPlayerInfo();
    // The table state is still the old one here, because finishHand calls resetTableData
    // afterwards. The button appears only if the model has already left the hand.
    if (!handRuns() && own && own->status == SEAT_SEATED) showReadyButton();
}

void JHLayer::resetTableData() {
    ControlCenter& model = controlCenter();
    model.tableStatus = TABLE_IDLE;
    model.readyCountdown = 0;
    model.currentBet = model.getBaseDizhu();
    model.pot = 0;
    model.turnTimeLeft = 0;
    // Seat numbers begin at 0, so a zero in actingSeat does not mean that nobody acts; tableStatus
    // tells whether a hand runs.
    model.tableSpare = model.roundCount = model.actingSeat = model.bankerSeat = 0;
    model.reqActionMode = model.reqKuoZhanNumber = model.lastBetAmount = model.otherKuoZhanNumber = 0;

    for (const PlayerInfo* player : model.playerInfos) {
        const int seat = player->seatNum;
        if (!isSeat(seat)) continue;
        if (seat == model.seatNum) {
            // Called without comparing levels, because UpdataLevelExperShow does that itself for
            // the own seat and refreshes the experience bar in any case.
            UpdataLevelExperShow(seat);
        } else if (seatLayouts[seat].seat == seat && seatLayouts[seat].level < player->level) {
            // Stored before the animation is started, so a rise from 4 to 5 is celebrated once and
            // not after every hand.
            seatLayouts[seat].level = player->level;
            UpdataLevelExperShow(seat);
        }
    }
}

}  // namespace jinhua
