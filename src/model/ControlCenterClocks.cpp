#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "model/ControlCenter.h"

namespace jinhua {
namespace {

/// A little more than the longest online task asks for.
constexpr float kOnLineTimeLimit = 3610;
constexpr int kSscRefreshSeconds = 5;
constexpr float kBoardFetchSeconds = 120;

/// Truncates. A server decides what goes into the clocks, so they may hold more than an `int` does.
int wholeSeconds(float seconds) {
    constexpr float kLimit = 1e9f;
    return static_cast<int>(std::clamp(seconds, -kLimit, kLimit));
}

}  // namespace

int64_t ControlCenter::getServerNow() const {
    constexpr double kLastSecondOfYear9999 = 253'402'300'799;
    const double localNow = static_cast<double>(engine::clock::micros()) / engine::clock::kMicrosPerSecond;
    return static_cast<int64_t>(std::clamp(localNow + modifySCTime, 0.0, kLastSecondOfYear9999));
}

int ControlCenter::getOnLineTime() const {
    return wholeSeconds(std::round(onLineTime));
}

void ControlCenter::updateLogic(float dt) {
    if (countOnLineTime) updateOnLineTime(dt);
    if (sscRunning > 0) updateSscClock(dt);
}

void ControlCenter::updateOnLineTime(float dt) {
    if (onLineTime < kOnLineTimeLimit) onLineTime += dt;
    updateTaskProcess(dailyTasks, DAILY_TASK_ON_LINE, 0);
    if (onLineTime >= kOnLineTimeLimit) countOnLineTime = false;
}

void ControlCenter::updateSscClock(float dt) {
    const int secondBefore = wholeSeconds(sscRoundTime);
    sscRoundTime += dt;
    const int second = wholeSeconds(sscRoundTime);

    if (sscRoundTime > kSscRoundSeconds) {
        sscRoundTime = std::fmod(sscRoundTime, static_cast<float>(kSscRoundSeconds));
        sscWinType = PAIXING_NONE;
        selectType = 0;
        sscBetCount = 0;
    }

    if (second > kSscBettingSeconds && second < kSscRoundSeconds) {
        // On the first tick after a login the player may have a win waiting from before it.
        const bool resultMatters = selectType > 0 || sscPanelOpen || !sscTicked;
        if (resultMatters && sscResultState == SSC_RESULT_NONE) reqSSCResult();
    } else {
        sscResultState = SSC_RESULT_NONE;
        if (sscPanelOpen && second > secondBefore && second % kSscRefreshSeconds == 0) reqSSCInfo();
    }
    sscTicked = true;
}

void ControlCenter::updateBoardFetch(float dt) {
    sinceBoardFetch_ += dt;
    if (sinceBoardFetch_ < kBoardFetchSeconds) return;
    sinceBoardFetch_ = 0;
    reqHttpLaba();
}

}  // namespace jinhua
