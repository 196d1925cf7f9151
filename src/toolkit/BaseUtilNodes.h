#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

/// The toolbox that every screen uses: the part of it that works on nodes. A null node is never a fault.
namespace jinhua::BaseUtil {

// Window and sprites

int screenW();
int screenH();
engine::Vec2 screenCentre();

engine::Size GetSpriteImgSize(const engine::Sprite* sprite);
engine::Size GetImageSize(const std::string& file);

/// The hit test of every screen: whether the point of the scene falls on the visible node or on a sprite
/// below it. Turning is not taken into account.
bool PointInSpriteFrame(const engine::Node* sprite, engine::Vec2 point);

/// The sprite shows the file, stretched to the size it has.
void updataSpriteTextureByFile(engine::Sprite* sprite, const std::string& file);

// Timed actions. `done` may be left out; an action with a `tag` can be stopped by it.

using Done = std::function<void()>;

void RunAction_Scale(engine::Node* node, float seconds, float scale, Done done = {});
void RunAction_MoveTo(engine::Node* node, float seconds, engine::Vec2 point, Done done = {});
/// Three times up and down.
void RunAction_MoveToTopAndDown(engine::Node* node, float seconds, engine::Vec2 top, engine::Vec2 bottom,
                                Done done = {});
void RunAction_ScaleAndFadeOut(engine::Node* node, float seconds, float scale, Done done = {});
void RunAction_FadeAndMoveTo(engine::Node* node, float seconds, engine::Vec2 point, Done done = {});
void RunAction_RotateLoop(engine::Node* node, float seconds);
/// Without `done` the angle is ignored and the node makes one full turn.
void RunAction_RotateTo(engine::Node* node, float seconds, float angle, Done done = {},
                        int tag = engine::kNoTag);
/// Adds a radial progress timer of the sprite's own picture to it, at `point`. With `done` it is always
/// reversed.
void RunAction_ProgressToRadial(engine::Sprite* sprite, float seconds, float fromPercent, float toPercent,
                                engine::Vec2 point, bool reverse, Done done = {});
void RunAction_FadeIn(engine::Node* node, float seconds, Done done = {}, int tag = engine::kNoTag);
void RunAction_Fadeout(engine::Node* node, float seconds, Done done = {}, int tag = engine::kNoTag);
void RunAction_DelayTime(engine::Node* node, float seconds, Done done, int tag = engine::kNoTag);

// These never end; `lap` is called after each round, and a round that has one runs at twice the speed
// in the last two.

void RunAction_FadeOutInLoop(engine::Node* node, float seconds, Done lap = {}, int tag = engine::kNoTag);
void RunAction_FadeInOutLoop(engine::Node* node, float seconds, Done lap = {}, int tag = engine::kNoTag);
/// Twinkles: a full turn, then up to `scale` and down to half of it.
void RunAction_RotateAndScaleLoop(engine::Node* node, float seconds, float scale, Done lap = {},
                                  int tag = engine::kNoTag);

// Two-state buttons, from a picture that holds the normal state above the pressed one.

void TagBtnLoad(engine::Node* parent, int tag, const std::string& file, engine::Size size,
                const std::string& text = {}, engine::Vec2 position = {});
void TagBtnDown(engine::Node* parent, int tag);
void TagBtnUp(engine::Node* parent, int tag);

}  // namespace jinhua::BaseUtil
