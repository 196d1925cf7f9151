#include "support/game/Tour.h"

namespace jinhua::test {
namespace {

/// With JINHUA_SHOTS set to a folder, leaves a numbered picture of every stop there.
class WholeGame : public Tour {
    void atStop(const std::string& name) override { screenshot(engine::format("%02d-%s", ++stops_, name)); }

    int stops_ = 0;
};

TEST_F(WholeGame, EverySceneAndPanelOpensAndLeadsBack) {
    walk();
    EXPECT_TRUE(balancesAgree());
}

// Every frame of the walk, drawn only where it changed, must match the same frame drawn whole.
TEST_F(WholeGame, EveryFrameDrawnInPartsEqualsTheWholeDrawing) {
    compareDrawings();
    walk();
}

// The same in a window larger than the design, where every picture is drawn scaled.
class StretchedGame : public Tour {
protected:
    StretchedGame() : Tour({1200, 720}) {}
    void atStop(const std::string&) override {}
};

TEST_F(StretchedGame, EveryFrameDrawnInPartsEqualsTheWholeDrawing) {
    compareDrawings();
    walk();
}

}  // namespace
}  // namespace jinhua::test
