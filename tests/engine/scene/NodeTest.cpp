/*
 * Each test builds a small tree under the layer of an empty scene, moves the clock with wait() or
 * frame(), and compares positions, pixels or counters with values worked out by hand. Together
 * they pin down the geometry, drawing order and clipping of nodes, and when actions and timers
 * run, pause and end. Node coordinates have their origin at the lower left, while rendered
 * pictures are read from the top row down.
 */
#include <cmath>

#include "support/Stage.h"
#include "support/basics/Pictures.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class Nodes : public support::Stage {
protected:
    // Turns a height above the bottom edge into a picture row, so y = 5 reads row 634. Each call
    // renders again and thus sees the latest changes.
    Color colorAt(int x, int y) { return render().at(x, 639 - y); }
    Node* addBlock(Node* parent, Color color, Rect box, int z = 0, int tag = kNoTag) {
        Node* const block = parent->add(ColorLayer::create(color), z, tag);
        block->setPosition(box.origin());
        block->setSize(box.size());
        return block;
    }

    Layer* layer = runEmptyScene();
    support::TempDir folder;
};

TEST_F(Nodes, ArePlacedFromTheParentsCornerAndTurnClockwise) {
    Sprite* const parent = addSprite(layer, support::plainPicture(folder, "a.png", 100, 40), {200, 100});
    const Node* const child = addAt(parent, Node::create(), {100, 20});
    // The 100 x 40 parent is centred on (200, 100), so its lower left corner is (150, 80), and
    // (100, 20) from there is (250, 100).
    EXPECT_EQ(child->toWorld().apply({}), Vec2(250, 100));
    parent->setRotation(90);
    // The child lies 50 to the right of the parent's centre; a clockwise quarter turn puts it 50
    // below, at (200, 50).
    EXPECT_NEAR((child->toWorld().apply({}) - Vec2(200, 50)).length(), 0, 0.01);

    layer->setPosition({10, 0});
    layer->setScale(0.5f);
    // The 960 x 640 layer shrinks about its middle, which takes 240 off the left and 160 off the
    // bottom; the move by 10 then makes the left edge 250.
    EXPECT_EQ(layer->worldBox(), Rect(250, 160, 480, 320));
}

