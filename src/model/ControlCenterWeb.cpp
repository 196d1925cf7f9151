/*
 * Fetches board lines and player photos over HTTP, reports the login, and keeps the photos in a
 * folder of the game. `fetch` routes a response back to a member function. For photos the
 * request's tag is the one link between the bytes that arrive and the player: it becomes both the
 * file name and the content of the notification. The path methods build names with the same
 * `photoTag`, which is how `isPhotoExist` finds what `savePhoto` stored.
 */
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/services/Files.h"
#include "model/ControlCenter.h"
#include "model/PictureCache.h"
#include "net/WebApi.h"
#include "net/WebText.h"
#include "toolkit/BaseUtil.h"
#include "toolkit/Notify.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;

namespace {

// The closing slash is needed, since folder names are appended to it directly.
const std::string kGameFolder = std::string("com.") + kProductCode + ".lumo/";
constexpr const char* kSmallPhotoPrefix = "s_";
constexpr const char* kTempPhotoName = "tempPhoto";
/// With so many lines waiting, the board asks for no more.
constexpr size_t kFullBoard = 30;

/// A photo's file name without the extension.
std::string photoTag(const std::string& name, bool big) {
    // Player 42 has the tag "42" for the big photo and "s_42" for the small one. `isBigPhotoTag`
    // reads the size back from that prefix, so both must change together.
    return big ? name : kSmallPhotoPrefix + name;
}

bool isBigPhotoTag(const std::string& tag) {
    return !tag.starts_with(kSmallPhotoPrefix);
}

http::Request photoRequest(const char* action, int64_t id, bool big) {
    http::Request request =
        webApi::get(webApi::photoUrl(format("%s&v=%lld%s", action, id, big ? "" : "&t=s")));
    request.tag = photoTag(std::to_string(id), big);
    return request;
}

// Needs a status that is not empty, because it reads the first character; `respPassPhoto` calls it
// for a body of exactly one byte. The character '2' becomes 2, which is `PHOTO_WEITONGGUO`.
void logReviewStatus(const std::string& status) {
    switch (status.front() - '0') {
        case PHOTO_SHENHE: log::debug("该玩家图片审核中"); break;
        case PHOTO_WEITONGGUO: log::debug("该玩家图片未通过"); break;
        case PHOTO_WEISHANGCHUAN: log::debug("该玩家没上传过图片"); break;
        default: log::debug("图片状态出错,状态---%s", status); break;
    }
}

}  // namespace

// Replaces a callback that the request may already have, then moves the whole request into
// `http::send`.
void ControlCenter::fetch(http::Request request, void (ControlCenter::*handler)(const http::Response&)) {
    // No target is needed: `GlobalClient` abandons all transfers when it destroys the model.
    request.callback = [this, handler](const http::Response& response) { (this->*handler)(response); };
    http::send(std::move(request));
}

// The web API

void ControlCenter::reqHttpLaba() {
    // The limit is tested before asking, not when lines arrive: with 29 lines waiting, an answer
    // of several lines still takes the board past 30.
    if (receiveBoardInfos.size() >= kFullBoard) return;
    fetch(webApi::signedPost("index"), &ControlCenter::respHttpLaba);
}

void ControlCenter::respHttpLaba(const http::Response& response) {
    if (!response.succeeded) {
        log::debug("response failed");
        log::debug("error buffer: %s", response.error);
        return;
    }
    for (WebBoardLine& line : readWebBoard(response.body))
        addReceiveBoardInfo(line.kind, std::move(line.text), false);
}

// Sends without `fetch` and sets no callback, as nothing here uses the answer.
void ControlCenter::reqHttpLogin() const {
    const std::string device = BaseUtil::enCBCIMSI();
    const std::string user = BaseUtil::enCBC(std::to_string(qjwyid));
    http::send(
        webApi::post(webApi::url("imeilog"), http::formBody({{"imei", device},
                                                             {"qjwyid", user},
                                                             {"p", settings().webApi.clientWord},
                                                             {"qudaohao", std::to_string(kChannelNumber)}})));
}

// Photo downloads

void ControlCenter::reqPhoto(int64_t id, bool big) {
    if (mayDownloadPhotos()) fetch(photoRequest("avatar", id, big), &ControlCenter::respPhoto);
}

void ControlCenter::reqPassPhoto(int64_t id, bool big) {
    if (mayDownloadPhotos()) fetch(photoRequest("getavatar", id, big), &ControlCenter::respPassPhoto);
}

void ControlCenter::respPhoto(const http::Response& response) {
    // Asked again on arrival, because the permission may have changed while the transfer was
    // running.
    if (mayDownloadPhotos() && response.succeeded) savePhoto(response.tag, response.body, false);
}

// The length of the body tells what came: nothing, a single status digit, or the picture itself.
void ControlCenter::respPassPhoto(const http::Response& response) {
    if (!mayDownloadPhotos() || !response.succeeded) return;

    if (response.body.empty()) {
        log::debug("图片长度出错");
    } else if (response.body.size() == 1) {
        logReviewStatus(response.body);
    } else {
        savePhoto(response.tag, response.body, true);
    }
}

// The lambda copies `tag` and `reviewed`, so it does not depend on the response living on. A big
// reviewed photo posts `NOTIFY_PHOTO` and then `NOTIFY_PASS_PHOTO`; a small one posts just
// `NOTIFY_SMALL_PHOTO`, reviewed or not.
void ControlCenter::savePhoto(const std::string& tag, std::string bytes, bool reviewed) const {
    savePicture(photoFile(tag), std::move(bytes), nullptr, [tag, reviewed] {
        const bool big = isBigPhotoTag(tag);
        postNotification(big ? NOTIFY_PHOTO : NOTIFY_SMALL_PHOTO, tag);
        if (big && reviewed) postNotification(NOTIFY_PASS_PHOTO, tag);
    });
}

// The photo cache

std::string ControlCenter::getWritablePath() const {
    return files::writablePath() + kGameFolder;
}

std::string ControlCenter::getHeadImagePath() const {
    return getWritablePath() + "photo/";
}

std::string ControlCenter::photoFile(const std::string& tag) const {
    return getHeadImagePath() + tag + ".jpg";
}

std::string ControlCenter::getPhotoPath(int64_t id, bool big) const {
    return photoFile(photoTag(std::to_string(id), big));
}

bool ControlCenter::isPhotoExist(int64_t id, bool big) const {
    return files::exists(getPhotoPath(id, big));
}

// Shares the folder with the players' photos without a clash, since their names are built from
// numbers.
std::string ControlCenter::getTempPhotoPath(bool big) const {
    return photoFile(photoTag(kTempPhotoName, big));
}

bool ControlCenter::isTempPhotoExist(bool big) const {
    return files::exists(getTempPhotoPath(big));
}

std::string ControlCenter::getCarouselImagePath(int number) const {
    return format("%scarousel_%d.png", getHeadImagePath(), number);
}

bool ControlCenter::isCarouselImageExist(int number) const {
    return files::exists(getCarouselImagePath(number));
}

// Carousel images and the temporary photo lie in the same folder and go too. The empty folder is
// made again so that later files have a place, but only if the removal succeeded.
void ControlCenter::clearAllPhoto() const {
    const std::string folder = getWritablePath() + "photo";
    if (files::removeTree(folder)) files::createFolders(folder);
}

}  // namespace jinhua
