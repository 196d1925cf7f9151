#pragma once

#include <functional>

#include "engine/graphics/Textures.h"

namespace engine {

class Renderer;

enum class Transition {
    None,
    SlideInLeft,  ///< the new scene comes from that side and pushes the old one out
    SlideInRight,
    SlideInTop,
    SlideInBottom,
    MoveInLeft,  ///< the new scene comes from that side and covers the old one
    MoveInRight,
    MoveInTop,
    MoveInBottom,
    FlipX,
    FlipY,
    PageTurn,
    PageTurnBack,
    FadeUp,  ///< the old scene's tiles shrink away in a wave that runs that way
    FadeDown,
    FadeTopRight,
    FadeBottomLeft,
    SplitRows,
    SplitColumns,
    Fade,  ///< through black
    FadeWhite,
};

/// What one frame of a transition is drawn from.
struct TransitionFrame {
    Renderer& renderer;
    Transform screen;  ///< from design points to the window
    Size size;
    Texture& outgoing;
    std::function<void(const Transform&)> drawIncoming;
    float progress;  ///< 0 to 1
};

void drawTransition(Transition transition, const TransitionFrame& frame);

}  // namespace engine
