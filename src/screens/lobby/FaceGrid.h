#pragma once

#include <functional>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "screens/common/Buttons.h"
#include "screens/lobby/LobbyRules.h"

namespace jinhua {

class RoleInfo;

/// The lobby's drawer of thirty faces. Two columns are always in view; its handle pulls out the rest, with
/// tabs to choose whose faces they are. A cell changes its face only by flipping over.
class FaceGrid : public engine::Layer {
public:
    enum FaceMode { FACES_ONLINE, FACES_RECENT, FACES_FRIENDS, kModeCount };

    struct Host {
        std::function<void()> openOwnProfile;
        std::function<void(int64_t id)> lookUp;
        std::function<void()> onAllFlipped;
    };

    explicit FaceGrid(Host host);

    /// Gives the cells of that tab to the model's players who belong there and whose photo has arrived.
    void rebuildIds(FaceMode mode);
    /// Seats a player whose photo has just arrived, without waiting for the next list.
    void addPlayer(const RoleInfo& role);
    /// Empties the cell of a player who has turned out to be offline.
    void dropOnlinePlayer(int64_t id);
    /// Flips every face but the own.
    void orbitUserHeadImage();
    bool isFlipIdle() const { return flipIdle_; }

    void showOwnName();
    void showOwnPhoto();

    /// While it is pulled out it dims the rest of the lobby, and every touch is its own.
    bool coversScreen() const { return dimmer_->isVisible(); }
    /// The lobby passes its touches on; each says whether the grid has taken it.
    bool began(engine::Vec2 point);
    bool ended(const engine::Touch& touch);
    void release() { buttons_.release(); }

private:
    struct Cell {
        engine::Sprite* photo;
        engine::Label* name;
    };
    struct Tab {
        engine::Sprite* plate;
        engine::Sprite* caption;
    };

    void initBoard();
    void initTabs();
    float closedX() const;
    void toggle();
    void showTabs();
    void chooseTab(FaceMode mode);
    void openProfile(int slot);

    void randFanZhuanImage();
    void overturnAndUpdataTexture(int slot);
    void turnOver(int slot);
    void callBackUpdataTexture(int slot);

    Host host_;
    engine::Node* dimmer_;
    engine::Sprite* tabBar_ = nullptr;
    engine::Sprite* board_ = nullptr;
    engine::Sprite* arrow_ = nullptr;
    std::array<Cell, lobby::kFaceCount> cells_{};
    std::array<Tab, kModeCount> tabs_{};
    Buttons buttons_;
    engine::Vec2 touchBegin_;

    std::array<lobby::FaceIds, kModeCount> ids_{};
    FaceMode faceMode_ = FACES_ONLINE;
    bool flipIdle_ = true;
};

}  // namespace jinhua
