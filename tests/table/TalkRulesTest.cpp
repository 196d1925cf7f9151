/*
 * Feeds plain values to the rules for gun aiming, chat history, side-bet clocks, jackpot figures
 * and the task list, and compares what they return. Apart from the seat positions taken from the
 * layout and a task list built on the spot, the tests share no state and need no running table.
 * Many inputs sit on a limit, where rounding, overflow or a missing digit would show.
 */
#include "table/TalkRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "table/SeatLayout.h"
#include "table/SideBetRules.h"
#include "table/TaskRules.h"

namespace jinhua::rules {
namespace {

using engine::Vec2;

TEST(TalkRules, EveryGunPointsAtItsTargetFromAnyOwnSeat) {
    for (int own = 0; own < kSeatCount; ++own) {
        for (int from = 0; from < kSeatCount; ++from) {
            for (int to = 0; to < kSeatCount; ++to) {
                if (from == to) continue;
                const Aim aim = gunAim(from, to, own);
                // The unturned picture points left, or right when flipped, before the rotation is
                // applied.
                const Vec2 barrel =
                    engine::Transform::rotation(aim.rotation).apply({aim.flipped ? 1 : -1, 0});
                const Vec2 way = SeatLayout::at(to, own).avatarPos - SeatLayout::at(from, own).avatarPos;
                // The barrel has length one, so dividing by the length of the way gives the cosine
                // of the angle between them. A value above cos 25° means the aim is off by less
                // than 25 degrees.
                EXPECT_GT((barrel.x * way.x + barrel.y * way.y) / way.length(), std::cos(engine::radians(25)))
                    << from << " at " << to << ", seen from " << own;
            }
        }
    }
    EXPECT_EQ(gunAim(2, 0, 2), (Aim{true, -45}));
}

TEST(TalkRules, TheHistoryGrowsUpwardsOnceItIsFull) {
    EXPECT_EQ(historyLineY(0, 1), 600);
    // Lines are 40 apart. Four lines run from 600 down to 480; with seven the last stays at 480
    // and the first rises to 480 + 6 * 40 = 720.
    EXPECT_EQ(historyLineY(3, 4), 480);
    EXPECT_EQ(historyLineY(0, 7), 720);
    EXPECT_EQ(historyLineY(6, 7), 480);
}

TEST(SideBetRules, ClocksRoundToTheNearestSecond) {
    EXPECT_EQ(sscBettingClock(0), "02:00");
    // At 119.4 seconds 0.6 of the 120 remain and round to 1; at 119.6 the 0.4 left round to 0.
    EXPECT_EQ(sscBettingClock(119.4f), "00:01");
    EXPECT_EQ(sscBettingClock(119.6f), "00:00");
    EXPECT_EQ(sscBettingClock(120.6f), std::nullopt);
    EXPECT_EQ(sscNextRoundClock(120.6f), "00:09");
    EXPECT_EQ(sscNextRoundClock(1e30f), "00:00");
}

TEST(SideBetRules, TheJackpotsFiguresSurviveAnyNumbers) {
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
    // 5000 - 30 * 100 leaves 2000. A negative remainder becomes 0, and so does a product too large
    // for 64 bits.
    EXPECT_EQ(sscCarriedJackpot(5000, 30, 100), 2000);
    EXPECT_EQ(sscCarriedJackpot(1000, 30, 100), 0);
    EXPECT_EQ(sscCarriedJackpot(kHuge, kHuge, 3000), 0);
    // Positions count from the right, starting at 0.
    EXPECT_EQ(decimalDigit(12345, 0), 5);
    EXPECT_EQ(decimalDigit(12345, 4), 1);
    EXPECT_EQ(decimalDigit(12345, 5), std::nullopt);
    EXPECT_EQ(decimalDigit(-7, 1), std::nullopt);
}

TEST(TaskRules, FinishedTasksComeFirstThenThoseInProgressByIndex) {
    TaskList tasks;
    const auto put = [&](int index, TaskStatus status, bool hidden = false) {
        const auto task = TaskInfo::create();
        task->setTaskIndex(index);
        task->setStatus(status);
        task->setIsHide(hidden);
        tasks.put(task);
    };
    const auto rows = [&] {
        std::vector<int> indexes;
        for (const TaskInfo* task : tableTasks(tasks)) indexes.push_back(task->getTaskIndex());
        return indexes;
    };
    put(3, TASK_WEIKAISHI);
    put(2, TASK_WEIKAISHI);
    // A hidden task gets no row and does not count as claimable, although its status says so.
    put(1, TASK_LINGQU, true);
    put(0, TASK_YILINGQU);
    EXPECT_EQ(rows(), (std::vector{2, 3}));
    EXPECT_FALSE(hasTaskToClaim(tasks));

    put(5, TASK_LINGQU);
    // The finished task takes the first place and task 3 drops out, because the list shows two
    // rows.
    EXPECT_EQ(rows(), (std::vector{5, 2}));
    EXPECT_TRUE(hasTaskToClaim(tasks));
}

}  // namespace
}  // namespace jinhua::rules
