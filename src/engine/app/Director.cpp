#include "engine/app/Director.h"

#include <cassert>

#include "engine/core/Scheduler.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Workers.h"

namespace engine {
namespace {

Director* theDirector = nullptr;

}  // namespace

Director& director() {
    assert(theDirector);
    return *theDirector;
}

Director::Director(Renderer& renderer) : renderer_(renderer), workers_(std::make_unique<WorkerPool>()) {
    theDirector = this;
    workers::serve(workers_.get());
}

Director::~Director() {
    dropScenes();
    // The pictures and texts still being made use the fonts and the renderer, which go after the director.
    workers_->stop();
    if (workers::inService() == workers_.get()) workers::serve(nullptr);
    textures::clear();
    theDirector = nullptr;
}

void Director::dropScenes() {
    heldInput_.clear();
    touches_.cancel();
    cover_ = nullptr;
    if (running_) waiting_.push_back(std::exchange(running_, nullptr));
    for (const Ref<Scene>& scene : std::exchange(waiting_, {})) scene->leave();
    requested_.reset();
    switch_.reset();
    discardMainThreadTasks();
    collectGarbage();
}

void Director::runWithScene(const Ref<Scene>& scene) {
    replaceScene(scene);
    beginSwitch();
}

void Director::replaceScene(const Ref<Scene>& scene, Transition transition, float seconds) {
    if (scene) requested_ = Switch{scene, transition, seconds};
}

void Director::pushScene(const Ref<Scene>& scene) {
    if (running_) waiting_.push_back(std::exchange(running_, nullptr));
    runWithScene(scene);
}

void Director::popScene() {
    if (waiting_.empty()) return end();
    replaceScene(waiting_.back());
    waiting_.pop_back();
}

void Director::beginSwitch() {
    if (!requested_) return;
    switch_ = std::exchange(requested_, std::nullopt);
    touches_.cancel();
    std::swap(running_, switch_->other);
    switch_->otherWasShown = switch_->other && switch_->other.get() == std::exchange(shownScene_, nullptr);
    if (switch_->other) switch_->other->leave();
    if (!running_->isInScene()) running_->enter();
    if (!switch_->other || switch_->transition == Transition::None || switch_->seconds <= 0) finishSwitch();
}

void Director::finishSwitch() {
    switch_.reset();
    for (const Ref<Node>& node : running_->collect([](const Node&) { return true; })) {
        if (node->isInScene()) node->onEnterTransitionDidFinish();
    }
    runOnMainThread(textures::dropUnused);  // next frame, when the old scene is dead
}

void Director::update(float seconds) {
    if (!std::exchange(drawnSinceUpdate_, false)) {
        frameHeldBack_ = false;
        deliverHeldInput();
    }
    renderer_.hold().frameStarts();
    runScheduler(seconds);
    if (running_) {
        // As they are now, and kept alive for the callbacks to come; in the memory of the last frame's.
        std::vector<Ref<Node>> busy = std::move(stepped_);
        busy.clear();
        for (Node* const node : busyNodes()) {
            if (node->isBusy()) busy.emplace_back(node);
        }
        for (const Ref<Node>& node : busy) {
            if (node->isInScene()) node->stepActions(seconds);
        }
        for (const Ref<Node>& node : busy) {
            if (node->isInScene()) node->stepTimers(seconds);
        }
        busy.clear();
        stepped_ = std::move(busy);
    }
    if (switch_) {
        switch_->elapsed += seconds;
        if (switch_->elapsed >= switch_->seconds - kTimeTolerance) finishSwitch();
    }
    beginSwitch();
    collectGarbage();
}

const std::vector<Node*>& Director::busyNodes() {
    if (running_.get() == busyScene_ && Node::busyChanges_ == busyChanges_) return busy_;
    busy_.clear();
    for (const Ref<Node>& node : running_->collect([](const Node& node) { return node.isBusy(); }))
        busy_.push_back(node.get());
    busyScene_ = running_.get();
    busyChanges_ = Node::busyChanges_;
    return busy_;
}

bool Director::draw() {
    drawScene(renderer_.beginFrame(designSize_));
    // A transition moves every pixel.
    if (switch_) renderer_.redrawAll();
    const bool drawn = renderer_.endFrame();
    drawnSinceUpdate_ = true;
    frameHeldBack_ = renderer_.hold().lastFrameHeld();
    if (!frameHeldBack_) {
        shownScene_ = switch_ ? nullptr : running_.get();
        deliverHeldInput();
    }
    return drawn;
}

void Director::drawScene(const Transform& screen) {
    if (!running_) return;
    const auto drawRunning = [this](const Transform& transform) { running_->visit(renderer_, transform); };

    if (switch_ && !switch_->lastLook) {
        // A frame that has already built the new scene leaves the transition's beginning to the next one,
        // while the old picture stays on show.
        if (!std::exchange(switch_->putOff, true) && !renderer_.hold().mayPrepare())
            return renderer_.hold().holdThisFrame();
        // The old scene as the player saw it last, which costs less than drawing it once more.
        if (switch_->otherWasShown) switch_->lastLook = renderer_.captureShown();
        if (!switch_->lastLook)
            switch_->lastLook = renderer_.capture([&] { switch_->other->visit(renderer_, screen); });
        // Its pictures are still being made: it is taken again in the next frame.
        if (!switch_->lastLook && renderer_.hold().thisFrameHeld()) return;
    }
    if (!switch_) return drawUncovered(screen);
    cover_ = nullptr;
    if (!switch_->lastLook) return drawRunning(screen);
    drawTransition(switch_->transition, {renderer_, screen, designSize_, *switch_->lastLook, drawRunning,
                                         switch_->elapsed / switch_->seconds});
}

void Director::drawUncovered(const Transform& screen) {
    Node::Visit visit{renderer_};
    for (const Node* node = cover_ && cover_->isInScene() ? cover_.get() : nullptr; node;
         node = node->parent_)
        visit.path.push_back(node);
    if (!visit.path.empty() && visit.path.back() == running_.get()) visit.from = cover_.get();
    const bool passesOver = visit.from != nullptr;
    if (passesOver && renderer_.comparesWithFullDrawing()) {
        // What the frame must look like: every node drawn.
        running_->visit(renderer_, screen);
        renderer_.takeAsReference();
    }
    running_->visit(visit, screen);
    if (passesOver && !visit.cover) {
        // What covered the output last time has moved, faded or gone: the frame is drawn from the start.
        Node::Visit all{renderer_};
        running_->visit(all, renderer_.beginFrame(designSize_));
        cover_ = all.cover;
        return;
    }
    cover_ = visit.cover;
}

void Director::stopAnimation() {
    heldInput_.clear();
    touches_.cancel();
    animating_ = false;
}

bool Director::heldWithTheFrame(const HeldInput& input, bool beginsHere) {
    using enum HeldInput::Kind;
    if (heldInput_.empty() && !(beginsHere && frameHeldBack_)) return false;
    // Of the moves that wait, the last says all.
    if (input.kind == Moved && !heldInput_.empty() && heldInput_.back().kind == Moved) {
        heldInput_.back() = input;
    } else {
        heldInput_.push_back(input);
    }
    return true;
}

void Director::deliverHeldInput() {
    using enum HeldInput::Kind;
    for (const HeldInput& input : std::exchange(heldInput_, {})) {
        switch (input.kind) {
            case Began: touchBegan(input.point); break;
            case Moved: touchMoved(input.point); break;
            case Ended: touchEnded(input.point); break;
            case BackKey: keyPressed(Key::Back); break;
        }
    }
}

void Director::touchBegan(Vec2 point) {
    if (!takesInput() || heldWithTheFrame({HeldInput::Kind::Began, point}, true)) return;
    if (EditBox* const box = EditBox::focused(); box && !box->isExposedAt(point)) box->closeKeyboard();
    touches_.began(*running_, point);
}

void Director::touchMoved(Vec2 point) {
    if (takesInput() && !heldWithTheFrame({HeldInput::Kind::Moved, point}, false)) touches_.moved(point);
}

void Director::touchEnded(Vec2 point) {
    if (!takesInput()) return touches_.cancel();
    if (!heldWithTheFrame({HeldInput::Kind::Ended, point}, false)) touches_.ended(point);
}

void Director::keyPressed(Key key) {
    if (!takesInput()) return;
    // The edit box that has the keyboard is on show, and its text comes straight from the window.
    if (EditBox* const box = EditBox::focused()) return box->press(key);
    if (key != Key::Back || heldWithTheFrame({HeldInput::Kind::BackKey, {}}, true)) return;
    for (const Ref<Node>& node : running_->collect([](const Node& node) { return node.wantsBackKey_; })) {
        if (node->isInScene()) node->keyBackClicked();
    }
}

}  // namespace engine
