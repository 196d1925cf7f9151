#pragma once

#include "engine/scene/Sprite.h"

namespace jinhua {

/// Where, how large and for how long one screen shows its short messages.
struct ToastStyle {
    int tag;  ///< also the z
    engine::Vec2 position;
    float fontSize;
    float seconds;
    float popToScale = 0;  ///< when set, the toast first grows from a tenth to this scale in 0.2 s
};

/// Shows `text` on `parent` in place of any toast still there. `onGone` follows its removal, unless it was
/// replaced.
engine::Sprite* showToast(engine::Node* parent, const ToastStyle& style, const std::string& text,
                          std::function<void()> onGone = {});

/// The plate with its text, for a screen that shows and hides it by itself.
engine::Ref<engine::Sprite> makeToast(const std::string& text, float fontSize);

}  // namespace jinhua
