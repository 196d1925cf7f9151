/*
 * Changes screens by asking one stored factory for the scene and passing it to the director. The
 * factory must be set before the first scene is run or switched to.
 */
#include "toolkit/SceneManage.h"

#include <cstdio>

#include "engine/app/Director.h"
#include "engine/core/Log.h"

namespace jinhua::SceneManage {

using namespace engine;

namespace {

// The cast in SWitchToScene needs both enums in the same order; comparing the last entries catches
// one added to only one of them.
static_assert(ANIM_FADE_WHITE == static_cast<int>(Transition::FadeWhite));

std::function<Ref<Scene>(eGameScene)> sceneFactory;
eGameScene lastAskedFor = SCENE_PREPARE;

}  // namespace

void setFactory(std::function<Ref<Scene>(eGameScene)> factory) {
    sceneFactory = std::move(factory);
}

Scene* SWitchToScene(eGameScene scene, eAnimationType transition, float seconds) {
    // Noted before the range check, so getSceneID also reports a number that was refused.
    lastAskedFor = scene;
    if (scene < SCENE_PREPARE || scene >= SCENE_NONE) {
        std::puts("Error: SceneManage::SWitchToScene ");
        return nullptr;
    }
    log::debug("switching to scene %d", scene);
    const Ref<Scene> built = sceneFactory(scene);
    const bool known = transition >= ANIM_NONE && transition <= ANIM_FADE_WHITE;
    director().replaceScene(built, known ? static_cast<Transition>(transition) : Transition::None, seconds);
    return built;
}

void RunWithScene() {
    lastAskedFor = SCENE_PREPARE;
    director().runWithScene(sceneFactory(SCENE_PREPARE));
}

eGameScene getSceneID() {
    return lastAskedFor;
}

}  // namespace jinhua::SceneManage
