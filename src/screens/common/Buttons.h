#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Sprite.h"

namespace jinhua {

/// How a sprite looks while the finger is on it. Applying it returns the way back.
using PressLook = std::function<std::function<void()>(engine::Sprite&)>;

namespace press {

/// Its picture's name with "_down" before the extension.
PressLook down();
PressLook picture(std::string name);
PressLook scale(float both = 1.1f);
PressLook scale(float x, float y);
PressLook opacity(int value);
PressLook none();

}  // namespace press

/// "x_down.png" for "x.png".
std::string downPicture(const std::string& name);

/// Sprites that answer the finger. One shows its pressed look when a touch begins on it, and acts when a
/// touch ends on it. The first added is asked first; one that is hidden, clipped or removed is not asked.
class Buttons {
public:
    using Callback = std::function<void()>;

    engine::Sprite* add(engine::Sprite* sprite, PressLook look, Callback action);
    /// Each says whether a button was under the finger.
    bool began(engine::Vec2 point);
    bool ended(engine::Vec2 point);
    /// Gives the pressed button its look back without acting.
    void release();

private:
    struct Button {
        engine::Ref<engine::Sprite> sprite;
        PressLook look;
        Callback action;
    };

    const Button* at(engine::Vec2 point);

    std::vector<Button> buttons_;
    std::function<void()> restore_;
};

}  // namespace jinhua
