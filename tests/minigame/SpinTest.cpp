/*
 * Compares the client's spin plans with the table from which the server pays and with the fruits
 * drawn on the cabinet. One test plans each row from each starting cell and follows the lamp step
 * by step, so table, picture, payment and timing have to agree. The others fix the delays of
 * single steps and the reading of unusual rows. The rows come from a shared table reader, so
 * load() must run before a row is read.
 */
#include "minigame/Spin.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Files.h"
#include "minigame/FruitLayout.h"
#include "server/bets/SpinTable.h"
#include "support/Stage.h"
#include "support/basics/TempDir.h"
#include "toolkit/CSVFileReader.h"

namespace jinhua::test {
namespace {

using namespace engine;

class SpinTest : public support::Stage {
protected:
    // The reader outlives the test, so its tables are dropped here lest the next test see these
    // rows.
    ~SpinTest() override { CSVFileReader::Instance()->FreeAll(); }
    static void load(const std::string& file) {
        CSVFileReader::Instance()->LoadTable(CSV_FRUIT_MACHINE_SPINS, file);
    }
};

float secondsOf(const spin::Plan& plan) {
    // There is one pause fewer than there are legs, so the plan must have at least one leg.
    float seconds = spin::kPauseBetweenLegs * (plan.legs.size() - 1) + spin::kBlinkSeconds;
    for (const spin::Run& leg : plan.legs) {
        for (const spin::Step& step : leg) seconds += step.seconds;
    }
    return seconds;
}

Image picture(const std::string& name) {
    return decodeImage(files::read("FruitMachine/" + name).value_or("")).value();
}

/// The fruit, from 0, whose button shows what the cabinet shows in the middle of that cell.
int fruitDrawnIn(const Image& cabinet, int cell) {
    const Vec2 at = fruit::cellCentre(cell);
    std::vector<int> differences;
    for (int number = 1; number <= 8; ++number) {
        const Image face = picture(format("fruit_%d.png", number));
        int difference = 0;
        for (int dx = -9; dx <= 9; ++dx) {
            for (int dy = -9; dy <= 9; ++dy) {
                // Cell centres count their height from the bottom and picture rows count from the
                // top, hence the subtraction.
                const Color a = cabinet.at(int(at.x) + dx, cabinet.height - int(at.y) + dy);
                const Color b = face.at(40 + dx, 41 + dy);
                difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
        }
        differences.push_back(difference);
    }
    const auto best = std::ranges::min_element(differences);
    // Compares 19 by 19 pixels and allows a summed colour difference of 6 for each on average,
    // 2166 in all. Above that even the closest button is no match.
    EXPECT_LT(*best, 19 * 19 * 6) << "no fruit in cell " << cell;
    return static_cast<int>(best - differences.begin());
}

TEST_F(SpinTest, EveryRowStopsOnTheFruitsThatTheServerPaysAndAsksJustAfterwards) {
    constexpr int kOdds[] = {2, 4, 6, 8, 12, 20, 30, 50};
    // A client starts and asks on the same beat of states, so the fraction of a second that it lags cancels
    // out.
    constexpr float kSpinSecond = 16;
    const Image cabinet = picture("laohuji_bj.png");
    std::array<int, spin::kRingCells> drawn{};
    for (int cell = 0; cell < spin::kRingCells; ++cell) drawn[cell] = fruitDrawnIn(cabinet, cell);

    load("refer_sgj_zj.csv");
    const auto paid = server::readSpinTable(files::fullPath("refer_sgj_zj.csv"));
    ASSERT_GT(paid.size(), 24U);
    for (int number = 0; number < std::ssize(paid); ++number) {
        SCOPED_TRACE(number);
        const spin::Row row = spin::readRow(number);
        float longest = 0;
        // A spin begins wherever the last one ended, so each row has to work from all the cells.
        for (int start = 0; start < spin::kRingCells; ++start) {
            const spin::Plan plan = spin::plan(row, start, start % spin::kPrizeLamps);
            std::array<int, 8> pays{};
            int cell = start;
            for (const spin::Run& leg : plan.legs) {
                for (const spin::Step& step : leg) {
                    // The lamp moves one cell at a time without gaps, and cell 23 is followed by
                    // 0.
                    cell = (cell + 1) % spin::kRingCells;
                    ASSERT_EQ(step.place, cell);
                }
                // A leg pays for the cell on which it ends. If two legs end on the same fruit, its
                // odds are added twice.
                pays[drawn[cell]] += kOdds[drawn[cell]];
            }
            ASSERT_EQ(pays, paid[number].pays);
            ASSERT_EQ(plan.prizeRun.empty() ? 0 : plan.prizeRun.back().place, row.prizeLamp);
            longest = std::max(longest, secondsOf(plan));
        }
        EXPECT_EQ(row.resultSecond, paid[number].resultSecond);
        // A row has one result second for all starts, so the slowest one decides. If it took 4.5
        // seconds, 16 + 4.5 and two short frames would round up to 21.
        EXPECT_EQ(row.resultSecond, std::ceil(kSpinSecond + longest + 2 * kFrameSeconds))
            << "row " << number << " takes " << longest;
    }
}

TEST_F(SpinTest, OnlyTheFirstLegSlowsDownAndItStartsSlowlyOnlyFromTheFirstCells) {
    const auto milliseconds = [](const spin::Run& run) {
        std::vector<long> delays;
        for (const spin::Step& step : run) delays.push_back(std::lround(step.seconds * 1000));
        return delays;
    };
    const auto expected = [](std::vector<long> start, size_t steps) {
        // Fast steps of 15 fill the middle. Of 108 steps, 7 are given as the start and 9 form the
        // ending, which leaves 92.
        start.resize(steps - 9, 15);
        start.insert(start.end(), {40, 60, 80, 100, 120, 140, 170, 200, 15});
        return start;
    };
    const spin::Row row = {.targets = {12, 0}};
    // The first leg ends four turns past cell 0, at 4 * 24 + 12 = 108. The starting cell is
    // subtracted, giving 104 steps from cell 4 and 85 from cell 23.
    EXPECT_EQ(milliseconds(spin::plan(row, 0, 0).legs[0]), expected({15, 150, 140, 120, 100, 80, 60}, 108));
    // The slow steps belong to places on the ring, not to the count of steps. From cell 4 only the
    // last two, 80 and 60, are still ahead.
    EXPECT_EQ(milliseconds(spin::plan(row, 4, 0).legs[0]), expected({15, 80, 60}, 104));
    EXPECT_EQ(milliseconds(spin::plan(row, 23, 0).legs[0]), expected({}, 85));
    EXPECT_EQ(milliseconds(spin::plan(row, 0, 0).legs[1]), std::vector<long>(12, 15));
}

TEST_F(SpinTest, RowsAreReadIntoTheRingWhateverTheyHold) {
    const support::TempDir folder;
    load(folder.write("spins.csv",
                      "0,1,19,24,1,0,7,4,6\n"
                      "1,0,18,19,0,0,0,2,-93\n"
                      "2,2,2147483647,25,-1,3,3,-7,2147483647\n"
                      "3,0,7,0,0,0,0,1,0\n"));
    const struct {
        int number;
        // Cells in the table are 19 higher than on the ring and wrap at 24, so 19, 24 and 1 become
        // 0, 5 and 6, while 0 and -1 add no target. The last column is added to 114, so -93 gives
        // 21, and the largest integer stays as it is instead of overflowing. Rows that do not
        // exist, 4 and -1, give no targets and second 114.
        spin::Row row;
    } cases[] = {
        {0, {{0, 5, 6}, 0, true, 120}}, {1, {{23, 0}, 1, false, 21}}, {2, {{12, 6}, 3, false, 2147483647}},
        {3, {{12}, 2, false, 114}},     {4, {{}, 0, false, 114}},     {-1, {{}, 0, false, 114}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.number);
        const spin::Row row = spin::readRow(each.number);
        EXPECT_EQ(row.targets, each.row.targets);
        EXPECT_EQ(row.prizeLamp, each.row.prizeLamp);
        EXPECT_EQ(row.blinksAtEnd, each.row.blinksAtEnd);
        EXPECT_EQ(row.resultSecond, each.row.resultSecond);
    }
}

}  // namespace
}  // namespace jinhua::test
