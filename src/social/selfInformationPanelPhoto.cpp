// The own profile panel: the photo, and the upload of a new one. The upload goes on when the page is left or
// the panel closed.

#include "engine/graphics/Image.h"
#include "screens/common/Hosts.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"
#include "social/AvatarUpload.h"
#include "social/selfInformationPanel.h"

namespace jinhua {

using namespace engine;

namespace {

// On the photo. The plate keeps the red status legible on any picture.
enum PhotoTag { TAG_STATUS_PLATE = 0, TAG_PHOTO_STATUS = 1 };

constexpr const char* kUnderReview = "审核中";

}  // namespace

void selfInformationPanel::initPhoto() {
    auto* const photo = widget<Sprite>(TAG_PHOTO);
    if (!photo) return;
    // The plate stays hidden until showPhotoStatus has something to say.
    addSprite(photo, "touxiang_zhuangtai_kuang.png", photo->centre(), TAG_STATUS_PLATE)->setVisible(false);
    addLabel(photo, "", regular(30, {255, 0, 0}), photo->centre(), TAG_PHOTO_STATUS);

    // A player without an uploaded photo is only invited to add one, and no request is made. If
    // there should be a photo but it can't be shown, it is requested, and NOTIFY_PHOTO later draws
    // it.
    ControlCenter& model = controlCenter();
    if (model.photoStatus == PHOTO_WEISHANGCHUAN) return showPhotoStatus("点击上传头像吧");
    if (!showOwnPhoto()) return model.reqPhoto(model.qjwyid, true);
    if (model.photoStatus == PHOTO_SHENHE) showPhotoStatus(kUnderReview);
    if (model.photoStatus == PHOTO_WEITONGGUO) showPhotoStatus("未通过");
}

bool selfInformationPanel::setSelfHeadImage(const std::string& file) {
    return showPictureFile(widget<Sprite>(TAG_PHOTO), file);
}

// The result matters to the callers: on false, initPhoto requests the photo and rollBackPhoto
// falls back to the default picture.
bool selfInformationPanel::showOwnPhoto() {
    return setSelfHeadImage(controlCenter().getPhotoPath(controlCenter().qjwyid, true));
}

void selfInformationPanel::showPhotoStatus(const std::string& status) {
    const Sprite* const photo = widget<Sprite>(TAG_PHOTO);
    if (!photo) return;
    engine::setVisible(photo->child(TAG_STATUS_PLATE), true);
    setText(photo->childAs<Label>(TAG_PHOTO_STATUS), status);
}

void selfInformationPanel::showTipAndInfo(const std::string& tip, const std::string& info) {
    hosts::lobbyToast(tip);
    showPhotoStatus(info);
}

// The flag is set before the one-second wait, so that neither a tap on the photo nor a photo
// notification can interfere before the upload starts.
void selfInformationPanel::saveImageInfoByAndroid() {
    uploading_ = true;
    scheduleOnce("selectImage", 1.0f, [this] { selectImageCallBack(); });
}

void selfInformationPanel::selectImageCallBack() {
    std::optional<http::Request> upload = avatarUpload::request();
    if (!upload) {
        // Nothing has been sent at this point, so the roll-back is also what ends the uploading
        // state.
        rollBackPhoto();
        return showTipAndInfo("图片选择失败", "请重新选择");
    }
    const std::string picked = controlCenter().getTempPhotoPath(true);
    // Must precede the drawing: a picture remembered from an earlier pick under the same path
    // could otherwise appear instead of the new one.
    forgetPicture(picked);
    setSelfHeadImage(picked);
    showTipAndInfo("上传中", "上传中");

    upload->target = this;
    // The owner is captured when the request is sent and compared with the current player when the
    // answer arrives.
    upload->callback = [this, owner = controlCenter().qjwyid](const http::Response& response) {
        // Whoever has logged in since must not be given this photo.
        if (owner == controlCenter().qjwyid) uploadPhotoCb(response);
    };
    http::send(std::move(*upload));
}

// The answer is a single character. "1" means accepted; "0", an empty or longer body, or a failed
// transfer brings the former photo back.
void selfInformationPanel::uploadPhotoCb(const http::Response& response) {
    uploading_ = false;
    if (!response.succeeded || response.body.size() != 1 || response.body == "0") {
        rollBackPhoto();
        showTipAndInfo("上传失败", "请重新上传");
    } else if (response.body == "1") {
        // The picked photo has to be kept first, because showOwnPhoto reads the player's own photo
        // path and not the temporary one.
        avatarUpload::keepPicked();
        showOwnPhoto();
        if (LobbyLayer* const host = hosts::runningLobby()) host->showUploadedPhoto();
        showTipAndInfo("上传成功", kUnderReview);
    }
}

// Clears the flag itself, since it also runs when no request was made. Without a stored photo to
// return to, the default picture is shown.
void selfInformationPanel::rollBackPhoto() {
    uploading_ = false;
    avatarUpload::discardPicked();
    if (!showOwnPhoto()) setPicture(widget<Sprite>(TAG_PHOTO), "moren_nan300.jpg");
}

}  // namespace jinhua
