#pragma once

#include <functional>

#include "engine/scene/Layer.h"

namespace jinhua {

enum eGameScene : int {
    SCENE_PREPARE = 0,  ///< start-up
    SCENE_LOGIN = 1,
    SCENE_REGISTER = 2,
    SCENE_SELECT_LEVEL = 3,  ///< room choice
    SCENE_LOBBY = 4,
    SCENE_MORE_GAME = 5,
    SCENE_ROOM = 6,
    SCENE_JH = 7,  ///< the card table
    SCENE_LOADING = 8,
    SCENE_FRUIT_MACHINE = 9,
    SCENE_NONE = 10,
};

/// The tags by which a scene's one layer is found.
enum SceneLayerTag : int {
    TAG_MAIN_LAYER = 1,  ///< the start-up, login or lobby layer
    TAG_JH_LAYER = 2,
    TAG_FRUIT_MACHINE_LAYER = 3,
    TAG_LOADING_LAYER = 9999,
};

/// In the order of `engine::Transition`, which says what each looks like.
enum eAnimationType : int {
    ANIM_NONE,
    ANIM_SLIDE_IN_L,
    ANIM_SLIDE_IN_R,
    ANIM_SLIDE_IN_T,
    ANIM_SLIDE_IN_B,
    ANIM_MOVE_IN_L,
    ANIM_MOVE_IN_R,
    ANIM_MOVE_IN_T,
    ANIM_MOVE_IN_B,
    ANIM_FLIP_X,
    ANIM_FLIP_Y,
    ANIM_PAGE_TURN,
    ANIM_PAGE_TURN_BACK,
    ANIM_FADE_UP,
    ANIM_FADE_DOWN,
    ANIM_FADE_TR,
    ANIM_FADE_BL,
    ANIM_SPLIT_ROWS,
    ANIM_SPLIT_COLS,
    ANIM_FADE,
    ANIM_FADE_WHITE,
};

/// The one way of changing screens.
namespace SceneManage {

/// Builds the scene of a number; handed down by the application, which knows the screens.
void setFactory(std::function<engine::Ref<engine::Scene>(eGameScene)> factory);

/// Returns the new scene, so that the caller can reach its layer at once; null when the number has none.
engine::Scene* SWitchToScene(eGameScene scene, eAnimationType transition, float seconds);
/// Runs the start-up scene as the first.
void RunWithScene();
/// The number last asked for.
eGameScene getSceneID();

}  // namespace SceneManage
}  // namespace jinhua
