// Plays a planned spin on the fruit machine's lamps.

#include "minigame/FruitLayout.h"
#include "minigame/FruitMachine.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;
using namespace fruit;

namespace {

/// A sequence hands the rest of a frame's time on, so steps shorter than a frame still keep to the clock.
Action walk(const spin::Run& run, const std::function<void(int place)>& moveTo) {
    std::vector<Action> actions;
    for (const spin::Step& step : run) {
        actions.push_back(act::call([moveTo, place = step.place] { moveTo(place); }));
        actions.push_back(act::delay(step.seconds));
    }
    return act::sequence(std::move(actions));
}

void stopBlinking(Node* light) {
    light->stopAllActions();
    light->setOpacity(255);
}

}  // namespace

void FruitMachine::LaunchFruitMachine(const spin::Row& row) {
    const spin::Plan plan = spin::plan(row, lampCell_, rewardLightPos_);
    std::vector<Action> actions;
    for (int leg = 0; leg < std::ssize(plan.legs); ++leg) {
        log::debug("Test:iCurrGameShot[%d]=%d", leg, row.targets[leg]);
        if (leg == 1) actions.push_back(act::call([this, run = plan.prizeRun] { RunRewardLight(run); }));
        if (leg > 0) {
            actions.push_back(act::call([this, leg] { markReachedCell(leg); }));
            actions.push_back(act::delay(spin::kPauseBetweenLegs));
            actions.push_back(act::call([this, leg] { stopBlinking(child(TAG_FIRST_CELL_LIGHT + leg)); }));
        }
        actions.push_back(walk(plan.legs[leg], [this](int cell) { moveLamp(cell); }));
    }
    if (row.blinksAtEnd) {
        actions.push_back(act::fadeOut(spin::kBlinkSeconds / 2));
        actions.push_back(act::fadeIn(spin::kBlinkSeconds / 2));
    }
    child(TAG_LAMP)->runAction(act::sequence(std::move(actions)));
}

void FruitMachine::RunRewardLight(const spin::Run& run) {
    Node* const marker = child(TAG_PRIZE_MARKER);
    marker->setVisible(true);
    marker->runAction(walk(run, [this, marker](int lamp) {
        rewardLightPos_ = lamp;
        marker->setPosition(prizeLampCentre(lamp));
    }));
}

void FruitMachine::moveLamp(int cell) {
    lampCell_ = cell;
    child(TAG_LAMP)->setVisible(true);
    child(TAG_LAMP)->setPosition(cellCentre(cell));
    child(TAG_LEADING_FRAME)->setPosition(cellCentre(cell));
}

void FruitMachine::markReachedCell(int nextLeg) {
    const Vec2 place = cellCentre(lampCell_);
    addSprite(this, "fangkuai_xuanzhong.png", place, TAG_FIRST_CELL_FRAME + nextLeg);
    BaseUtil::RunAction_FadeOutInLoop(
        addSprite(this, "fangkuai_light.png", place, TAG_FIRST_CELL_LIGHT + nextLeg), spin::kBlinkSeconds);
    // The lamp waits on the same cell, where it would outshine the blinking.
    child(TAG_LAMP)->setVisible(false);
}

void FruitMachine::clearSpin() {
    if (!result_) return;
    stopBlinking(child(TAG_LAMP));
    // A spin that was joined late may still be under way.
    if (!result_->row.targets.empty()) moveLamp(result_->row.targets.back());
    for (int k = 0; k < spin::kMostTargets; ++k) {
        removeChild(TAG_FIRST_CELL_LIGHT + k);
        removeChild(TAG_FIRST_CELL_FRAME + k);
    }
    result_.reset();
}

}  // namespace jinhua
