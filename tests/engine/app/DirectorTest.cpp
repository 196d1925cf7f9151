/*
 * Checks whom the director lets hear touches and the back key, how it switches scenes, when it
 * holds input back and when its workers stop. Listeners append each event, and their own
 * destruction, to one transcript; an expected string therefore fixes the order of events as well
 * as which ones happen. The hearing() helper clears the transcript, runs some steps and returns
 * what they wrote, so events from the setup do not count. The last test reads rendered pixels
 * instead.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "engine/graphics/Text.h"
#include "engine/graphics/Workers.h"
#include "support/Stage.h"
#include "support/basics/Pictures.h"

namespace engine {
namespace {

/// Writes what it hears into a shared text.
class Listener : public Layer {
public:
    Listener(std::string name, std::string& transcript) : name_(std::move(name)), transcript_(transcript) {}
    ~Listener() override { transcript_ += "~" + name_ + " "; }

    bool takes = true;
    std::function<void()> whenTouched = [] {};

private:
    bool ccTouchBegan(const Touch&) override {
        transcript_ += name_ + " ";
        // Runs after the name is written, so whatever the callback causes, even the removal of
        // this layer, follows the name in the transcript.
        whenTouched();
        return takes;
    }
    void ccTouchEnded(const Touch&) override { transcript_ += name_ + "-up "; }
    void ccTouchCancelled(const Touch&) override { transcript_ += name_ + "-cancelled "; }
    void keyBackClicked() override { transcript_ += name_ + "-back "; }
    void onEnterTransitionDidFinish() override { transcript_ += name_ + "-arrived "; }

    std::string name_;
    std::string& transcript_;
};

struct Transcript {
    std::string transcript;  // outlives the stage's nodes
};

// Bases are destroyed in reverse order, so Stage and its nodes go before Transcript. As a member
// of this class, the text would be gone while the destructors of the last listeners still append
// to it.
class Directing : protected Transcript, public support::Stage {
protected:
    Ref<Listener> listener(const std::string& name, int priority = 1, bool swallows = true) {
        const Ref<Listener> made = make<Listener>(name, transcript);
        made->enableTouch(priority, swallows);
        return made;
    }
    std::string hearing(const std::function<void()>& act) {
        transcript.clear();
        act();
        return transcript;
    }
    std::string tapped() {
        return hearing([this] { tap({5, 5}); });
    }
};

TEST_F(Directing, TouchesGoByPriorityThenToTheLatestUntilOneSwallows) {
    Layer* const layer = runEmptyScene();
    const Ref<Listener> multi = listener("multi");
    multi->enableMultiTouch();
    const Ref<Listener> child = listener("child");
    const Ref<Listener> parent = listener("parent");
    parent->add(child);
    layer->add(parent);
    layer->add(listener("list", 0, false));
    layer->add(multi);
    EXPECT_EQ(tapped(), "list child list-up child-up ");

    // A layer that refuses a touch passes it on, swallowing or not, so the touch now gets as far
    // as multi, which is asked last though it was added last. The end of the touch goes to those
    // that took it: list and multi, not child or parent.
    child->takes = parent->takes = false;
    EXPECT_EQ(tapped(), "list child parent multi list-up multi-up ");
}

TEST_F(Directing, AHandlerThatIsRemovedDuringATouchHearsNoMore) {
    Layer* const layer = runEmptyScene();
    layer->add(listener("under"));
    // Priority 0 puts this one first, and it does not swallow, so "under" would be asked next if
    // it were still there. Neither "under" nor "over-up" may appear, and both layers die only
    // after the handler has returned.
    layer->add(listener("over", 0, false))->whenTouched = [layer] { layer->removeAllChildren(); };
    EXPECT_EQ(tapped(), "over ~under ~over ");
}

TEST_F(Directing, ATransitionTakesNoInputAndEndsTheOldScene) {
    runEmptyScene()->add(listener("old"));
    // This press is still down when the scene is replaced, so the old layer must hear it
    // cancelled, not ended.
    press({5, 5});
    Ref<Listener> next = listener("new");
    next->enableBackKey();
    director().replaceScene(Scene::holding(std::exchange(next, nullptr)), Transition::Fade, 0.5f);

    EXPECT_EQ(hearing([this] {
                  frame();
                  tap({5, 5});
                  key(Key::Back);
              }),
              "old-cancelled ");
    // The new scene is told that it has arrived before the old one is destroyed. From then on it
    // hears the back key, which it missed during the transition.
    EXPECT_EQ(hearing([this] { wait(0.5f); }), "new-arrived ~old ");
    EXPECT_EQ(hearing([this] { key(Key::Back); }), "new-back ");
}

TEST_F(Directing, ASwitchDuringATransitionCutsItShort) {
    runEmptyScene();
    const Ref<Scene> passing = Scene::holding(listener("passing"));
    // Leaves 0.1 s into a fade of 5 s. Of two switches in one go the later wins: "skipped" is
    // destroyed without ever arriving. The wait of 0.5 s covers 0.1 s and the flip of 0.2 s, but
    // not the rest of the fade. The test's own reference keeps the passing scene alive, so no
    // "~passing" is written.
    passing->scheduleOnce("leave", 0.1f, [this] {
        director().replaceScene(Scene::holding(listener("skipped")), Transition::Fade, 1);
        director().replaceScene(Scene::holding(listener("last")), Transition::FlipX, 0.2f);
    });
    director().replaceScene(passing, Transition::Fade, 5);
    EXPECT_EQ(hearing([this] { wait(0.5f); }), "~skipped last-arrived ");
    EXPECT_FALSE(director().isSwitching());
}

TEST_F(Directing, PoppingReturnsToTheWaitingSceneAndThenEnds) {
    runEmptyScene()->add(listener("first"));
    director().pushScene(Scene::holding(listener("second")));
    EXPECT_EQ(tapped(), "second second-up ");
    director().popScene();
    frame();
    EXPECT_EQ(tapped(), "first first-up ");
    // Nothing waits beneath the first scene, so popping it ends the director, which shows without
    // another frame.
    director().popScene();
    EXPECT_TRUE(director().hasEnded());
}

// A panel whose pictures are still being made is not on show: a touch that begins meanwhile, and the back
// key, wait with the frame and reach the panel once the player sees it. A touch begun on what was on show
// ends at once.
TEST_F(Directing, InputDuringAHeldBackFrameWaitsUntilItsFrameIsShown) {
    Layer* const layer = runEmptyScene();
    const Ref<Listener> lobby = listener("lobby");
    lobby->enableBackKey();
    layer->add(lobby);
    director().draw();
    press({5, 5});

    // Until this promise is kept the panel's picture has no pixels, and draw() returns false
    // because the frame is held.
    std::promise<Image> pixels;
    Texture picture({20, 20}, pixels.get_future());
    const Ref<Listener> panel = listener("panel", 0);
    panel->enableBackKey();
    panel->add(make<support::DrawnTexture>(picture));
    layer->add(panel);
    EXPECT_EQ(hearing([this] {
                  EXPECT_FALSE(director().draw());
                  // Ends the touch that began on the lobby while that was on show, so it is
                  // delivered at once. The touch and the key that follow belong to the held frame
                  // and stay queued, even across a whole frame().
                  director().touchEnded({5, 5});
                  director().touchBegan({5, 5});
                  director().touchMoved({8, 8});
                  director().touchEnded({8, 8});
                  director().keyPressed(Key::Back);
                  frame();
                  EXPECT_FALSE(director().draw());
              }),
              "lobby-up ");
    ASSERT_TRUE(director().renderer().hold().lastFrameHeld());

    pixels.set_value(Image(20, 20, 0xFFFF0000));
    // The queued input is delivered in the order it came, first the touch and then the key. The
    // move is missing from the text because Listener does not write moves.
    EXPECT_EQ(hearing([this] { EXPECT_TRUE(director().draw()); }), "panel panel-up lobby-back panel-back ");
    EXPECT_EQ(tapped(), "panel panel-up ") << "once on show, input goes straight on";
}

// The workers finish what they were given and stop with the director that owns them, before the fonts and
// the window that their work uses go.
std::atomic<bool> workerEnded = false;
// As a thread_local in the job below, it is destroyed when the worker's thread exits, not when the
// job returns, so the flag tells a stopped thread from an idle one.
struct EndOfThread {
    ~EndOfThread() { workerEnded = true; }
};

TEST_F(Directing, TheWorkersStopWithTheirDirector) {
    std::atomic<bool> rasterised = false;
    workers::run([&rasterised] {
        thread_local const EndOfThread watch;
        // Keeps the job running while the director is restarted, so the restart has to wait for
        // it. The job writes to a local of this test and uses fonts, both of which must still
        // exist.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const TextLayout layout = fitText("一段由工作线程排出的文字", regular(20), {});
        rasterised = rasteriseText(layout, {1, 1}).width > 0;
    });
    restartDirector();
    EXPECT_TRUE(rasterised);
    EXPECT_TRUE(workerEnded) << "the thread that did it has ended";
    EXPECT_TRUE(workers::run([] { return workers::onWorkerThread(); }).result.get())
        << "the next director has workers of its own";
}

// The old scene is red and the new one blue. Each case gives, for one moment, what is seen near the left,
// right, top and bottom edges: o(ld), n(ew), b(lack), w(hite), or ? where it depends on a tile.
TEST_F(Directing, EachTransitionIsWhatItsNameSays) {
    using enum Transition;
    // Each transition lasts 1 s, so the moment is also the share of it that has passed. At 0.2,
    // SlideInLeft has brought the new scene past x = 10 but not to x = 500, where top and bottom
    // are read, hence "nooo".
    const struct {
        Transition transition;
        float moment;
        std::string_view edges;
    } cases[] = {
        {SlideInLeft, 0.2f, "nooo"},    {SlideInRight, 0.2f, "onoo"}, {SlideInTop, 0.2f, "oono"},
        {SlideInBottom, 0.2f, "ooon"},  {MoveInLeft, 0.2f, "nooo"},   {MoveInRight, 0.2f, "onoo"},
        {MoveInTop, 0.2f, "oono"},      {MoveInBottom, 0.2f, "ooon"}, {FlipX, 0.3f, "bboo"},
        {FlipY, 0.7f, "nnbb"},          {PageTurn, 0.5f, "on??"},     {PageTurnBack, 0.5f, "no??"},
        {FadeUp, 0.5f, "??on"},         {FadeDown, 0.5f, "??no"},     {FadeTopRight, 0.6f, "n??n"},
        {FadeBottomLeft, 0.6f, "?nn?"}, {SplitRows, 0.1f, "booo"},    {SplitColumns, 0.9f, "nnnb"},
        {Fade, 0.5f, "bbbb"},           {FadeWhite, 0.5f, "wwww"},
    };
    const auto sceneOf = [](Color color, const char* text) {
        const Ref<ColorLayer> layer = ColorLayer::create(color);
        // The text makes a scene that has moved look different from one that has stayed, which two
        // flat colours would not.
        addLabel(layer, text, bold(120), layer->centre());
        return Scene::holding(layer);
    };
    // Red counts 2 and blue 1 towards the index. The old scene's 200, 30, 30 gives 2, "o"; the new
    // one's 30, 60, 200 gives 1, "n"; black gives 0 and white 3.
    const auto letterOf = [](Color seen) { return "bnow"[(seen.r > 127) * 2 + (seen.b > 127)]; };

    std::set<std::vector<uint32_t>> looks;
    for (const auto& [transition, moment, edges] : cases) {
        director().runWithScene(sceneOf({200, 30, 30}, "旧场景"));
        director().replaceScene(sceneOf({30, 60, 200}, "新场景"), transition, 1);
        frame();
        frame(moment);
        const Image image = render();
        const Color seen[] = {image.at(10, 230), image.at(950, 230), image.at(500, 10), image.at(500, 630)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(edges[i] == '?' || edges[i] == letterOf(seen[i]))
                << static_cast<int>(transition) << " edge " << i;
        }
        looks.insert(image.pixels);
        screenshot(format("transition-%02d", transition));
    }
    // Some transitions share their edges, as SlideInLeft and MoveInLeft do, so every whole picture
    // must also differ from all the others.
    EXPECT_EQ(looks.size(), std::size(cases));
}

}  // namespace
}  // namespace engine
