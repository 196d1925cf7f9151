#pragma once

#include "engine/core/Notifications.h"
#include "engine/scene/Layer.h"
#include "screens/common/Buttons.h"

namespace jinhua {

/// The base of every screen and pop-up panel: a layer with buttons and observers.
///
/// It is modal: the panel that is drawn on top takes the touches, after the widgets in it, and passes on only
/// those that its `ccTouchBegan` declines. Its buttons answer touches by themselves. It hears notifications
/// from its construction until it leaves the scene, so a reply that comes after it has closed is dropped.
class Panel : public engine::Layer {
public:
    /// The touch priority of most screens and panels.
    static constexpr int kPriority = 1;

protected:
    /// Swallows every touch that reaches it. With no priority it takes none.
    explicit Panel(std::optional<int> touchPriority = kPriority);

    template <class T>
    void observe(int notification, void (T::*handler)(const engine::Value&)) {
        observers_.add(notification, static_cast<T*>(this), handler);
    }
    void observe(int notification, engine::Observers::Callback handler) {
        observers_.add(notification, std::move(handler));
    }

    /// A sprite on `parent`, with the tag as its z, that is one of this panel's buttons.
    engine::Sprite* addButton(engine::Node* parent, const std::string& picture, engine::Vec2 position,
                              int tag, PressLook look, Buttons::Callback action);
    /// The round arrow at the top left of a full-screen `parent`.
    engine::Sprite* addBackButton(engine::Node* parent, int tag, Buttons::Callback action);
    /// The action of a close button.
    Buttons::Callback closing() {
        return [this] { removeFromParent(); };
    }

    /// A touch ended on none of the buttons.
    virtual void onTouchEndedElsewhere(const engine::Touch&) {}

    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;
    void ccTouchCancelled(const engine::Touch& touch) override;
    void onExit() override;

    Buttons buttons_;
    engine::Observers observers_;
};

}  // namespace jinhua
