// A long run: JINHUA_MONKEY_SEED=7 JINHUA_MONKEY_EVENTS=100000 build/asan/monkey-tests

#include <cstdlib>
#include <iostream>

#include "e2e/monkey/Monkey.h"

namespace jinhua::test {
namespace {

constexpr int kDefaultEvents = 2000;
constexpr int kEventsPerRomp = 150;
constexpr int kRompsPerFortune = 10;

std::optional<uint32_t> numberFrom(const char* variable) {
    const char* const text = std::getenv(variable);
    if (!text) return std::nullopt;
    return static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
}

std::vector<uint32_t> seeds() {
    if (const auto seed = numberFrom("JINHUA_MONKEY_SEED")) return {*seed};
    return {1, 2, 3};
}

TEST_P(Monkey, BreaksNothingAndAlwaysFindsTheWayBack) {
    const int wanted = static_cast<int>(numberFrom("JINHUA_MONKEY_EVENTS").value_or(kDefaultEvents));
    changeFortune();
    ASSERT_TRUE(findsTheLobby());
    for (int round = 0; events() < wanted && !HasFailure(); ++round) {
        if (round % kRompsPerFortune == 0) changeFortune();
        romp(kEventsPerRomp);
        EXPECT_TRUE(findsTheLobby());
    }
    std::cout << summary() << '\n';
    EXPECT_GE(screensReached(), 6U) << "the taps lead nowhere";
}

// Every frame of a shorter run, drawn only where it changed, must match the same frame drawn whole; here the
// picture is kept in a texture, as on a graphics card, and the tour covers the software renderer's own
// output. One seed is enough for the suite; a long run takes JINHUA_MONKEY_EVENTS.
TEST_P(Monkey, DrawsInPartsWhatItWouldDrawWhole) {
    constexpr int kComparedEvents = 450;
    if (GetParam() != seeds().front()) GTEST_SKIP() << "one seed compares drawings";
    const int wanted = static_cast<int>(numberFrom("JINHUA_MONKEY_EVENTS").value_or(kComparedEvents));
    engine::director().renderer().keepPictureApart();
    compareDrawings();
    changeFortune();
    ASSERT_TRUE(findsTheLobby());
    while (events() < wanted && !HasFailure()) {
        romp(kEventsPerRomp);
        EXPECT_TRUE(findsTheLobby());
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkey, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace jinhua::test
