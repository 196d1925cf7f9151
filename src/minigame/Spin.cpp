#include "minigame/Spin.h"

#include <iterator>

#include "model/Balance.h"
#include "toolkit/CSVFileReader.h"

namespace jinhua::spin {
namespace {

enum Column { COLUMN_BLINK = 1, COLUMN_FIRST_TARGET = 2, COLUMN_PRIZE = 7, COLUMN_RESULT_SECOND = 8 };

constexpr int kResultSecondOffset = 114;
/// The table counts from 1 at the top left corner, the ring from 0 at the bottom left.
constexpr int kRingOffset = 5;

constexpr int kFirstLegLaps = 4;
constexpr int kPrizeRunLaps = 3;
constexpr float kFastStep = 0.015f;
constexpr float kPrizeStep = 0.08f;

int prizeLampOf(int prize) {
    constexpr int kLampOfPrize[] = {0, 2, 1, 3, 0, 4};
    if (prize >= 0 && prize < std::ssize(kLampOfPrize)) return kLampOfPrize[prize];
    return (prize % kPrizeLamps + kPrizeLamps) % kPrizeLamps;
}

/// Steps are counted from cell 0, so a lamp that sets off beyond the first few cells has no slow start.
float firstLegDelay(int step, int lastStep) {
    constexpr int kSlowStartFrom = 2;
    constexpr float kSlowStart[] = {0.15f, 0.14f, 0.12f, 0.10f, 0.08f, 0.06f};
    constexpr float kByStepsLeft[] = {kFastStep, 0.20f, 0.17f, 0.14f, 0.12f, 0.10f, 0.08f, 0.06f, 0.04f};
    if (step - kSlowStartFrom < std::ssize(kSlowStart)) return kSlowStart[step - kSlowStartFrom];
    return lastStep - step < std::ssize(kByStepsLeft) ? kByStepsLeft[lastStep - step] : kFastStep;
}

Run leg(int from, int target, bool first) {
    const int lastStep = target + kRingCells * (first ? kFirstLegLaps : 1);
    Run run = {{(from + 1) % kRingCells, kFastStep}};
    for (int step = from + 2; step <= lastStep; ++step)
        run.push_back({step % kRingCells, first ? firstLegDelay(step, lastStep) : kFastStep});
    return run;
}

Run prizeRun(int firstTarget, int from, int prizeLamp) {
    // The marker first shows where the ring lamp's step count puts it, and then counts on from its own.
    Run run = {{(firstTarget + kRingCells * kFirstLegLaps) % kPrizeLamps, kPrizeStep}};
    for (int step = from + 2; step <= prizeLamp + kPrizeLamps * kPrizeRunLaps; ++step)
        run.push_back({step % kPrizeLamps, kPrizeStep});
    return run;
}

}  // namespace

Row readRow(int row) {
    const auto read = [row](int column) {
        return CSVFileReader::Instance()->GetTableDataInt(CSV_FRUIT_MACHINE_SPINS, row, column);
    };
    Row result;
    for (int k = 0; k < kMostTargets; ++k) {
        const int value = read(COLUMN_FIRST_TARGET + k);
        if (value <= 0) break;
        result.targets.push_back((value % kRingCells + kRingOffset) % kRingCells);
    }
    result.prizeLamp = prizeLampOf(read(COLUMN_PRIZE));
    result.blinksAtEnd = read(COLUMN_BLINK) == 1;
    result.resultSecond = saturatingAdd(read(COLUMN_RESULT_SECOND), kResultSecondOffset);
    return result;
}

Plan plan(const Row& row, int lampCell, int markerLamp) {
    Plan result;
    for (const int target : row.targets) {
        result.legs.push_back(leg(lampCell, target, result.legs.empty()));
        lampCell = target;
    }
    if (row.targets.size() > 1) result.prizeRun = prizeRun(row.targets.front(), markerLamp, row.prizeLamp);
    return result;
}

}  // namespace jinhua::spin
