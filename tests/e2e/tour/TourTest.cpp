#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/graphics/Image.h"
#include "engine/services/Files.h"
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

// With JINHUA_SHOTS_TO_MATCH set to two folders of the tour's pictures, as "one:other", each picture of the
// one looks as the other's does: drawn by GL and composited by the processor, the game looks the same. The
// two sample and round apart, which shows at the edges of turned pictures only, such as the sparkles; a
// picture missing or drawn without its alpha takes several times more.
TEST(TourPictures, DrawnEitherWayLookAlike) {
    const char* const folders = std::getenv("JINHUA_SHOTS_TO_MATCH");
    if (!folders) GTEST_SKIP() << "JINHUA_SHOTS_TO_MATCH names no folders";
    const std::string both = folders;
    const std::string one = both.substr(0, both.find(':'));
    const std::string other = both.substr(both.find(':') + 1);
    constexpr int kLevels = 24;           // a difference beyond rounding and filtering
    constexpr double kMostUnlike = 0.01;  // of a picture's pixels
    int compared = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(one)) {
        const std::string name = entry.path().filename().string();
        const auto first = engine::decodeImage(engine::files::read(entry.path().string()).value_or(""));
        const auto second = engine::decodeImage(engine::files::read(other + "/" + name).value_or(""));
        ASSERT_TRUE(first && second) << name;
        ASSERT_EQ(first->pixels.size(), second->pixels.size()) << name;
        size_t unlike = 0;
        for (size_t i = 0; i < first->pixels.size(); ++i) {
            for (const int shift : {0, 8, 16}) {
                const int a = static_cast<int>((first->pixels[i] >> shift) & 255);
                const int b = static_cast<int>((second->pixels[i] >> shift) & 255);
                if (std::abs(a - b) > kLevels) {
                    ++unlike;
                    break;
                }
            }
        }
        EXPECT_LE(static_cast<double>(unlike), kMostUnlike * static_cast<double>(first->pixels.size()))
            << name;
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

}  // namespace
}  // namespace jinhua::test
