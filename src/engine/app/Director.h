#pragma once

#include <memory>

#include "engine/app/TouchDispatcher.h"
#include "engine/app/Transition.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"

namespace engine {

class WorkerPool;

/// Runs one scene at a time: steps it, draws it and leads input to it. There is one, made by whoever owns
/// the window, after the window and before the game. The frame loop drives it in the game; a test drives it
/// by hand. It owns the workers, and stops them before the pictures, the fonts and the window go.
class Director {
public:
    explicit Director(Renderer& renderer);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// The area that layouts are written for; it is stretched over the window in both directions.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    // ---- Scenes ----

    /// From the start of a transition this is the new scene. Null before the first.
    Scene* runningScene() const { return running_; }
    /// Makes `scene` the running one at once.
    void runWithScene(const Ref<Scene>& scene);
    /// Takes effect at the end of the frame, where the last call wins, and cuts short a transition under
    /// way. The old scene stands still from then on, and is destroyed when the transition ends.
    void replaceScene(const Ref<Scene>& scene, Transition transition = Transition::None, float seconds = 0);
    /// Runs `scene` while the present one waits for `popScene`; popping the last scene ends the program.
    void pushScene(const Ref<Scene>& scene);
    void popScene();
    /// True from the call of `replaceScene` to the end of its transition; there is no input meanwhile.
    bool isSwitching() const { return requested_ || switch_; }
    /// Destroys every scene.
    void dropScenes();

    // ---- Frames ----

    /// One frame without its picture: handed-over work, actions, timers, scene changes, then the dead
    /// objects.
    void update(float seconds);
    /// Brings the output up to date with the running scene; false when nothing on it had changed.
    bool draw();
    Renderer& renderer() const { return renderer_; }

    bool isAnimating() const { return animating_; }
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // ---- Input, in design points ----

    // While a frame is held back, what the scene holds is not yet what the player sees: a touch that begins
    // then, and the back key, wait with the frame, and reach the scene once it is on show, with all that
    // came after them in the order given. A touch that began on what is shown goes on at once. A frame that
    // is not drawn again before the next update holds nothing back.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    /// Whether the last frame drawn was held back, so that a touch that begins now waits for the next.
    bool isFrameHeldBack() const { return frameHeldBack_; }
    /// Goes to the edit box that has the keyboard; without one only the back key means anything.
    void keyPressed(Key key);

private:
    struct Switch {
        Ref<Scene> other;  // the scene to come while requested, the scene that goes once under way
        Transition transition;
        float seconds;
        float elapsed = 0;
        TexturePtr lastLook;
        bool otherWasShown = false;  // the last frame drawn showed the scene that goes, and it alone
        bool putOff = false;         // its beginning was left to a later frame once
    };

    struct HeldInput {
        enum class Kind { Began, Moved, Ended, BackKey } kind;
        Vec2 point;
    };

    bool takesInput() const { return running_ && animating_ && !isSwitching(); }
    /// Keeps `input` for the first frame on show, when a frame is held back or input already waits.
    bool heldWithTheFrame(const HeldInput& input, bool beginsHere);
    void deliverHeldInput();
    void beginSwitch();
    void finishSwitch();
    void drawScene(const Transform& screen);
    /// Draws the running scene from the last node whose drawing covered the whole output, when it still
    /// does: what lies hidden beneath a panel costs nothing.
    void drawUncovered(const Transform& screen);
    /// The nodes of the running scene with actions or timers, parents first; searched again only after a
    /// change that may alter them.
    const std::vector<Node*>& busyNodes();

    Renderer& renderer_;
    std::unique_ptr<WorkerPool> workers_;
    Size designSize_{960, 640};
    Ref<Scene> running_;
    std::vector<Ref<Scene>> waiting_;
    std::optional<Switch> requested_;
    std::optional<Switch> switch_;
    const Scene* shownScene_ = nullptr;  // what the last frame drawn showed alone; never one that went
    TouchDispatcher touches_;
    std::vector<HeldInput> heldInput_;
    bool frameHeldBack_ = false;  // the last frame drawn was held back
    bool drawnSinceUpdate_ = false;
    Ref<Node> cover_;
    std::vector<Node*> busy_;
    std::vector<Ref<Node>> stepped_;  // empty; its memory is the next frame's list of nodes to step
    const Scene* busyScene_ = nullptr;
    uint64_t busyChanges_ = 0;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

/// The running scene's child with that tag; null when there is none or it is of another type.
template <class T>
T* runningLayer(int tag) {
    const Scene* const scene = director().runningScene();
    return scene ? scene->childAs<T>(tag) : nullptr;
}

}  // namespace engine
