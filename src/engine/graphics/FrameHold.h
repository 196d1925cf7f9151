#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Whether a frame is held back: left undrawn, with the last one on show, while pixels that it needs are
/// still being made by another thread, such as those of a panel's pictures in the frame that opens it. The
/// game goes on meanwhile, and a later frame, which finds the pixels made, draws all that changed since.
///
/// A frame is held back for as long as its pictures take. Within its time for preparations it may still
/// make what a first drawing needs on this thread; after `kLongestHold` of frames held back it no longer
/// puts off what it could make itself, so that a player sees no stall on a busy machine.
class FrameHold {
public:
    using Clock = std::chrono::steady_clock;

    /// Past this much holding back, a frame no longer puts off the texts and transitions that it could make
    /// itself.
    static constexpr std::chrono::milliseconds kLongestHold{250};
    /// What a frame may spend on first preparations before the rest waits for the next one.
    static constexpr std::chrono::microseconds kPreparingTime{5000};

    /// Off: every frame waits for its pixels, as a picture that is saved or compared must.
    void setAllowed(bool allowed) { allowed_ = allowed; }
    bool allowed() const { return allowed_; }

    /// The work of a frame begins, before it is drawn: its time for preparations counts from here.
    void frameStarts(Clock::time_point now = Clock::now()) { started_ = now; }
    /// The frame is being drawn from now on, and its time for preparations counts from its start, or from
    /// now when nobody said when it started.
    void drawingBegins(Clock::time_point now = Clock::now());
    /// The frame has been drawn, or written down; gives whether it is held back.
    bool drawingEnds(Clock::time_point now = Clock::now());

    /// This frame is held back.
    void holdThisFrame() { thisFrame_ = true; }
    /// Whether this frame is held back, as far as it has been drawn.
    bool thisFrameHeld() const { return thisFrame_; }
    /// Whether the last frame drawn was held back.
    bool lastFrameHeld() const { return lastFrame_; }

    /// Whether the frame being drawn may be held back: holding back is allowed, and it is being drawn.
    bool mayHold() const { return drawing_ && allowed_; }
    /// Whether this frame may still make what a first drawing needs, such as a new label's pixels, on this
    /// thread. When it may not, the caller leaves its drawing out and calls `holdThisFrame`: what a panel
    /// needs all at once when it opens is then made over several frames, each of them short.
    bool mayPrepare(Clock::time_point now = Clock::now()) const;
    bool withinPreparingTime(Clock::time_point now = Clock::now()) const { return now < preparingEnds(); }
    Clock::time_point preparingEnds() const { return began_ + kPreparingTime; }

private:
    bool allowed_ = true;
    bool drawing_ = false;
    bool thisFrame_ = false;
    bool lastFrame_ = false;
    std::optional<Clock::time_point> started_;
    Clock::time_point began_;
    std::optional<Clock::time_point> heldSince_;
};

}  // namespace engine
