// jinhua-bench [--cpu-time] [--gtest_filter=TourBench.*]: measures the game as the processor composites it.
// The measurements are fixtures of the test harness; a step of theirs that fails makes the exit status 1.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include "Measure.h"
#include "engine/app/MemoryPolicy.h"

namespace {

class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::fprintf(stderr, "line %d: %s\n", result.line_number(), result.message());
    }
};

}  // namespace

int main(int argc, char** argv) {
    engine::setMemoryPolicy();
    testing::InitGoogleTest(&argc, argv);
    bench::Stopwatch::useCpuTime = argc == 2 && argv[1] == std::string_view("--cpu-time");
    if (argc > 1 && !bench::Stopwatch::useCpuTime) {
        std::fputs("usage: jinhua-bench [--cpu-time]\n", stderr);
        return 2;
    }

    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(std::make_unique<FailurePrinter>().release());
    const int status = RUN_ALL_TESTS();
    bench::printReport();
    return status;
}
