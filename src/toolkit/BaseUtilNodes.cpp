/*
 * Builds the engine's timed actions, hit tests, sizes and two-state buttons for nodes that may be
 * null. One-shot effects are put together as an action and handed to run, which appends the
 * completion callback; endless ones go to loop, which calls back after each round. Buttons are
 * child sprites found by their tag, so one must be loaded under a tag before it can be shown
 * pressed or released.
 */
#include "toolkit/BaseUtilNodes.h"

#include <algorithm>

#include "engine/Engine.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::BaseUtil {

using namespace engine;

namespace {

// The callback is the last step of the sequence, and the tag belongs to the whole sequence:
// stopping it by tag before the end drops the callback too.
void run(Node* node, const Action& action, Done done, int tag = kNoTag) {
    if (node) node->runAction(act::sequence({action, act::call(std::move(done))}), tag);
}

// The callback sits inside the repeated sequence, so it runs once per round.
void loop(Node* node, const Action& round, Done lap, int tag) {
    if (node) node->runAction(act::forever(act::sequence({round, act::call(std::move(lap))})), tag);
}

// Two steps of half the time each: with `seconds` = 2 the node reaches 180 after 1 s and 360 after
// 2 s.
Action fullTurn(float seconds) {
    return act::sequence({act::rotateTo(seconds / 2, 180), act::rotateTo(seconds / 2, 360)});
}

// Moves the visible part of the picture down by one button height: for a button 80 high, the
// normal state starts at row 0 and the pressed one at row 80. This relies on the sprite's size
// being that of one state, as TagBtnLoad sets it.
void showButtonState(Node* parent, int tag, bool down) {
    if (Sprite* const button = parent ? parent->childAs<Sprite>(tag) : nullptr) {
        button->setTextureRect({{0, down ? button->height() : 0}, button->size()});
    }
}

}  // namespace

int screenW() {
    return static_cast<int>(director().designSize().width);
}

int screenH() {
    return static_cast<int>(director().designSize().height);
}

Vec2 screenCentre() {
    return director().designSize().centre();
}

Size GetSpriteImgSize(const Sprite* sprite) {
    return sprite ? sprite->textureSize() : Size();
}

Size GetImageSize(const std::string& file) {
    return strIsNULL(file) ? Size() : Sprite::create(file)->textureSize();
}

bool PointInSpriteFrame(const Node* sprite, Vec2 point) {
    // A hidden node ends the search here, so its children cannot be hit either.
    if (!sprite || !sprite->isVisible()) return false;

    const Size size{sprite->width() * sprite->scaleX(), sprite->height() * sprite->scaleY()};
    // The position marks the anchor, not the corner: at x = 300 with width 100, scale 2 and anchor
    // 0.5, the scaled width is 200 and the left edge is at 200.
    const Vec2 corner =
        sprite->position() - Vec2(size.width * sprite->anchor().x, size.height * sprite->anchor().y);
    if (Rect(corner, size).contains(sprite->parent() ? sprite->parent()->toLocal(point) : point)) return true;

    // Children get the unconverted point, because each call converts it through its own parent. A
    // child that is not a sprite becomes null in the cast and counts as a miss, so sprites below
    // it are not searched.
    return std::ranges::any_of(sprite->children(), [point](const Ref<Node>& child) {
        return PointInSpriteFrame(dynamic_cast<const Sprite*>(child.get()), point);
    });
}

void updataSpriteTextureByFile(Sprite* sprite, const std::string& file) {
    if (sprite) sprite->setTexture(file);
}

void RunAction_Scale(Node* node, float seconds, float scale, Done done) {
    run(node, act::scaleTo(seconds, scale), std::move(done));
}

void RunAction_MoveTo(Node* node, float seconds, Vec2 point, Done done) {
    run(node, act::moveTo(seconds, point), std::move(done));
}

void RunAction_MoveToTopAndDown(Node* node, float seconds, Vec2 top, Vec2 bottom, Done done) {
    // Six moves share the time: with `seconds` = 3 each takes 0.5 s, one bob 1 s and the three
    // bobs 3 s.
    const Action bob = act::sequence({act::moveTo(seconds / 6, top), act::moveTo(seconds / 6, bottom)});
    run(node, act::repeat(bob, 3), std::move(done));
}