// The transform to the parent is kept between frames: each change to what places a node, made after it was
// worked out and drawn, must move the node in the next frame.
TEST_F(Nodes, EveryChangeToWhatPlacesANodeMovesItInTheNextFrame) {
    struct Change {
        const char* what;
        void (*apply)(Node&);
        Vec2 lowerLeft;  // of the 20 x 10 node, once changed, at (100, 100) with its centre as anchor
    };
    const Change changes[] = {
        {"position",
         [](Node& node) {
             node.setPosition({200, 300});
         },
         {190, 295}},
        {"x", [](Node& node) { node.setX(150); }, {140, 95}},
        {"y", [](Node& node) { node.setY(150); }, {90, 145}},
        {"size",
         [](Node& node) {
             node.setSize({40, 30});
         },
         {80, 85}},
        {"anchor",
         [](Node& node) {
             node.setAnchor({0, 0});
         },
         {100, 100}},
        {"scale", [](Node& node) { node.setScale(2); }, {80, 90}},
        {"scale apart", [](Node& node) { node.setScale(1, 3); }, {90, 85}},
        {"rotation", [](Node& node) { node.setRotation(180); }, {110, 105}},
        {"rotation about y", [](Node& node) { node.setRotationY(180); }, {110, 95}},
        {"orbit", [](Node& node) { node.setOrbit(180); }, {110, 95}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Sprite* const node = addAt(layer, Sprite::create(), {100, 100});
        node->setSize({20, 10});
        // A child at the origin of the node has the node's lower left corner as its world
        // position, which makes turns and mirrorings visible as well as moves.
        Node* const corner = addAt(node, Node::create(), {});
        EXPECT_EQ(corner->toWorld().apply({}), Vec2(90, 95));
        render();
        change.apply(*node);
        EXPECT_NEAR((corner->toWorld().apply({}) - change.lowerLeft).length(), 0, 0.01);
        node->removeFromParent();
    }
}

TEST_F(Nodes, DrawByZThenByOrderAndKeepTheirOpacityToThemselves) {
    addBlock(layer, kRed, {0, 0, 30, 10}, 2, 5);
    Node* const lowest = addBlock(layer, kBlue, {0, 0, 50, 10}, 1, 5);
    addBlock(layer, kGreen, {0, 0, 10, 10}, 2);
    // Red and green share z 2, so green, added later, covers red up to x = 10. Blue has z 1 and
    // shows only beyond red's edge at 30, although it was added before green.
    EXPECT_EQ(colorAt(5, 5), kGreen);
    EXPECT_EQ(colorAt(20, 5), kRed);
    EXPECT_EQ(colorAt(40, 5), kBlue);
    // Red and blue both carry tag 5. The lookup gives blue, which was added later but comes first
    // by z; asking for a type that the node does not have gives null.
    EXPECT_EQ(layer->childAs<ColorLayer>(5), lowest);
    EXPECT_EQ(layer->childAs<Sprite>(5), nullptr);

    lowest->setOpacity(0);
    // The child of a fully transparent node must still be drawn at full strength, since opacity is
    // not inherited.
    addBlock(lowest, kRed, {60, 0, 10, 10});
    EXPECT_EQ(colorAt(40, 5), kBlack);
    EXPECT_EQ(colorAt(65, 5), kRed);
}

TEST_F(Nodes, ClipsNestAndARadialProgressShowsItsSector) {
    Node* const outer = addAt(layer, ClipNode::create({100, 100}), {100, 100});
    // The outer clip spans x 100 to 200 and the inner one 150 to 250, so only 150 to 200 may show:
    // 175 is inside both, 125 only in the outer and 225 only in the inner.
    addBlock(addAt(outer, ClipNode::create({100, 100}), {50, 0}), kRed, {-500, -500, 2000, 2000});
    EXPECT_EQ(colorAt(175, 150), kRed);
    EXPECT_EQ(colorAt(125, 150), kBlack);
    EXPECT_EQ(colorAt(225, 150), kBlack);

    const std::string square = support::plainPicture(folder, "a.png", 100, 100);
    // The square covers 450 to 550 both ways, and 25 percent of it is the upper left quarter, the
    // only one of the three sampled that is lit.
    addAt(layer, RadialProgress::create(square, true), {500, 500})->setPercentage(25);
    EXPECT_EQ(colorAt(460, 540), kWhite);
    EXPECT_EQ(colorAt(540, 540), kBlack);
    EXPECT_EQ(colorAt(460, 460), kBlack);
}

TEST_F(Nodes, ActionsAndTimersWaitForTheSceneAndEndOnLeavingIt) {
    // The reference keeps the node alive while it is outside the tree.
    const Ref<Node> node = Node::create();
    int ticks = 0;
    node->runAction(act::moveBy(1, {60, 0}));
    node->schedule("tick", 0.25f, [&](float) { ++ticks; });
    wait(1);
    layer->add(node);
    wait(0.5f);
    // The second spent outside the scene does not count: half a second inside gives half of the 60
    // and two ticks of 0.25 s.
    EXPECT_NEAR(node->x(), 30, 0.01);
    EXPECT_EQ(ticks, 2);

    node->removeFromParent();
    // Coming back does not revive what was running, so position and tick count stay as they were.
    layer->add(node);
    wait(1);
    EXPECT_NEAR(node->x(), 30, 0.01);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Nodes, APendingTimerIsKeptAndMayStartItselfAgain) {
    std::string calls;
    layer->scheduleOnce("once", 1, [&] {
        calls += "first ";
        // The name is free again by the time its callback runs, so this call is accepted and fires
        // about a second later.
        layer->scheduleOnce("once", 1, [&] { calls += "again"; });
    });
    // The first timer is still pending under this name, so neither the shorter delay nor the new
    // callback replaces it.
    layer->scheduleOnce("once", 0.1f, [&] { calls += "second "; });
    wait(2);
    EXPECT_EQ(calls, "first again");
}

TEST_F(Nodes, SequencesKeepToTheClockAtAnyFrameRate) {
    // One frame length is shorter than a lap of 0.02 s, the other holds 12.5 laps. Time left over
    // at the end of a lap or frame must be carried on, or the count would drift from 50.
    for (const float frameSeconds : {0.004f, 0.25f}) {
        Node* const node = layer->add(Node::create());
        int laps = 0;
        // A spawn lasts as long as its longest part, so the delay makes the lap 0.02 s although
        // the move ends at 0.015 s.
        const Action lap = act::spawn({act::moveBy(0.015f, {1, 0}), act::delay(0.02f)});
        node->runAction(act::forever(act::sequence({lap, act::call([&] { ++laps; })})));
        for (long i = std::lround(1 / frameSeconds); i > 0; --i) frame(frameSeconds);
        EXPECT_EQ(laps, 50) << frameSeconds;
        node->removeFromParent();
    }
    layer->runAction(act::forever(act::call({})));  // takes no time, and must not hang the frame
    frame();
}

TEST_F(Nodes, ACallbackMayRemoveItsOwnParent) {
    Node* const parent = layer->add(Node::create());
    Node* const node = parent->add(Node::create());
    const auto never = [] { ADD_FAILURE() << "ran after its node had left"; };
    // Removing the parent takes the node and its sibling out of the scene in the middle of a
    // frame. The rest of this sequence, the node's second action and the sibling's timer must then
    // all stay silent.
    node->runAction(act::sequence({act::call([=] { parent->removeFromParent(); }), act::call(never)}));
    node->runAction(act::call(never));
    parent->add(Node::create())->scheduleOnce("sibling", 0, never);
    wait(0.1f);
    EXPECT_TRUE(layer->children().empty());
}

TEST_F(Nodes, AnimationsShowEachPictureAndTwoHalfTurnsMakeAWholeOne) {
    const std::vector pictures{support::plainPicture(folder, "1.png", 10, 10),
                               support::plainPicture(folder, "2.png", 20, 20)};
    Sprite* const node = addSprite(layer, "", {});
    node->runAction(act::animate(pictures, 0.1f));
    node->runAction(act::forever(act::sequence({act::rotateTo(0.1f, 180), act::rotateTo(0.1f, 360)})));
    wait(0.05f);
    EXPECT_EQ(node->picture(), pictures[0]);
    wait(0.1f);
    // At 0.15 s the second picture is showing, and the sprite has taken on its size.
    EXPECT_EQ(node->size(), Size(20, 20));
    EXPECT_NEAR(node->rotation(), 270, 0.1);
    wait(0.1f);
    // At 0.25 s the second lap is halfway through its first turn. It must count from 0 again:
    // turning back from 360 to 180 would give 270 here.
    EXPECT_NEAR(node->rotation(), 90, 0.1);
}

}  // namespace
}  // namespace engine
