#pragma once

#include <cstdint>
#include <string>

#include "screens/common/LaBaLayer.h"
#include "screens/common/Panel.h"
#include "screens/lobby/LobbyTags.h"

namespace jinhua {

/// The lobby: where a player arrives after the login, and from where every room and panel is reached.
class LobbyLayer : public Panel {
public:
    static engine::Ref<LobbyLayer> create() { return engine::make<LobbyLayer>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create(), 1); }

    /// The toast.
    void initMessageBoxShowForTwoSecond(const std::string&) {}
    /// Shows the model's name, coins and diamonds in the header.
    void upDataSelfInfoCount() {}
    /// Shows the own cached photo and the model's `photoStatus`; for after an upload.
    void showUploadedPhoto() {}
    int MessageCount() { return 0; }
    int TaskCount() { return 0; }

    void initGameShop(int /*mode*/) {}
    void initGetFreeCoinLayer() {}
    void initTaskBgJinBiAction(bool /*vouchers*/) {}
    void reqSelfLaBa(const std::string& /*content*/) {}

    void reqTaskInfo(int /*messageCode*/, int /*index*/) {}
    bool checkCanReqAllCoins() const { return false; }
    void reqAllCoins() {}
    void reqJiangQuan(const std::string& /*serial*/, int /*type*/) {}
    void reqOnLineRoleInfo(int64_t /*id*/) {}
    void reqSystemGongGao() {}

    bool profilePanelOpen = false;
};

}  // namespace jinhua
