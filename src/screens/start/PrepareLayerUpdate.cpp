// The start-up screen's version check and self-update. Whatever goes wrong here, the login follows.

#include "engine/services/UserDefault.h"
#include "net/WebApi.h"
#include "platform/JavaBridge.h"
#include "screens/common/Screen.h"
#include "screens/start/PrepareLayer.h"
#include "toolkit/BaseInit.h"
#include "toolkit/CCUtil.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;

namespace {

// Passed as the body limit of the version request, whose whole body is compared with the installed
// version name.
constexpr size_t kLongestVersionName = 32;
constexpr size_t kLongestVersionDetail = 4096;
// The player is kept waiting meanwhile, so a server that does not answer is soon given up.
constexpr float kVersionPatienceSeconds = 5;
// Nor does a slow package keep the player from the game: the next launch tries again.
constexpr int kPackagePatienceSeconds = 60;

std::string updateUrl(const std::string& file) {
    return format("%s/androidAppVersion/%s/%s", settings().servers.updateUrl, kProductCode, file);
}

// The path joins straight onto the writable folder, so that folder has to end in a slash. The
// version/ directory is one that checkVersion() creates.
void installPackage() {
    jnistartAPP(format("%sversion/com.%s.lumo.apk", controlCenter().getWritablePath(), kProductCode));
}

std::string upToDate(const std::string& version) {
    return format("目前是最新版本 V%s", version);
}

}  // namespace

// Only a result of 1 starts the check; with other values nothing is scheduled here. The two timers
// carry different names, so each can be scheduled and cancelled separately.
void PrepareLayer::resp3RDLogin(const Value& launch) {
    if (launch["result"].asInt() != 1) return;
    scheduleOnce("checkVersion", 0.1f, [this] { checkVersion(); });
    scheduleOnce("initBaseMusic", 0.1f, BaseInit);
}

void PrepareLayer::checkVersion() {
    const std::string folder = controlCenter().getWritablePath();
    // Only the main folder's result is kept. respVersion() reads writableOK later and skips the
    // download when it is false, so this has to run before reqVersion().
    if (CCUtil::createDir(folder) == CCUtil::DIR_FAILED) controlCenter().writableOK = false;
    CCUtil::createDir(folder + "version/");
    CCUtil::createDir(folder + "photo/");
    reqVersion();
}

void PrepareLayer::reqVersion() {
    // The timer and the reply race to call respVersion(). The timer passes a default response in
    // place of the server's, after 5 seconds.
    scheduleOnce("versionOverdue", kVersionPatienceSeconds, [this] { respVersion({}); });
    http::send({.url = updateUrl("version"),
                .connectTimeoutSeconds = webApi::kConnectTimeoutSeconds,
                .maxBodyBytes = kLongestVersionName,
                .target = this,
                .callback = [this](const http::Response& response) {
                    // A reply that comes after the timer has fired finds it no longer scheduled
                    // and is dropped. Without this test a late reply could start an update while
                    // the login is already under way.
                    if (isScheduled("versionOverdue")) respVersion(response);
                }});
}

void PrepareLayer::respVersion(const http::Response& response) {
    // Cancelled before anything else, so a reply in time is not followed by a second call from the
    // timer.
    unschedule("versionOverdue");
    const std::string& site = settings().texts.updateSite;
    const std::string installed = jniGetAndroidVersionName();

    // The order of the cases matters: the body means something only after a successful request,
    // and the folder matters only when there is something to download. The comparison is for plain
    // equality, so with 1.2 installed both 1.3 and 1.1 on the server lead to an update, and so
    // would a trailing line break in the file.
    if (!response.succeeded) {
        endVersionCheck(format("版本无法检测，可前往%s查看最新版本！", site), 2.0f);
    } else if (response.body == installed) {
        endVersionCheck(upToDate(installed), 1.0f);
    } else if (!controlCenter().writableOK) {
        endVersionCheck(format("SD卡不可读，可前往%s下载更新版本！", site), 2.0f);
    } else {
        // Fetches the text shown during the download. It runs beside the update, and its failure
        // only puts a fixed sentence in the label.
        reqVersionContent();
        startUpdate();
    }
}

