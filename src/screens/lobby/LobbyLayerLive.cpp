// What keeps the lobby current: the lists of players, their photos, the own photo and the online count.

#include "net/WebApi.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "screens/lobby/FaceGrid.h"
#include "screens/lobby/LobbyLayer.h"

namespace jinhua {

using namespace engine;
using namespace lobby;

namespace {

constexpr int TAG_COUNT = 1;

constexpr float kOnlineRefreshSeconds = 60;
constexpr float kRecentRefreshSeconds = 120;
// The timer with this period also drives the glint on the join buttons.
constexpr float kSecondsPerPhoto = 1.5f;

/// The lists are only of use with a folder for the photos.
void reqPlayerList(MessageCode list) {
    if (controlCenter().writableOK) controlCenter().send({list}, false);
}

void reqGetOnLineID() {
    reqPlayerList(MSG_GET_ON_LINE_ID);
}

void reqGetOutLineID() {
    reqPlayerList(MSG_GET_OUT_LINE_ID);
}

void reqGetFriendID() {
    reqPlayerList(MSG_GET_FRIEND_ID);
}

void reqAllOnlineNum() {
    controlCenter().send({MSG_ALL_ONLINE_NUM}, false);
}

/// Tells the game server that the own photo has passed review.
void reqUploadSelfPhotoID() {
    if (!controlCenter().isUpLoadPhoto()) controlCenter().send({MSG_UPLOAD_SELF_PHOTO_ID}, true);
}

// An empty text means there is nothing to report; `showOwnPhoto` relies on that to leave the photo
// undarkened.
const char* photoStatusText(int status) {
    if (status == PHOTO_SHENHE) return "审核中";
    return status == PHOTO_WEITONGGUO ? "未通过" : "";
}

}  // namespace

// Handlers are registered before `networkCheck` schedules the first requests, so no reply finds
// them missing. The lists come in a chain: the friends' reply asks for the online and the recent
// players, and each of those replies rebuilds its part of the grid.
void LobbyLayer::startLiveData() {
    observe(MSG_GET_FRIEND_ID, [](const Value&) {
        reqGetOnLineID();
        reqGetOutLineID();
    });
    observe(MSG_GET_ON_LINE_ID, [this](const Value&) {
        faces_->rebuildIds(FaceGrid::FACES_ONLINE);
        faces_->orbitUserHeadImage();
    });
    observe(MSG_GET_OUT_LINE_ID, [this](const Value&) { faces_->rebuildIds(FaceGrid::FACES_RECENT); });
    observe(MSG_ON_LINE_ROLE_INFO, &LobbyLayer::respOnLineRoleInfo);
    observe(MSG_ALL_ONLINE_NUM,
            [this](const Value& reply) { upDataOnlineCount(reply["allOnlineNum"].asInt64()); });
    observe(NOTIFY_SMALL_PHOTO, &LobbyLayer::respSmallPhoto);

    schedule("run", 1.0f / 30, [this](float seconds) { run(seconds); });
    schedule("reqPhoto", kSecondsPerPhoto, [this](float) {
        reqPhoto();
        teXiaoOnButton();
    });
    networkCheck();
}

// The timers go on counting under an open profile, so a refresh that fell due meanwhile is made at
// the first tick after it closes. They restart from 0 instead of subtracting the period: 200
// seconds under a panel lead to one online request, not three.
void LobbyLayer::run(float seconds) {
    timer60_ += seconds;
    timer120_ += seconds;
    if (profilePanelOpen) return;

    if (timer60_ >= kOnlineRefreshSeconds) {
        timer60_ = 0;
        reqGetOnLineID();
        MessageCount();
        TaskCount();
        // A proposal that is still unanswered has lapsed.
        if (BaseUtil::getMarryType() == BaseUtil::MARRY_PROPOSED)
            BaseUtil::setMarryType(BaseUtil::MARRY_REFUSED);
    }
    if (timer120_ > kRecentRefreshSeconds) {
        timer120_ = 0;
        reqGetOutLineID();
    }
}

/// Photos are downloaded by default only over Wi-Fi; without it, the first lobby says so.
void LobbyLayer::networkCheck() {
    ControlCenter& model = controlCenter();
    // `exchange` returns the old flag and sets it in one step. As the flag is in the model, later
    // lobbies skip the default and keep whatever was chosen since.
    const bool firstTime = !std::exchange(model.picOptionApplied, true);
    if (firstTime) model.picDownload = BaseUtil::isWifi();

    if (firstTime && !model.picDownload) {
        constexpr float kNoticeX = 530;  // between the free-coins button and the rooms
        Label* const notice = addLabel(this, "为节省流量,已关闭图片下载,可在\"设置\"中打开", bold(20),
                                       {kNoticeX, -24}, TAG_WIFI_NOTICE, anchor::kBottom);
        notice->setMaxWidth(392);
        // The notice starts below the screen's edge, rises for 1 second and stays for 5.
        // `showOnLineNum` then puts the count in its place; the requests further down are not
        // scheduled on this path.
        notice->runAction(act::sequence(
            {act::moveTo(1, {kNoticeX, 12}), act::delay(5), act::call([this] { showOnLineNum(); })}));
        return;
    }

    // The plate must exist before the count is requested, because the reply writes straight into
    // its label.
    showOnLineNum();
    scheduleOnce("reqAllOnlineNum", 2.0f, reqAllOnlineNum);
    if (model.picDownload && model.writableOK) {
        scheduleOnce("reqPhotoStatus", 1.0f, [this] { reqPhotoStatus(controlCenter().qjwyid); });
        scheduleOnce("reqGetFriendID", 1.0f, reqGetFriendID);
    }
}

void LobbyLayer::showOnLineNum() {
    removeChild(TAG_WIFI_NOTICE);
    Sprite* const plate = addSprite(this, "zaixianrenshumianban.png", {480, 20}, TAG_ONLINE_COUNT);
    // The label starts 30 right of the middle and may be half the plate less 40 wide, so it ends
    // 10 before the right edge.
    addLabel(plate, "0", bold(20), plate->centre() + Vec2(30, -2), TAG_COUNT, anchor::kLeft)
        ->setMaxWidth(plate->width() / 2 - 40);
    upDataOnlineCount(0);
}

void LobbyLayer::upDataOnlineCount(int64_t players) {
    // The figure shown is not the number in the reply: 500 players give (500 + 1000) * 2 = 3000,
    // plus a random number from 1 to 100. Even 0 players show a little over 2000.
    const int64_t shown = (players + 1000) * 2 + BaseUtil::randNum2(1, 100);
    setText(childAs<Label>(TAG_ONLINE_COUNT, TAG_COUNT), std::to_string(shown));
}

// ---- Photos

/// Asks for one photo at most, so that they trickle in.
void LobbyLayer::reqPhoto() {
    ControlCenter& model = controlCenter();
    for (const Ref<RoleInfo>& role : model.roleInfos) {
        if (!role->getNeedReqPhoto()) continue;
        role->setNeedReqPhoto(false);
        if (!model.isPhotoExist(role->getQjwyid(), false)) return model.reqPhoto(role->getQjwyid(), false);
    }
}

void LobbyLayer::reqPhotoStatus(int64_t id) {
    http::Request request = webApi::get(webApi::url("avatarstatus&v=" + std::to_string(id)));
    request.tag = "reqPhotoStatus";
    request.target = this;
    request.callback = [this](const http::Response& response) {
        // The answer may come after the player has left; it is then dropped, as the lobby's labels
        // are no longer on show.
        if (isInScene()) respPhotoStatus(response);
    };
    http::send(std::move(request));
}

// A valid answer is a single digit: "2" becomes 2. Longer bodies and digits outside the range are
// ignored and leave the old status. The status is stored before `showOwnPhoto`, which reads it. If
// the photo is not in the cache it is requested, and `respSmallPhoto` shows it on arrival.
void LobbyLayer::respPhotoStatus(const http::Response& response) {
    if (!response.succeeded) return log::debug("error buffer: %s", response.error);
    if (response.body.size() != 1) return;
    const int status = response.body.front() - '0';
    if (status < PHOTO_SHENHE || status > PHOTO_WEISHANGCHUAN) return;

    ControlCenter& model = controlCenter();
    model.photoStatus = status;
    if (status == PHOTO_WEISHANGCHUAN) return log::debug("没上传过");
    if (status == PHOTO_TONGGUO) reqUploadSelfPhotoID();
    if (!showOwnPhoto()) model.reqPhoto(model.qjwyid, false);
}

void LobbyLayer::respSmallPhoto(const Value& photoTag) {
    const ControlCenter& model = controlCenter();
    // Tags of small photos are "s_" and the player's id, such as "s_1234".
    const auto isPhotoOf = [&](int64_t id) { return photoTag.asString() == "s_" + std::to_string(id); };
    for (const Ref<RoleInfo>& role : model.roleInfos) {
        if (isPhotoOf(role->getQjwyid())) faces_->addPlayer(*role);
    }
    if (!isPhotoOf(model.qjwyid) || model.photoStatus == PHOTO_WEISHANGCHUAN) return;
    // `showOwnPhoto` must stay on the left: it does the showing, and behind the status check it
    // would be skipped for a photo still under review.
    if (showOwnPhoto() && model.photoStatus == PHOTO_TONGGUO) removeChild(TAG_ADD_PHOTO_BUTTON);
}

// Takes the button away at once, whereas `respSmallPhoto` waits until the photo has passed review.
void LobbyLayer::showUploadedPhoto() {
    showOwnPhoto();
    removeChild(TAG_ADD_PHOTO_BUTTON);
}

/// With the state of its review; false when the photo is not in the cache.
bool LobbyLayer::showOwnPhoto() {
    if (!showPhoto(ownPhoto_, controlCenter().qjwyid)) return false;
    const std::string status = photoStatusText(controlCenter().photoStatus);
    setText(ownPhoto_->childAs<Label>(TAG_PHOTO_STATUS), status);
    // The white words need a darker photo behind them.
    ownPhoto_->setColor(status.empty() ? kWhite : Color{130, 130, 130});
    faces_->showOwnPhoto();
    return true;
}

}  // namespace jinhua
