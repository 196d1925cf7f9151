#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "platform/desktop/ChildProcess.h"

namespace jinhua {

/// The file choosers of the common desktops. Each prints the chosen path, or exits with 1 when it is
/// cancelled.
std::vector<Command> desktopFileChoosers();

/// Lets the player choose a picture and makes the temporary photos from it, all on a thread of its own.
/// Destroying it closes a chooser that is still open.
class PicturePicker {
public:
    /// The first of `choosers` that can be started is used.
    explicit PicturePicker(std::vector<Command> choosers) : choosers_(std::move(choosers)) {}

    /// Ends in `stringCallBackToC` unless the player cancels; after a failure there are no temporary photos.
    /// Does nothing while the chooser is open.
    void open();

private:
    /// The chosen path: empty when no chooser works, nothing when the player cancels.
    std::optional<std::string> choose(const std::stop_token& stop) const;

    const std::vector<Command> choosers_;
    std::atomic<bool> open_ = false;
    std::jthread worker_;
};

}  // namespace jinhua
