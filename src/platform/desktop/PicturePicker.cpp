#include "platform/desktop/PicturePicker.h"

#include "engine/core/Log.h"
#include "platform/JavaCallbacks.h"
#include "platform/desktop/TempPhotos.h"

namespace jinhua {
namespace {

constexpr int kChosen = 0;
constexpr int kCancelled = 1;

}  // namespace

std::vector<Command> desktopFileChoosers() {
    const std::string title = "选择头像";
    const std::string patterns = "*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG";
    return {{"zenity", "--file-selection", "--title=" + title, "--file-filter=图片 | " + patterns},
            {"kdialog", "--title", title, "--getopenfilename", ".", "图片 (" + patterns + ")"}};
}

void PicturePicker::open() {
    if (open_.exchange(true)) return;
    worker_ = std::jthread([this, folder = getPathFromC()](const std::stop_token& stop) {
        const std::optional<std::string> path = choose(stop);
        if (path && !writeTempPhotos(*path, folder))
            engine::log::warning("cannot make a photo of \"%s\"", *path);
        open_ = false;
        if (path) stringCallBackToC(*path);
    });
}

std::optional<std::string> PicturePicker::choose(const std::stop_token& stop) const {
    for (const Command& chooser : choosers_) {
        std::optional<ProcessOutcome> outcome = runProcess(chooser, stop);
        if (stop.stop_requested() || (outcome && outcome->exitStatus == kCancelled)) return std::nullopt;
        if (!outcome || outcome->exitStatus != kChosen) continue;
        if (outcome->output.ends_with('\n')) outcome->output.pop_back();
        return outcome->output;
    }
    engine::log::warning("no file chooser works here; install zenity or kdialog");
    return "";
}

}  // namespace jinhua
