#pragma once

#include <vector>

/// The fruit machine's spin as plain data. The server names a row of the spin table, and every client plays
/// the same steps from it; `assets/README.md` describes the table.
namespace jinhua::spin {

constexpr int kRingCells = 24;
constexpr int kMostTargets = 5;
constexpr int kPrizeLamps = 5;

constexpr float kPauseBetweenLegs = 3.0f;
constexpr float kBlinkSeconds = 0.2f;

struct Row {
    /// The ring cells to stop on, in order; none for a row that the table does not have.
    std::vector<int> targets;
    int prizeLamp = 0;
    bool blinksAtEnd = false;
    /// The second of the round at which to ask for the win.
    int resultSecond = 0;
};

/// A light stands on `place`, a ring cell or a prize lamp, for `seconds`.
struct Step {
    int place;
    float seconds;
};
using Run = std::vector<Step>;

struct Plan {
    /// The lamp's way to each target, with `kPauseBetweenLegs` between them.
    std::vector<Run> legs;
    /// The marker's way round the prize lamps, from the end of the first leg; empty for a single target.
    Run prizeRun;
};

Row readRow(int row);

/// The lamp and the marker set off from where the last spin left them.
Plan plan(const Row& row, int lampCell, int markerLamp);

}  // namespace jinhua::spin
