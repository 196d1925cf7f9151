/*
 * Draws one frame of a scene change from a still picture of the old scene and a callback that
 * draws the new one live. `drawTransition` picks the effect, and each effect works out its
 * geometry from the frame's progress alone, so nothing is kept between frames. Most effects go
 * through two helpers that place a part of either scene, and what is drawn later lies on top.
 */
#include "engine/app/Transition.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

// Directions in whole screens, with y pointing up; `shifted` turns them into design points.
constexpr Vec2 kLeft{-1, 0}, kRight{1, 0}, kUp{0, 1}, kDown{0, -1};

Rect whole(const TransitionFrame& frame) {
    return {{}, frame.size};
}

/// Draws the part of the old scene that lay in `part`, moved by `move`.
void drawOutgoing(const TransitionFrame& frame, const Rect& part, const Transform& move = {}) {
    const Size pixels = frame.outgoing.size();
    // Texels count down from the top while design points count up. With a 960x640 design and a
    // 1920x1280 picture, the lower half, y 0 to 320, becomes texel rows 640 to 1280.
    const Transform toTexels =
        Transform::translation({0, pixels.height}) *
        Transform::scaling(pixels.width / frame.size.width, -pixels.height / frame.size.height);
    frame.renderer.drawTexture(frame.screen * move, frame.outgoing, toTexels.bounds(part), part);
}

/// Draws `part` of the new scene, moved by `move`. What a scene parks off the screen stays hidden.
void drawIncoming(const TransitionFrame& frame, const Rect& part, const Transform& move = {}) {
    frame.renderer.pushClip(frame.screen * move, part);
    // Without this ground the old scene would show through wherever the new one draws nothing.
    frame.renderer.fillRect(frame.screen * move, part, kBlack);
    frame.drawIncoming(frame.screen * move);
    frame.renderer.popClip();
}

Transform shifted(const TransitionFrame& frame, Vec2 screens) {
    return Transform::translation({screens.x * frame.size.width, screens.y * frame.size.height});
}

void slide(const TransitionFrame& frame, Vec2 from, bool pushes) {
    // The share of the way still to go: at progress 0.5 it is 0.25, so the new scene is a quarter
    // of a screen from its place and a pushed old scene has moved three quarters away.
    const float left = (1 - frame.progress) * (1 - frame.progress);  // eases out
    drawOutgoing(frame, whole(frame), shifted(frame, from * (pushes ? left - 1 : 0)));
    drawIncoming(frame, whole(frame), shifted(frame, from * left));
}

void flip(const TransitionFrame& frame, bool sideways) {
    // Falls from 1 to 0 at half time and rises to 1 again. The picture has no width or height left
    // at that moment, which hides the change from one scene to the other.
    const float facing = std::abs(std::cos(radians(180 * frame.progress)));
    const Vec2 centre = frame.size.centre();
    const Transform turn = Transform::translation(centre) *
                           Transform::scaling(sideways ? facing : 1, sideways ? 1 : facing) *
                           Transform::translation(centre * -1);
    frame.progress < 0.5f ? drawOutgoing(frame, whole(frame), turn) : drawIncoming(frame, whole(frame), turn);
}

// The upper page is folded over at `fold`; the back of its lifted part lies to the left of that line.
void pageTurn(const TransitionFrame& frame, bool backwards) {
    constexpr int kShades = 24;
    const auto [width, height] = frame.size;
    // The line runs from the right edge to the left, or back again when the new scene is the upper
    // page.
    const float fold = width * (backwards ? frame.progress : 1 - frame.progress);
    const Rect upper{0, 0, fold, height};
    if (backwards) {
        drawOutgoing(frame, whole(frame));
        drawIncoming(frame, upper);
    } else {
        drawIncoming(frame, whole(frame));
        drawOutgoing(frame, upper);
    }
    // The narrower side of the fold limits the strips, so they shrink to nothing at both edges.
    // With width 960 and the fold at 720, a strip is 5 wide: the paper reaches 120 to the left and
    // the shadow 60 to the right.
    const float strip = std::min(fold, width - fold) / 2 / kShades;
    for (int i = 0; i < kShades; ++i) {
        // Grows from about 0.2 at the fold to 1 at the far strip, which takes the paper from 153
        // to 245 and the shadow's alpha from 135 to 0.
        const float lit = std::sqrt((i + 1.0f) / kShades);
        const auto paper = static_cast<uint8_t>(130 + 115 * lit);
        frame.renderer.fillRect(frame.screen, {fold - (i + 1) * strip, 0, strip, height},
                                {paper, paper, paper});
        frame.renderer.fillRect(frame.screen, {fold + i * strip / 2, 0, strip / 2, height},
                                kBlack.withAlpha(static_cast<int>(170 * (1 - lit))));
    }
}

