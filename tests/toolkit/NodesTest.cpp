/*
 * Drives the toolkit's nodes and helpers against a running stage and checks what a player would
 * meet: pixels, positions, callbacks and taps. The tests share a fixture that supplies an empty
 * scene's layer, the Common sheet and plain pictures of chosen size. Time moves through wait() and
 * frame(), so the order of waits and checks within a test matters.
 */
#include "engine/services/Files.h"
#include "support/Stage.h"
#include "support/basics/Pictures.h"
#include "toolkit/BaseDraw.h"
#include "toolkit/BaseNumber.h"
#include "toolkit/BaseUtilNodes.h"
#include "toolkit/ModalDialogueBox.h"
#include "toolkit/SceneManage.h"
#include "toolkit/Sheet.h"
#include "toolkit/Toast.h"
#include "toolkit/WaitingLayer.h"

namespace jinhua {
namespace {

using namespace engine;

class Toolkit : public support::Stage {
protected:
    // The size is also the file name, so two calls with equal dimensions name the same path in the
    // folder.
    std::string picture(int width, int height) {
        return support::plainPicture(folder, format("%dx%d.png", width, height), width, height);
    }

    support::TempDir folder;
    // Members initialise in declaration order, so this sheet is held before runEmptyScene() builds
    // the layer.
    Sheet common{"Common"};
    Layer* layer = runEmptyScene();
};

TEST_F(Toolkit, TheHitTestFollowsScaleAndChildSpritesButNotHiddenOnes) {
    Sprite* const button = addSprite(addAt(layer, Node::create(), {100, 0}), picture(40, 20), {100, 100});
    button->setScale(2);
    addSprite(button, picture(10, 10), {60, 10});
    addLabel(button, "文字", regular(20), {20, 60});

    // The button is centred at (200, 100) and doubled to 80x40, covering x 160 to 240 and y 80 to
    // 120. Its child spans x 270 to 290, so 280 hits while 255 falls in the gap. (200, 200) is on
    // the label, which must not count.
    const std::pair<Vec2, bool> cases[] = {
        {{161, 81}, true}, {{159, 100}, false}, {{280, 100}, true}, {{255, 100}, false}, {{200, 200}, false}};
    for (const auto& [point, hit] : cases)
        EXPECT_EQ(BaseUtil::PointInSpriteFrame(button, point), hit) << point.x;
    button->setVisible(false);
    EXPECT_FALSE(BaseUtil::PointInSpriteFrame(button, {280, 100}));
    EXPECT_FALSE(BaseUtil::PointInSpriteFrame(nullptr, {}));
}

TEST_F(Toolkit, TimedActionsCallBackWhenTheyAreOverAndStopByTag) {
    Sprite* const node = addSprite(layer, picture(10, 10), {});
    std::string calls;
    BaseUtil::RunAction_MoveToTopAndDown(node, 0.6f, {0, 10}, {0, -10}, [&] { calls += "bobbed "; });
    BaseUtil::RunAction_ProgressToRadial(node, 1, 80, 0, {}, false, [&] { calls += "ring "; });
    BaseUtil::RunAction_FadeInOutLoop(
        node, 0.8f, [&] { calls += "lap "; }, 7);
    BaseUtil::RunAction_DelayTime(nullptr, 0, [&] { calls += "nobody "; });
    // Halfway through its second, the ring running from 80 to 0 stands at 40.
    wait(0.5f);
    EXPECT_EQ(node->y(), 10);
    EXPECT_NEAR(find<RadialProgress>()->percentage(), 40, 0.1);
    // Tag 7 belongs to the fade loop alone: its one lap came before this stop, while the other two
    // actions go on to finish.
    node->stopAction(7);
    wait(0.5f);
    EXPECT_EQ(calls, "lap bobbed ring ");
}

TEST_F(Toolkit, ShapesDrawInTheirColours) {
    layer->add(make<BaseFillRect>(960, 640, 8.9f, 200, 100, 1));
    // Zero width must paint nothing, so the corner keeps the first fill, whose red of 8.9 is cut
    // to 8.
    layer->add(make<BaseFillRect>(0, 640, 255, 255, 255, 1));
    EXPECT_EQ(render().at(0, 0), (Color{8, 200, 100}));
    addDimmer(layer, 0.5f);
    addAt(layer, make<BaseDrawRect>(101, 101, 1, 0, 0, 1), {300.5, 300.5});
    layer->add(make<BaseLine>(std::vector<Vec2>{{0, 100}, {100, 100}, {200, 200}}, 1, 1, 1));

    // Image rows count from the top: the diagonal's point (150, 150) is read at row 640 - 150 =
    // 490. The half dimmer turns green 200 into 100, and the rectangle's middle must match that
    // background because only its outline is drawn.
    const Image image = render();
    EXPECT_NEAR(image.at(959, 639).g, 100, 1);
    EXPECT_EQ(image.at(249, 340), (Color{255, 0, 0}));
    EXPECT_EQ(image.at(300, 340), image.at(959, 639));
    EXPECT_GT(image.at(150, 490).r, 150);
}

TEST_F(Toolkit, NumbersAreCutFromTheirStrip) {
    const auto cells = [](const Node& row) {
        std::string text;
        for (const Node* digit : row.children()) {
            // Writes the strip cell, then the position: a texture x of 100 with 20-pixel cells
            // gives cell 5.
            text += format("%g@%g ", static_cast<const Sprite*>(digit)->textureRect().x / 20, digit->x());
        }
        return text;
    };
    const Ref<BaseNumber> number = make<BaseNumber>(105, picture(200, 30));
    const Node* const first = number->children().front();
    number->SetNumber(-1);
    number->SetNumber(105);
    EXPECT_EQ(cells(*number), "1@0 0@20 5@40 ");
    EXPECT_EQ(number->children().front(), first);
    // Twelve cells of 20 pixels here; cell 10 is the separator between 3 and 20.
    EXPECT_EQ(cells(*make<BaseNumberRator>(3, 20, picture(240, 30))), "3@0 10@20 2@40 0@60 ");
}

TEST_F(Toolkit, ASheetStaysUntilItsLastHolderHasGone) {
    auto closing = std::make_unique<Sheet>("Loading");
    CCUtil::addSpriteFramesWithFile("Loading.plist", "Loading");
    // Adding the same plist twice still counts as one holder, so the single removal below is
    // enough to drop the frames.
    CCUtil::addSpriteFramesWithFile("Loading.plist", "Loading");
    closing.reset();
    EXPECT_TRUE(textures::hasFrame("loading_1.png"));
    CCUtil::removeSpriteFramesFromFile("Loading.plist");
    EXPECT_FALSE(textures::hasFrame("loading_1.png"));
}

TEST_F(Toolkit, SpinnersStackTurnInStepsAndSwallowEverything) {
    bool closed = false;
    addAt(layer, ModalDialogueBox::create("提示", [&] { closed = true; }), {480, 320});
    WaitingLayer::show();
    WaitingLayer::show();
    wait(0.35f);
    EXPECT_EQ(sprite("buy_loading.png")->rotation(), 135);
    screenshot("spinner-over-dialogue-box");

    // Two show() calls need two removals; after the first, the remaining spinner still swallows
    // the tap.
    WaitingLayer::removeOne();
    tapText("确定");
    EXPECT_FALSE(closed);
    WaitingLayer::removeOne();
    tapText("确定");
    EXPECT_TRUE(closed);
    EXPECT_EQ(find<ModalDialogueBox>(), nullptr);
}

TEST_F(Toolkit, ANewToastReplacesTheOldAndStaysItsOwnTime) {
    constexpr ToastStyle kStyle{9, {480, 400}, 20, 3.0f, 1.2f};
    showToast(layer, kStyle, "第一", [] { ADD_FAILURE() << "was replaced"; });
    wait(2);
    showToast(layer, kStyle, "第二");
    EXPECT_FALSE(shows("第一"));
    // Counted from the second toast, which is still up at 3.1 seconds and gone by 3.25.
    wait(3.1f);
    EXPECT_TRUE(shows("第二"));
    wait(0.15f);
    EXPECT_FALSE(shows("第二"));
}

TEST_F(Toolkit, AnUnknownSceneChangesNothingAndAnUnknownTransitionIsNone) {
    // The factory builds a scene for any id, so the null result for 11 comes from SWitchToScene
    // itself. The id still reads 11 afterwards, though the running scene is unchanged.
    SceneManage::setFactory([](eGameScene) { return Scene::create(); });
    const Scene* const before = director().runningScene();
    EXPECT_EQ(SceneManage::SWitchToScene(static_cast<eGameScene>(11), ANIM_FADE, 0.5f), nullptr);
    frame();
    EXPECT_EQ(director().runningScene(), before);
    EXPECT_EQ(SceneManage::getSceneID(), 11);

    const Scene* const lobby = SceneManage::SWitchToScene(SCENE_LOBBY, static_cast<eAnimationType>(25), 0.5f);
    // One frame is enough despite the 0.5 seconds asked for, since no transition runs.
    frame();
    EXPECT_EQ(director().runningScene(), lobby);
    EXPECT_FALSE(director().isSwitching());
}

}  // namespace
}  // namespace jinhua
