// What a waiting game costs: the client's own CPU per second of game time, and the share of the screen that
// it draws again per frame, on three screens where nothing but clocks and tickers moves.

#include "Measure.h"
#include "engine/graphics/Workers.h"
#include "screens/lobby/GameSet.h"
#include "screens/lobby/LobbyLayer.h"
#include "support/game/TableGame.h"

namespace bench {
namespace {

using namespace engine;
using namespace jinhua;

class StillBench : public test::TableGame {
protected:
    explicit StillBench(Size window = {960, 640}) : TableGame(window) {}

    /// Runs `seconds` of game time frame by frame, each drawn as the game draws it, and reports
    /// `name`_cpu_percent (of one core, the local server's turn left out) and `name`_redrawn_percent.
    void measure(const std::string& name, float seconds = 10) {
        // Whatever was still fading in, being answered or being decoded has come to rest. Game time runs
        // here many times faster than on a clock, so the pictures of the screen may not be made by then.
        wait(2);
        workers::finish();
        director().draw();
        watching_ = true;
        const bool cpuTime = std::exchange(Stopwatch::useCpuTime, true);
        client_ = 0;
        redrawn_ = 0;
        frames_ = 0;
        watch_.lap();
        wait(seconds);
        watching_ = false;
        Stopwatch::useCpuTime = cpuTime;
        report(name + "_cpu_percent", client_ / (seconds * 1000) * 100);
        report(name + "_redrawn_percent", redrawn_ / std::max(1, frames_) * 100);
    }

private:
    void beforeFrame() override {
        if (watching_) client_ += watch_.lap();
        TableGame::beforeFrame();
        watch_.lap();
    }
    void afterFrame() override {
        if (!watching_) return;
        director().draw();
        redrawn_ += director().renderer().redrawnShare();
        ++frames_;
    }

    bool watching_ = false;
    Stopwatch watch_;
    double client_ = 0;
    double redrawn_ = 0;
    int frames_ = 0;
};

TEST_F(StillBench, Lobby) {
    enterLobby();
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
    measure("still_lobby");
}

TEST_F(StillBench, WaitingTable) {
    sitDown({.computers = 0});
    ASSERT_NE(table(), nullptr);
    measure("waiting_table");
}

TEST_F(StillBench, SettingsPanel) {
    enterLobby();
    tapPicture("more_norm.png");
    wait(0.3f);
    tapPicture("gengduo_5.png");
    ASSERT_NE(waitFor<GameSet>(), nullptr);
    measure("still_settings");
}

// The design area stretched over a larger window, where every picture is drawn scaled.
class StretchedStillBench : public StillBench {
protected:
    StretchedStillBench() : StillBench({1200, 720}) {}
};

TEST_F(StretchedStillBench, Lobby) {
    enterLobby();
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);
    measure("stretched_still_lobby");
}

TEST_F(StretchedStillBench, SettingsPanel) {
    enterLobby();
    tapPicture("more_norm.png");
    wait(0.3f);
    tapPicture("gengduo_5.png");
    ASSERT_NE(waitFor<GameSet>(), nullptr);
    measure("stretched_still_settings");
}

}  // namespace
}  // namespace bench
