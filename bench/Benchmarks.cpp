#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <thread>

#include "Measure.h"
#include "engine/core/Format.h"
#include "engine/graphics/Image.h"
#include "engine/services/Files.h"
#include "screens/start/PrepareLayer.h"
#include "support/basics/Pictures.h"
#include "support/game/Tour.h"
#include "table/CoinRain.h"

namespace bench {
namespace {

using namespace engine;
using namespace jinhua;

/// Times a frame as the game runs it: input, update and picture. The local server's turn is left out.
template <class Fixture>
class Timed : public Fixture {
protected:
    void beforeFrame() override {
        input_ = watch_.lap();
        Fixture::beforeFrame();
        watch_.lap();
    }
    void afterFrame() override {
        if (isTiming()) {
            director().draw();
            onTimed(input_ + watch_.lap());
        }
        watch_.lap();
    }

    virtual bool isTiming() = 0;
    virtual void onTimed(double milliseconds) = 0;

private:
    Stopwatch watch_;
    double input_ = 0;
};

class TourBench : public Timed<test::Tour> {
protected:
    bool isTiming() override { return true; }
    void onTimed(double milliseconds) override {
        if (!find<PrepareLayer>()) worst_ = std::max(worst_, milliseconds);
    }
    void atStop(const std::string& name) override {
        if (worst_ > kFrameGoalMs) std::fprintf(stderr, "%.0f ms on the way to %s\n", worst_, name.c_str());
        worstOfAll = std::max(worstOfAll, std::exchange(worst_, 0));
    }

    double worstOfAll = 0;

private:
    static constexpr double kFrameGoalMs = 50;
    double worst_ = 0;
};

// First, so that the process's peak is the tour's and no font or picture is warm.
TEST_F(TourBench, WorstFrameAndMemory) {
    walk();
    report("worst_frame_ms", worstOfAll);
    report("peak_rss_mb", peakResidentMegabytes());
}

/// One walk of the tour, in a process that may have walked it before: the pictures and texts that outlast a
/// screen are warm by then, and whatever a walk leaves behind has piled up.
class TourWalk : public Timed<test::Tour> {
public:
    /// The longest frame of the walk, in milliseconds.
    double walkOnce() {
        walk();
        return worstOfWalk_;
    }

private:
    static constexpr double kFrameGoalMs = 33;

    void TestBody() override {}
    bool isTiming() override { return true; }
    // The start-up screen's frames are left out, as a player sees nothing of the game before it.
    void onTimed(double milliseconds) override {
        if (!find<PrepareLayer>()) worstOfStop_ = std::max(worstOfStop_, milliseconds);
    }
    void atStop(const std::string& name) override {
        if (worstOfStop_ > kFrameGoalMs) {
            std::fprintf(stderr, "%.0f ms on the way to %s\n", worstOfStop_, name.c_str());
        }
        worstOfWalk_ = std::max(worstOfWalk_, std::exchange(worstOfStop_, 0));
    }

    double worstOfStop_ = 0;
    double worstOfWalk_ = 0;
};

// The worst frame changes from walk to walk, with what is warm and with the machine's other work, so the
// tour is walked three times, each by a new game in this process.
TEST(TourRuns, WorstFrameOfThree) {
    constexpr int kRuns = 3;
    double worst = 0;
    for (int run = 1; run <= kRuns; ++run) {
        const double walked = TourWalk().walkOnce();
        if (testing::Test::HasFailure()) return;
        report(format("worst_frame_ms_run_%d", run), walked);
        worst = std::max(worst, walked);
    }
    report("worst_frame_ms_of_3_runs", worst);
}

class TableBench : public Timed<test::TableGame> {
protected:
    bool isTiming() override { return timing; }
    void onTimed(double milliseconds) override {
        frames.push_back(milliseconds);
        // The bare drawing is of the whole picture, which the frame just drawn has left unchanged: its calls
        // drawn once more, with no recording or comparison. The frame drawn whole beforehand waits for pixels
        // still being made, where the game's frame is held back, and makes the pictures kept at their scale.
        Renderer& renderer = director().renderer();
        renderer.hold().setAllowed(false);
        renderer.redrawAll();
        director().draw();
        renderer.hold().setAllowed(true);
        Stopwatch watch;
        renderer.drawShownAgain();
        bareFrames.push_back(watch.lap());
    }

    void everyoneTalks() {
        for (int seat = 1; seat < kSeatCount; ++seat) {
            receive(test::Wire(MSG_OTHER_TABLE_CHAT, 121)
                        .text(13, "这把我跟到底，看谁笑到最后")
                        .i32(113, controlCenter().tableNum)
                        .i32(117, seat));
        }
    }

    void everyoneThrowsAProp() {
        for (int seat = 1; seat < kSeatCount; ++seat) {
            receive(test::Wire(MSG_OTHER_KUAI_JIE, 30)
                        .u8(13, KUAIJIE_BIAOQING)
                        .i32(14, DAOJU_JIDAN + seat)
                        .i32(18, controlCenter().tableNum)
                        .i32(22, seat)
                        .i32(26, seat - 1));
        }
    }

