#pragma once

#include "engine/scene/Sprite.h"

namespace jinhua {

/// Shows the left `fraction` (0 to 1) of a bar's picture. The bar is to be anchored at its left edge.
inline void fillBar(engine::Sprite* bar, float fraction) {
    if (!bar || !(fraction >= 0)) return;
    const engine::Size full = bar->textureSize();
    bar->setTextureRect({0, 0, full.width * fraction, full.height});
}

}  // namespace jinhua
