/*
 * Draws a small box with one button that downloads an update package and reports on it in a label.
 * The tap creates the updater on first use and starts it; its callbacks write the percentage, then
 * success and failure both pass through finish(). Nothing is installed from here.
 */
#include "screens/start/UpdateLayer.h"

#include "screens/common/Screen.h"
#include "toolkit/CCUtil.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;

namespace {

// Two tags may both be 1 because the update item is a child of the menu, not of the layer.
enum Tag { TAG_PROGRESS = 1, TAG_MENU = 2, TAG_UPDATE_ITEM = 1 };

}  // namespace

UpdateLayer::UpdateLayer() : ColorLayer({255, 5, 5}) {
    setSize({400, 200});
    // Grows to the right and upwards, so that the long texts stay inside the box.
    progressLabel_ = addLabel(this, "0%", regular(20), {64, 68}, TAG_PROGRESS, anchor::kBottomLeft);
    // Starting at x 64, a width of 320 ends at 384, inside the box's 400.
    progressLabel_->setBox({320, 0});
    addAt(this, Menu::create(), {200, 40}, TAG_MENU)
        ->add(MenuItem::withFaces(Label::create("更新", regular(20)), nullptr, [this] { updateVersion(); }),
              TAG_UPDATE_ITEM);
}

void UpdateLayer::updateVersion() {
    const std::string folder = controlCenter().getWritablePath();
    CCUtil::createDir(folder);
    // Later taps reuse the same updater, whose callbacks hold this layer.
    if (!updater_) {
        const std::string& server = settings().servers.updateUrl;
        updater_ = std::make_unique<Updater>(Updater::Options{
            .packageUrl = server + "/update/com.tov.lumo.zip",
            .versionUrl = server + "/update/version",
            .storagePath = folder,
            .onProgress = [this](int percent) { onProgress(percent); },
            .onSuccess = [this] { onSuccess(); },
            .onError = [this](Updater::Error error) { onError(error); },
        });
    }
    updater_->update();
}

void UpdateLayer::onProgress(int percent) {
    progressLabel_->setText(format("版本更新 %d%%", percent));
}

void UpdateLayer::onSuccess() {
    finish(format("更新完成, 版本 V%s", Updater::storedVersion()));
}

void UpdateLayer::onError(Updater::Error error) {
    // Having nothing newer arrives as an error too, but is reported as being up to date; the other
    // errors send the player to the update site.
    finish(error == Updater::Error::NoNewVersion
               ? format("目前是最新版本 V%s", Updater::storedVersion())
               : format("此版本并非最新，可以前往%s下载更新版本，体验更多新奇玩法！",
                        settings().texts.updateSite));
}

void UpdateLayer::finish(const std::string& status) {
    progressLabel_->setText(status);
    scheduleOnce("updataOver", 0.1f, [this] { updataOver(); });
}

void UpdateLayer::updataOver() {
    // Reached only through the updater's callbacks, so updater_ is set here.
    log::debug("Test-Test-------%s", updater_->storagePath());
}

}  // namespace jinhua