    bool timing = false;
    std::vector<double> frames;
    std::vector<double> bareFrames;
};

// Five players with fifteen rounds of chips on the table, who all talk during a comparison and throw props
// into the winner's rain of coins. The busiest moment is the three seconds that took longest.
TEST_F(TableBench, BusiestMoment) {
    constexpr int kMomentFrames = 180;
    sitDown({.computers = 4, .prepare = [](server::Account& me) { me.coins = 400'000; }});
    startHand({{0, kThreeAces}});
    ASSERT_NO_FATAL_FAILURE(followUntilRound(15));
    director().draw();

    timing = true;
    everyoneTalks();
    act(TAG_BTN_LOOK);
    wait(1);
    act(TAG_BTN_COMPARE);
    act(TAG_COMPARE_ARROW + 1);
    everyoneTalks();
    wait(8);
    timing = false;
    ASSERT_TRUE(waitForOwnTurn());
    server().setComputerPlayers({.count = 4, .waitForPeople = true, .policy = alwaysFold});
    act(TAG_BTN_FOLLOW);
    ASSERT_TRUE(waitUntil([this] { return find<CoinRain>(); }));
    timing = true;
    everyoneThrowsAProp();
    wait(3);

    const auto moment = [](const std::vector<double>& times, int start) {
        return std::vector(times.begin() + start, times.begin() + start + kMomentFrames);
    };
    const auto total = [&](int start) {
        const std::vector<double> times = moment(frames, start);
        return std::accumulate(times.begin(), times.end(), 0.0);
    };
    int busiest = 0;
    for (int start = 1; start + kMomentFrames <= std::ssize(frames); ++start) {
        if (total(start) > total(busiest)) busiest = start;
    }
    report("table_frame_p99_ms", percentile(moment(frames, busiest), 0.99));
    report("table_frame_ratio",
           percentile(moment(frames, busiest), 0.5) / percentile(moment(bareFrames, busiest), 0.5));
}

/// Once `realTime` is set, a frame takes its real time and only the link's own thread writes and reads the
/// socket, as in the game; the local server answers once a frame, as a server on another machine answers
/// whenever a request reaches it.
class LinkBench : public test::Game {
protected:
    void beforeFrame() override {
        if (!realTime) return Game::beforeFrame();
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        server().poll();
    }

    bool realTime = false;
};

TEST_F(LinkBench, MessageLatency) {
    constexpr int kMessages = 60;
    enterLobby();
    wait(2);
    settle();
    bool notified = false;
    Observers observers;
    observers.add(MSG_SYSTEM_GONG_GAO, [&](const Value&) { notified = true; });

    realTime = true;
    int worst = 0;
    for (int message = 0; message < kMessages; ++message) {
        notified = false;
        controlCenter().send({MSG_SYSTEM_GONG_GAO}, false);
        int frames = 0;
        for (; !notified; ++frames) {
            ASSERT_LT(frames, 600) << "no reply";
            frame();
        }
        worst = std::max(worst, frames);
    }
    report("message_latency_frames", worst);
}

/// Draws only now and then, which is enough to turn pictures and texts into textures.
class SoakBench : public test::TableGame {
    void afterFrame() override {
        if (++frames_ % kFramesPerPicture == 0) director().draw();
    }

    static constexpr int kFramesPerPicture = 601;
    int frames_ = 0;
};

TEST_F(SoakBench, Growth) {
    constexpr int64_t kCoins = 200'000;
    sitDown({.computers = 1, .prepare = [](server::Account& me) { me.coins = kCoins; }});
    double atHundred = 0;
    for (int hand = 1; hand <= 1000; ++hand) {
        // Winning and losing in turn keeps both players within the room's limits.
        ASSERT_TRUE(server().stackDeal({{0, controlCenter().getJinBi() < kCoins ? kThreeAces : kWorstHand}}));
        playHand();
        ASSERT_FALSE(HasFailure()) << "in hand " << hand;
        forgetSent();
        sounds.clear();
        if (hand == 100) atHundred = residentMegabytes();
    }
    report("soak_growth_mb", residentMegabytes() - atHundred);
}

// A photo of 4,096 x 4,096 pixels shown as a face of 100 points: what its decode takes, and what the cache
// keeps of it.
TEST(PhotoBench, DecodeForAFace) {
    const support::TempDir folder;
    const std::string photo = support::plainPicture(folder, "photo.png", 4096, 4096, 0xFFC8783C);
    const std::string bytes = files::read(photo).value_or("");
    Stopwatch watch;
    constexpr int kRuns = 3;
    std::optional<Image> face;
    for (int run = 0; run < kRuns; ++run) face = decodeImage(bytes, Size(100, 100));
    report("photo_4096_to_face_decode_ms", watch.lap() / kRuns);
    report("photo_4096_face_kept_kb", face ? face->bytes() / 1024.0 : -1);
}

}  // namespace
}  // namespace bench
