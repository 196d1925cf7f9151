// The card table's clocks, which run thirty times a second.

#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr float kOfferDelaySeconds = 5;
/// How long the server may take to report another player's move after that player's time is up.
constexpr float kGraceSeconds = 2;
constexpr int kOtherWinTicks = 80;
constexpr float kDealLockSeconds = 8;

/// The whole second that a countdown has just entered, if it has.
std::optional<int> secondEntered(float before, float dt) {
    const int second = static_cast<int>(before - dt);
    return static_cast<int>(before) == second + 1 ? std::optional(second) : std::nullopt;
}

}  // namespace

void JHLayer::run(float dt) {
    updateTaskClocks();
    if (!tableActive) return;
    promptIfShortOfCoins();
    // The side bet's clock only shows the model's, which runs on whatever the table waits for.
    updateSideBetWidgets();
    if (awaitsRelief()) return;

    chatCoolDown.update(dt);
    kickCoolDown.update(dt);
    runTurnTimer(dt);
    if ((sinceLastSecond_ += dt) >= 1) {
        sinceLastSecond_ = 0;
        blinkTaskButton();
        UpdataTimeShow();
    }
    tickTurnClock(dt);
    runReadyClock(dt);
    runOtherWinSign();
    runDealLock(dt);
}

void JHLayer::promptIfShortOfCoins() {
    const ControlCenter& model = controlCenter();
    if (lowCoinPrompted || model.jiuJiCount < rules::kReliefsPerDay || model.tableStatus != TABLE_IDLE)
        return;
    if (getMePlayStatus() == SEAT_READY) return;  // short only of the ante that has just been paid
    const std::optional<int64_t> needed = rules::roomStakes(model.roomType).readyCoins;
    if (!needed || model.getJinBi() >= *needed) return;

    lowCoinPrompted = true;
    scheduleOnce("initFastBuyBgShow", kOfferDelaySeconds, [this] { initFastBuyBgShow(); });
    reminderWordShowForOneSecond(kOutOfCoinsText);
}

bool JHLayer::awaitsRelief() {
    if (!isReliefDue()) return false;
    scheduleOnce("reqLingQuJiuJi", kOfferDelaySeconds, [this] { reqLingQuJiuJi(); });
    return true;
}

void JHLayer::runTurnTimer(float dt) {
    ControlCenter& model = controlCenter();
    if (!handRuns()) return;
    if (model.turnTimeLeft > 0 && model.turnTimeLeft < kTurnSeconds + 1) {
        model.turnTimeLeft -= dt;
        if (model.turnTimeLeft > 0 || model.getNotLosePlayerNum() <= 1) return;
    } else {
        // A watcher may sit down with no time left on the turn. During the deal it is nobody's turn yet.
        const PlayerInfo* const own = model.getOwnPlayerInfo();
        if (!own || own->status != SEAT_SEATED || model.roundCount < 1) return;
    }

    timeoutSeat = model.actingSeat;
    if (timeoutSeat == model.seatNum) return pushSelfQiPai();
    scheduleOnce("pushOtherPlayerQiPai", kGraceSeconds, [this] { pushOtherPlayerQiPai(); });
}

void JHLayer::tickTurnClock(float dt) {
    const ControlCenter& model = controlCenter();
    if (!handRuns() || model.actingSeat != model.seatNum || model.getNotLosePlayerNum() <= 1) return;
    if (!child(TAG_TURN_RING) || model.turnTimeLeft <= 0 || model.turnTimeLeft > kTurnSeconds) return;
    const std::optional<int> second = secondEntered(model.turnTimeLeft, dt);
    if (second && *second >= 1 && *second <= 5) playSound("music/clock.mp3");
}

void JHLayer::runReadyClock(float dt) {
    if (!child(TAG_READY_CLOCK)) return;
    if (const std::optional<int> second = secondEntered(readyCountdownLeft, dt)) {
        if (*second == 5) BaseMusic::Instance()->vibrate();
        if (*second >= 1 && *second <= 4) playSound("music/clock.mp3");
    }
    readyCountdownLeft -= dt;
    const int shown = static_cast<int>(readyCountdownLeft);
    if (shown <= 1) removeChild(TAG_BTN_READY);
    if (readyCountdownLeft >= 0) {
        return setText(childAs<Label>(TAG_READY_CLOCK, TAG_READY_SECONDS), std::to_string(shown));
    }

    log::debug("Test:时间条走完了开始发牌");
    readyCountdownLeft = 0;
    faPai();
    removeChild(TAG_READY_CLOCK);
}

void JHLayer::runOtherWinSign() {
    auto* const sign = childAs<Sprite>(TAG_OTHER_WIN);
    if (!sign) return;
    ++otherWinFrames;
    if (otherWinFrames % 4 == 0)
        sign->setPicture(otherWinFrames % 8 == 0 ? "otherwin_1.png" : "otherwin_2.png");
    if (otherWinFrames <= kOtherWinTicks) return;
    log::debug("Test:-----输家--cleandata---");
    finishHand();
}

void JHLayer::runDealLock(float dt) {
    const bool aboutToDeal = child(TAG_READY_CLOCK) && readyCountdownLeft < 3;
    if (!aboutToDeal && dealLockTime <= 0) return;
    dealLockTime += dt;
    if (dealLockTime >= kDealLockSeconds) dealLockTime = 0;
}

}  // namespace jinhua
