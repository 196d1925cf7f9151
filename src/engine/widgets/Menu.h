#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A button inside a `Menu`, anchored at its centre and as large as its normal face.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    MenuItem(const Ref<Node>& normal, const Ref<Node>& pressed, Callback callback);
    static Ref<MenuItem> create(const std::string& normal, const std::string& pressed,
                                Callback callback = {});
    /// Any nodes as faces. Without a pressed one, the normal one grows while it is pressed.
    static Ref<MenuItem> withFaces(const Ref<Node>& normal, const Ref<Node>& pressed,
                                   Callback callback = {}) {
        return make<MenuItem>(normal, pressed, std::move(callback));
    }

    void setPictures(const std::string& normal, const std::string& pressed);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    friend class Menu;

    void setFaces(const Ref<Node>& normal, const Ref<Node>& pressed);
    void showPressed(bool pressed);

    Ref<Node> normal_;
    Ref<Node> pressed_;
    Callback callback_;
    bool enabled_ = true;
};

/// Holds menu items. It is asked before nearly everything, and takes only touches that begin on an item.
class Menu : public Layer {
public:
    Menu() { enableTouch(priority::kMenu); }
    static Ref<Menu> create() { return make<Menu>(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 point) const;
    void select(MenuItem* item);

    Ref<MenuItem> selected_;
    bool enabled_ = true;
};

}  // namespace engine
