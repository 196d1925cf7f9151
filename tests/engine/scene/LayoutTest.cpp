/*
 * These tests write layout and particle files into a temporary folder, load them into a running
 * empty scene and check the result through node boxes, taps, rendered pixels and the log.
 * Malformed layouts must yield an empty node and a log line, not a crash.
 */
#include "engine/scene/Layout.h"

#include "engine/scene/Particles.h"
#include "support/Stage.h"
#include "support/basics/LogCapture.h"
#include "support/basics/Pictures.h"

namespace engine {
namespace {

class DataFiles : public support::Stage {
protected:
    support::TempDir folder;
    Layer* layer = runEmptyScene();
};

TEST_F(DataFiles, ALayoutBuildsItsTreeAndBindsItsActions) {
    textures::addFrame("ok.png", support::plainPicture(folder, "ok.png", 40, 40));
    const std::string file = folder.write("a.ccbi", R"(
        <layer><node tag="100" at="100 50">
          <label tag="7" text="金币" size="24" color="255 215 0" anchor="0 0"/>
          <menu at="200 200"><item picture="ok.png" action="close"/></menu>
        </node></layer>)");
    std::string ran;
    // The callback maps each action name in the file to a function; here that function records its
    // name once tapped.
    const Node* const root =
        layer->add(readLayout(file, [&](const std::string& name) { return [&ran, name] { ran = name; }; }));

    const auto* const coins = root->childAs<Label>(100, 7);
    ASSERT_NE(coins, nullptr);
    // Two characters at size 24 give the width of 48, and anchor 0 0 puts the corner at the node's
    // own (100, 50).
    EXPECT_EQ(coins->worldBox(), Rect(100, 50, 48, 29));
    EXPECT_EQ(coins->color(), (Color{255, 215, 0}));
    // The node at (100, 50) plus the menu at (200, 200) puts the item here.
    tap({300, 250});
    EXPECT_EQ(ran, "close");
}

TEST_F(DataFiles, AMalformedLayoutIsNamedInTheLogAndComesOutEmpty) {
    std::string deep;
    // Well-formed but 5000 levels deep, so only the depth can be refused.
    for (int i = 0; i < 5000; ++i) deep = "<node>" + std::move(deep) + "</node>";
    for (const std::string& text :
         {std::string("<layer><sprite"), std::string("<layer><what/></layer>"), deep}) {
        support::LogCapture log;
        EXPECT_TRUE(readLayout(folder.write("bad.ccbi", text))->children().empty());
        EXPECT_TRUE(log.contains("bad.ccbi"));
    }
}

TEST_F(DataFiles, AnEmitterKeepsToItsCapacityAndRunsOut) {
    const std::string plist = folder.write("p.plist", R"(<plist><dict>
        <key>maxParticles</key><integer>10</integer><key>life</key><real>0.5</real>
        <key>duration</key><real>1</real><key>startSize</key><real>8</real></dict></plist>)");
    const ParticleSystem* const emitter = addAt(
        layer, ParticleSystem::create(plist, support::plainPicture(folder, "p.png", 8, 8), {0, 0, 8, 8}),
        {50, 50});
    wait(0.9f);
    EXPECT_NEAR(emitter->particleCount(), 9.5, 0.5);
    EXPECT_NE(render().at(50, 590), kBlack);
    // Now 1.6 s have passed, more than the duration of 1 s plus a last life of 0.5 s.
    wait(0.7f);
    EXPECT_EQ(emitter->particleCount(), 0u);
}

}  // namespace
}  // namespace engine