void RunAction_ScaleAndFadeOut(Node* node, float seconds, float scale, Done done) {
    run(node, act::spawn({act::fadeOut(seconds), act::scaleTo(seconds, scale)}), std::move(done));
}

void RunAction_FadeAndMoveTo(Node* node, float seconds, Vec2 point, Done done) {
    run(node, act::spawn({act::fadeOut(seconds), act::moveTo(seconds, point)}), std::move(done));
}

void RunAction_RotateLoop(Node* node, float seconds) {
    loop(node, fullTurn(seconds), {}, kNoTag);
}

void RunAction_RotateTo(Node* node, float seconds, float angle, Done done, int tag) {
    // `done` must be tested before the next line moves it away.
    const Action turn = done ? act::rotateTo(seconds, angle) : fullTurn(seconds);
    run(node, turn, std::move(done), tag);
}

void RunAction_ProgressToRadial(Sprite* sprite, float seconds, float fromPercent, float toPercent, Vec2 point,
                                bool reverse, Done done) {
    if (!sprite) return;
    // The timer is a new child and the action runs on it, not on the sprite. `done` is read here,
    // before it is moved into run.
    RadialProgress* const ring =
        addAt(sprite, RadialProgress::create(sprite->picture(), reverse || done), point);
    ring->setPercentage(fromPercent);
    run(ring, RadialProgress::progress(seconds, fromPercent, toPercent), std::move(done));
}

void RunAction_FadeIn(Node* node, float seconds, Done done, int tag) {
    run(node, act::fadeIn(seconds), std::move(done), tag);
}

void RunAction_Fadeout(Node* node, float seconds, Done done, int tag) {
    run(node, act::fadeOut(seconds), std::move(done), tag);
}

void RunAction_DelayTime(Node* node, float seconds, Done done, int tag) {
    // A delay without a callback would have no effect, so none is started, even when a tag is
    // given.
    if (done) run(node, act::delay(seconds), std::move(done), tag);
}

void RunAction_FadeOutInLoop(Node* node, float seconds, Done lap, int tag) {
    loop(node, act::sequence({act::fadeOut(seconds / 2), act::fadeIn(seconds / 2)}), std::move(lap), tag);
}

void RunAction_FadeInOutLoop(Node* node, float seconds, Done lap, int tag) {
    // With `seconds` = 2 a round lasts 1 s when there is a callback and 2 s when there is none.
    const float half = lap ? seconds / 4 : seconds / 2;
    loop(node, act::sequence({act::fadeIn(half), act::fadeOut(half)}), std::move(lap), tag);
}

void RunAction_RotateAndScaleLoop(Node* node, float seconds, float scale, Done lap, int tag) {
    // The callback shortens only the turn: with `seconds` = 2 it takes 2 s instead of 4 s, while
    // the two scalings take 1 s each either way.
    const Action round =
        act::sequence({fullTurn(lap ? seconds : 2 * seconds), act::scaleTo(seconds / 2, scale),
                       act::scaleTo(seconds / 2, scale / 2)});
    loop(node, round, std::move(lap), tag);
}

void TagBtnLoad(Node* parent, int tag, const std::string& file, Size size, const std::string& text,
                Vec2 position) {
    if (!parent) return;
    // Clears the tag first, so that loading again replaces the button and later lookups by tag
    // find the new one.
    parent->removeChild(tag);
    Sprite* const button = addSprite(parent, file, position, tag);
    // Cuts the sprite down to the normal state at the top of the picture; the label below is
    // centred on this size.
    button->setTextureRect({{}, size});
    if (text.empty()) return;
    // The box leaves a margin for the text: a button of 200 by 80 gives it 180 by 72.
    addLabel(button, text, regular(36), button->centre())
        ->setBox({size.width - 20, size.height - 8}, HAlign::Centre, VAlign::Centre);
}

void TagBtnDown(Node* parent, int tag) {
    showButtonState(parent, tag, true);
}

void TagBtnUp(Node* parent, int tag) {
    showButtonState(parent, tag, false);
}

}  // namespace jinhua::BaseUtil
