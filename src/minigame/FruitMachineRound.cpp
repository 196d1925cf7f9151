// A round as the fruit machine's screen follows it: the clock, the bets and the result.

#include <algorithm>
#include <cstdlib>

#include "minigame/FruitLayout.h"
#include "minigame/FruitMachine.h"
#include "model/Balance.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;
using namespace fruit;

namespace {

constexpr int kBettingSeconds = 15;
/// The server counts whole seconds, so the clock may be one off without being wrong.
constexpr int kClockTolerance = 1;
constexpr float kResultShownSeconds = 4.0f;

std::string ownLine(const ControlCenter& model) {
    return model.name + ":" + (model.sgjMyWin > 0 ? std::to_string(model.sgjMyWin) : "未中奖");
}

std::string winnerLine(const ControlCenter& model) {
    if (model.sgjWinnerName.empty()) return "[最大赢家]:无";
    return "[最大赢家]" + model.sgjWinnerName + ":" + std::to_string(model.sgjWinnerWin);
}

}  // namespace

void FruitMachine::waitTimeRunSchedule() {
    schedule("reqSGJInfo", 1.0f, [](float) { controlCenter().reqSGJInfo(); });
}

void FruitMachine::run(float seconds) {
    clockTick_ += seconds;
    if (clockTick_ < 1 - kTimeTolerance) return;
    clockTick_ = 0;
    if (clockSeconds_ > 0) updataClockCountDown(--clockSeconds_);
}

void FruitMachine::respSGJInfo(const Value& reply) {
    if (reply.contains("error")) return;
    const ControlCenter& model = controlCenter();
    const int second = std::max(0, static_cast<int>(model.sgjRoundTime));
    if (model.sgjResultPhase == SGJ_PHASE_BETTING) followBetting(second);
    if (model.sgjResultPhase == SGJ_PHASE_RESULT) followResult(second);
    showBets();
    for (int i = 0; i < kFruitCount; ++i)
        log::debug("Test:iYaZhongLeiCount_SGJ[%d]----=%d", i, model.sgjTotalBets[i]);
}

void FruitMachine::followBetting(int second) {
    // Only these states carry bets; in the others the model would lack one placed in the last second.
    myBets_ = controlCenter().sgjMyBets;
    clearSpin();
    const int secondsLeft = kBettingSeconds - second;
    if (secondsLeft < 0 || std::abs(clockSeconds_ - secondsLeft) <= kClockTolerance) return;
    clockSeconds_ = secondsLeft;
    updataClockCountDown(clockSeconds_);
}

void FruitMachine::followResult(int second) {
    ControlCenter& model = controlCenter();
    if (result_ && result_->rowNumber != model.sgjResultRow) {
        // The whole of the betting has passed unseen, as it does in the background.
        clearSpin();
        myBets_ = {};
    }
    if (!result_) {
        spin::Row row = spin::readRow(model.sgjResultRow);
        // A row that is not in the table has no spin to wait for, but it may still have a win.
        if (row.targets.empty()) row.resultSecond = second;
        // Whoever comes in after the others have had their result is not shown one.
        result_ = Result{model.sgjResultRow, row, second - 1 <= row.resultSecond};
        model.sgjMyWin = 0;
        LaunchFruitMachine(row);
    }
    log::debug("Test:----lcurrtime_lbegintimeSGJ=%d", second);
    log::debug("Test:----iSGJPriceNumber=%d", model.sgjResultRow);
    if (result_->awaited && second >= result_->row.resultSecond) model.reqSGJResult();
}

void FruitMachine::showBets() {
    for (int i = 0; i < kFruitCount; ++i) {
        SetChipNumPointX(myBets_[i], TAG_FIRST_OWN_BET + i);
        SetChipNumPointX(controlCenter().sgjTotalBets[i], TAG_FIRST_TOTAL_BET + i);
    }
    updataSelfInfo();
}

void FruitMachine::bet(int fruit) {
    if (controlCenter().sgjResultPhase != SGJ_PHASE_BETTING || !controlCenter().sgjCanBet) return;
    selectedFruit_ = fruit;
    reqSelectType();
}

void FruitMachine::reqSelectType() {
    controlCenter().send({MSG_SGJ_SELECT_TYPE, {{"type", selectedFruit_ + 1}}}, false);
}

void FruitMachine::respSelectType(const Value& reply) {
    if (reply.contains("error") && reply["error"].asInt() == RESULT_OK) {
        myBets_[selectedFruit_] = saturatingAdd(myBets_[selectedFruit_], 1);
        showBets();
    } else if (reply["error"].asInt() == RESULT_LACK_MONEY) {
        initFastBuyBgShow();
    } else {
        log::debug("Test:下注不成功");
    }
}

void FruitMachine::respSGJResult(const Value& reply) {
    // Neither says that the player has lost; the next state asks again.
    if (reply.contains("error") || reply["iFailCode"].asInt() == BET_NO_RESULT_YET) return;
    myBets_ = {};
    showBets();
    if (result_ && std::exchange(result_->awaited, false)) initRewardPanel();
}

void FruitMachine::initRewardPanel() {
    removeChild(TAG_RESULT_PANEL);
    Sprite* const panel = addSprite(this, "shangdian_quedinggoumai.png", centre(), TAG_RESULT_PANEL);
    panel->setScale(0.5f);
    const auto addLine = [panel](const std::string& text, float fontSize, float fifths) {
        addLabel(panel, text, bold(fontSize), {panel->width() / 2, panel->height() * fifths / 5})
            ->setMaxWidth(panel->width() - 60);
    };
    addLine("中奖结果", 48, 4);
    addLine(ownLine(controlCenter()), 32, 3);
    addLine(winnerLine(controlCenter()), 32, 2);
    keepToastClearOfResult();
    // Its four seconds count only while nothing lies over it, so that a purchase or a chat started in the
    // meantime does not make the player miss the result.
    panel->schedule("shown", 0, [this, panel, left = kResultShownSeconds](float seconds) mutable {
        if (!resultCovered() && (left -= seconds) <= 0) panel->removeFromParent();
    });
}

bool FruitMachine::resultCovered() const {
    constexpr int kCovers[] = {TAG_SGJ_LA_BA, TAG_SGJ_TALK, TAG_QUICK_BUY, TAG_BUY_CONFIRM};
    if (std::ranges::any_of(kCovers, [this](int tag) { return child(tag) != nullptr; })) return true;
    // A payment's dialog, or anything else that the scene holds over the machine.
    const Node* const scene = parent();
    return scene && std::ranges::any_of(scene->children(), [this](const Ref<Node>& node) {
               return node.get() != this && node->z() > z() && node->isVisible();
           });
}

}  // namespace jinhua