void PrepareLayer::reqVersionContent() {
    http::send({.url = updateUrl("versionDetail"),
                .connectTimeoutSeconds = webApi::kConnectTimeoutSeconds,
                .maxBodyBytes = kLongestVersionDetail,
                .target = this,
                .callback = [this](const http::Response& response) { respVersionContent(response); }});
}

void PrepareLayer::respVersionContent(const http::Response& response) {
    tipLabel_->setText(response.succeeded ? response.body : "更新后会有更多刺激的玩法及丰厚奖励!");
}

void PrepareLayer::startUpdate() {
    // Built once and kept by the layer, since its callbacks hold this; a later check reuses it and
    // just calls update() again.
    if (!assetsManager_) {
        assetsManager_ = std::make_unique<Updater>(Updater::Options{
            .packageUrl = updateUrl(format("com.%s.lumo.zip", kProductCode)),
            .versionUrl = updateUrl("version"),
            .storagePath = controlCenter().getWritablePath(),
            .connectTimeoutSeconds = 3,
            .onProgress = [this](int percent) { onProgress(percent); },
            .onSuccess = [this] { onSuccess(); },
            .onError = [this](Updater::Error error) { onError(error); },
            .transferTimeLimitSeconds = kPackagePatienceSeconds,
        });
    }
    assetsManager_->update();
}

void PrepareLayer::onProgress(int percent) {
    statusLabel_->setText(format("版本更新 %d%%", percent));
    // Dividing by 100.0f keeps the fraction: 45 gives 0.45, where an integer division would leave
    // the bar at 0 until 100.
    setJinDuTiao(percent / 100.0f);
}

void PrepareLayer::onSuccess() {
    statusLabel_->setText(format("更新完成, 版本 V%s", Updater::storedVersion()));
    // The second's delay leaves the finished text on screen before the installer or the login
    // takes over.
    scheduleOnce("updataOver", 1.0f, [this] { updataOver(); });
}

void PrepareLayer::updataOver() {
    // An install either leaves the game or comes back as NOTIFY_INSTALL_CANCEL.
    Updater::storedVersion() == Updater::kVersionBeforeAnyDownload ? reqIPAndPort() : installPackage();
}

void PrepareLayer::onError(Updater::Error error) {
    const std::string downloaded = Updater::storedVersion();
    std::string status = "对不起，未知错误！";
    switch (error) {
        case Updater::Error::CreateFile: status = "对不起，sd卡无法创建目录！"; break;
        case Updater::Error::Network: status = "对不起，版本检查网络出错，无法获取最新版本信息！"; break;
        case Updater::Error::NoNewVersion:
            // Nothing newer to fetch has two meanings. If no package was ever downloaded, or the
            // downloaded version is the installed one, the game is current. Otherwise, say 1.3
            // downloaded and 1.2 running, the package still waits to be installed.
            if (downloaded == Updater::kVersionBeforeAnyDownload ||
                downloaded == jniGetAndroidVersionName()) {
                status = upToDate(downloaded);
            } else {
                // Keeps the text already shown, because endVersionCheck() below sets the label
                // again in every case.
                status = statusLabel_->text();
                installPackage();  // downloaded earlier, and not installed yet
            }
            break;
        case Updater::Error::Uncompress:
            // A package that could not be unpacked must not stay recorded as downloaded; the flush
            // saves that at once.
            userDefault::setString(Updater::kDownloadedVersionKey, "");
            userDefault::flush();
            status = "对不起，无法解压！";
            break;
    }
    endVersionCheck(status, 1.0f);
}

void PrepareLayer::respInstallCancel(const Value&) {
    scheduleLogin(0.5f);
}

// The common end of the check when no new package was fetched: it shows the reason, fills the bar
// and schedules the login, so a failed check still leads on.
void PrepareLayer::endVersionCheck(const std::string& status, float secondsUntilLogin) {
    statusLabel_->setText(status);
    setJinDuTiao(1);
    scheduleLogin(secondsUntilLogin);
}

}  // namespace jinhua
