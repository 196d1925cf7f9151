#pragma once

#include "screens/common/Panel.h"
#include "toolkit/SceneManage.h"

namespace jinhua {

/// The short progress bar between two scenes. It either opens a given scene or asks for a seat at a table.
class LoadingLayer : public Panel {
public:
    LoadingLayer();
    static engine::Ref<LoadingLayer> create() { return engine::make<LoadingLayer>(); }
    static engine::Ref<engine::Scene> scene();

    /// Fades to the loading scene, which goes on to `target`.
    static LoadingLayer* goTo(eGameScene target, float fadeSeconds);
    /// Fades to the loading scene, which asks for a seat in the model's `roomType` and opens the table.
    static void goToNewTable(float fadeSeconds);

    void setGoSceneID(eGameScene target) { goSceneID_ = target; }
    /// Once the bar is full, a room is asked for and the reply of that code decides where to go.
    void addObserver(int messageCode);
    void reqGamingRoom();

private:
    void onEnterTransitionDidFinish() override;
    void run(float seconds);
    void reqEnterRoom(int roomType);
    void respEnterRoom(const engine::Value& reply);
    void respGamingRoom(const engine::Value& reply);

    engine::Sprite* bar_;
    float elapsed_ = 0;
    eGameScene goSceneID_ = SCENE_NONE;
    bool waitReply_ = false;
};

}  // namespace jinhua
