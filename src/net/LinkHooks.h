#pragma once

#include <functional>

namespace jinhua {

/// What the encoder and the decoder ask of the screens above them. Each may be left empty. Main thread only.
struct LinkHooks {
    /// Puts one more wait spinner over the running scene.
    std::function<void()> showWaiting;
    /// Takes one wait spinner away, if there is one.
    std::function<void()> removeWaiting;
    /// Fades to a new start-up scene and opens its reconnect panel.
    std::function<void()> connectionLost;
    /// The server has paid out a reward that no screen waits for: a shown balance is out of date.
    std::function<void()> rewardCredited;
};

/// The application's hooks; they outlast any one `GlobalClient`.
inline LinkHooks& linkHooks() {
    static LinkHooks hooks;
    return hooks;
}

}  // namespace jinhua