void fadeTiles(const TransitionFrame& frame, Vec2 towards) {
    constexpr int kColumns = 18;
    constexpr int kRows = 12;
    constexpr float kWaveWidth = 0.4f;
    const Size tile{frame.size.width / kColumns, frame.size.height / kRows};

    drawIncoming(frame, whole(frame));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 place{(column + 0.5f) / kColumns, (row + 0.5f) / kRows};
            const float lead = (place.x - 0.5f) * towards.x + (place.y - 0.5f) * towards.y;
            // The tile's turn in the wave, between 0 and 1. The division keeps a diagonal, whose
            // lead spans twice as much, in the same range.
            const float turn = 0.5f + lead / (std::abs(towards.x) + std::abs(towards.y));
            // A tile shrinks during 0.4 of the progress, starting at 0.6 times its turn. One with
            // turn 0.5 is whole until 0.3, half its size at 0.5 and gone at 0.7; the last is gone
            // by 1.
            const float left =
                std::clamp(1 - (frame.progress - turn * (1 - kWaveWidth)) / kWaveWidth, 0.0f, 1.0f);
            const Size size{tile.width * (towards.x == 0 ? 1 : left), tile.height * left};
            drawOutgoing(
                frame, {Vec2(place.x * frame.size.width, place.y * frame.size.height) - size.centre(), size});
        }
    }
}

// The old scene's three bands part in the first half, and the new scene's close in the second.
void split(const TransitionFrame& frame, bool rows) {
    constexpr int kBands = 3;
    const auto [width, height] = frame.size;
    // Peaks at 1 when progress is 0.5: each band is then a full screen away, so the scenes change
    // places unseen.
    const float apart = 1 - std::abs(2 * frame.progress - 1);
    for (int band = 0; band < kBands; ++band) {
        const Rect part = rows ? Rect(0, band * height / kBands, width, height / kBands)
                               : Rect(band * width / kBands, 0, width / kBands, height);
        const Transform move = shifted(frame, (rows ? kRight : kUp) * (band % 2 ? apart : -apart));
        // In the second half the new scene is drawn once for each band, clipped to it.
        frame.progress < 0.5f ? drawOutgoing(frame, part, move) : drawIncoming(frame, part, move);
    }
}

void fade(const TransitionFrame& frame, Color through) {
    frame.progress < 0.5f ? drawOutgoing(frame, whole(frame)) : frame.drawIncoming(frame.screen);
    // The colour is opaque at half time, when the scene beneath it changes; at progress 0.25 its
    // alpha is 127.
    const float cover = 1 - std::abs(2 * frame.progress - 1);
    frame.renderer.fillRect(frame.screen, whole(frame), through.withAlpha(static_cast<int>(255 * cover)));
}

}  // namespace

// The director passes elapsed time over length and ends a switch without length at once, so
// progress starts at 0 and never comes from a division by zero.
void drawTransition(Transition transition, const TransitionFrame& frame) {
    switch (transition) {
        case Transition::None: return frame.drawIncoming(frame.screen);
        case Transition::SlideInLeft: return slide(frame, kLeft, true);
        case Transition::SlideInRight: return slide(frame, kRight, true);
        case Transition::SlideInTop: return slide(frame, kUp, true);
        case Transition::SlideInBottom: return slide(frame, kDown, true);
        case Transition::MoveInLeft: return slide(frame, kLeft, false);
        case Transition::MoveInRight: return slide(frame, kRight, false);
        case Transition::MoveInTop: return slide(frame, kUp, false);
        case Transition::MoveInBottom: return slide(frame, kDown, false);
        case Transition::FlipX: return flip(frame, true);
        case Transition::FlipY: return flip(frame, false);
        case Transition::PageTurn: return pageTurn(frame, false);
        case Transition::PageTurnBack: return pageTurn(frame, true);
        case Transition::FadeUp: return fadeTiles(frame, kUp);
        case Transition::FadeDown: return fadeTiles(frame, kDown);
        case Transition::FadeTopRight: return fadeTiles(frame, kUp + kRight);
        case Transition::FadeBottomLeft: return fadeTiles(frame, kDown + kLeft);
        case Transition::SplitRows: return split(frame, true);
        case Transition::SplitColumns: return split(frame, false);
        case Transition::Fade: return fade(frame, kBlack);
        case Transition::FadeWhite: return fade(frame, kWhite);
    }
}

}  // namespace engine
