/*
 * Checks the engine's basic parts one by one: object lifetimes, loosely typed values,
 * notifications, the scheduler and UTF-8. Several tests change or destroy something from inside
 * its own callback, the case most easily broken by a change to delivery.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

struct Mortal : Object {
    explicit Mortal(int& deaths) : deaths(deaths) {}
    ~Mortal() override { ++deaths; }

    int& deaths;
    Ref<Mortal> owned;
};

TEST(Objects, DieAtTheEndOfTheFrameUnlessTakenUpAgain) {
    int deaths = 0;
    Mortal* const dropped = make<Mortal>(deaths);
    dropped->owned = make<Mortal>(deaths);
    // The Ref takes the object up before the sweep, so the first collection kills two: the dropped
    // object and the one it owned.
    Ref<Mortal> rescued = make<Mortal>(deaths).get();
    EXPECT_EQ(deaths, 0);

    collectGarbage();
    EXPECT_EQ(deaths, 2);
    rescued = nullptr;
    collectGarbage();
    EXPECT_EQ(deaths, 3);
}

TEST(Values, KeepTheirOrderAndReadSafelyAsAnyKind) {
    Dictionary entries{{"z", 1}, {"id", "9007199254740993"}, {"a", Array{1.5, "x"}}};
    // Setting an existing key replaces its value but keeps its place, so z stays first.
    entries.set("z", int64_t{1} << 40);
    std::string keys;
    for (const auto& entry : entries) keys += entry.first + " ";
    EXPECT_EQ(keys, "z id a ");

    const Value value = entries;
    // This is 2^53 + 1, which a double cannot hold, so a detour through one would yield a
    // different number.
    EXPECT_EQ(value["id"].asInt64(), 9007199254740993);
    EXPECT_EQ(value["z"].asString(), "1099511627776");
    EXPECT_EQ(value["z"].asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(value["a"].asArray().size(), 2u);
    EXPECT_EQ(value["a"].asInt(), 0);
    EXPECT_TRUE(value["missing"]["deeper"].asArray().empty());
}

TEST(Notifications, SurviveObserversThatComeAndGoDuringDelivery) {
    std::string heard;
    Observers late;
    auto first = std::make_unique<Observers>();
    auto second = std::make_unique<Observers>();
    first->add(7, [&](const Value& payload) {
        // Destroys the observers whose handler is running, which must stay usable until it
        // returns. The one added here misses the current delivery and hears the next.
        first.reset();
        second.reset();
        late.add(7, [&](const Value&) { heard += "late "; });
        heard += payload.asString();
    });
    first->add(7, [&](const Value&) { heard += "twice "; });
    second->add(7, [&](const Value&) { heard += "dropped "; });

    postNotification(7, "first ");
    postNotification(8);
    postNotification(7);
    EXPECT_EQ(heard, "first late ");
}

TEST(Scheduler, RunsHandedOverWorkInOrderAndFrameTasksWhileTheyLive) {
    std::string order;
    std::optional<FrameTask> task;
    task.emplace([&](float) {
        // The task ends itself while it runs; the second runScheduler() shows that it does not run
        // again.
        task.reset();
        order += "frame";
    });
    std::thread([&] {
        for (const char* word : {"a ", "b "}) runOnMainThread([&order, word] { order += word; });
    }).join();

    runScheduler(0);
    runScheduler(0);
    EXPECT_EQ(order, "a b frame");
}

TEST(Utf8, CutsAtWholeCharactersAndSurvivesBrokenBytes) {
    EXPECT_EQ(utf8::encode(utf8::decode("a金é😀")), "a金é😀");
    // The characters take 1, 3 and 3 bytes. All three need 7, so the cut falls back to 4, not into
    // the middle of the last.
    EXPECT_EQ(utf8::fitBytes("a金花", 6), "a金");
    EXPECT_EQ(utf8::firstCharacters("a金花", 2), "a金");
    // Each broken byte becomes its own replacement character.
    for (const char* broken : {"\xE9\x87", "\xC0\x80", "\xFF\xFE"})
        EXPECT_EQ(utf8::decode(broken), U"\uFFFD\uFFFD");
    EXPECT_EQ(utf8::length("\xED\xA0\x80"), 3u);  // a surrogate
}

}  // namespace
}  // namespace engine
