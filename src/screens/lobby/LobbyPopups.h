#pragma once

#include <functional>
#include <vector>

#include "engine/core/Value.h"
#include "screens/common/Panel.h"

// The small pop-ups that are the lobby's own.

namespace jinhua {

/// A box over the dimmed lobby. A touch that ends beside the box closes it.
class LobbyPopup : public Panel {
public:
    LobbyPopup(float dimming, const engine::Ref<engine::Node>& box, engine::Vec2 position);

    /// Lets the box grow from that scale to its full size.
    void growFrom(float scale);
    void addCloseButton(const std::string& picture, engine::Vec2 position);

    /// Follows its closing by the player; may be left out.
    std::function<void()> onClosed;

protected:
    void close();
    bool ccTouchBegan(const engine::Touch& touch) override;
    void onTouchEndedElsewhere(const engine::Touch& touch) override;

    engine::Node* box_;
};

/// The operator's notices (gong gao), each an array of four texts.
class NoticePopup : public LobbyPopup {
public:
    explicit NoticePopup(engine::Array notices);

private:
    engine::Array noticeInfos_;
};

/// The strip of further buttons along the right edge. Any touch closes it.
class MoreMenu : public LobbyPopup {
public:
    struct Item {
        const char* picture;
        const char* pressed;
        float y;
        Buttons::Callback action;
    };

    explicit MoreMenu(const std::vector<Item>& items);

private:
    void onTouchEndedElsewhere(const engine::Touch&) override { close(); }
};

/// Asks whether to leave the game.
class ExitDialog : public Panel {
public:
    ExitDialog();
};

}  // namespace jinhua
