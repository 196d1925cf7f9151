#include "social/AvatarUpload.h"

#include "engine/core/Format.h"
#include "engine/graphics/Image.h"
#include "engine/services/Files.h"
#include "model/GlobalClient.h"
#include "net/WebApi.h"

namespace jinhua::avatarUpload {

using namespace engine;

namespace {

constexpr const char* kBoundary = "----WebKitFormBoundaryYP3ExVP44UNhDyg4";

}  // namespace

std::optional<http::Request> request() {
    const std::optional<std::string> photo = files::read(controlCenter().getTempPhotoPath(true));
    if (!photo) return std::nullopt;

    const std::string head = format(
        "--%s\r\nContent-Disposition: form-data; name=\"uploadPhoto\"; filename=\"%lld.jpg\"\r\n"
        "Content-Type: image/jpg\r\n\r\n",
        kBoundary, controlCenter().qjwyid);
    http::Request form =
        webApi::post(webApi::photoUrl("upload"), head + *photo + format("\r\n--%s--\n", kBoundary));
    form.headers = {format("content-type:multipart/form-data; boundary=%s", kBoundary)};
    form.tag = "uploadPhoto";
    return form;
}

void keepPicked() {
    ControlCenter& model = controlCenter();
    for (const bool big : {true, false}) {
        const std::string own = model.getPhotoPath(model.qjwyid, big);
        files::remove(own);
        if (model.isTempPhotoExist(big)) files::rename(model.getTempPhotoPath(big), own);
        forgetPicture(own);
    }
    model.photoStatus = PHOTO_SHENHE;
}

void discardPicked() {
    for (const bool big : {true, false}) files::remove(controlCenter().getTempPhotoPath(big));
}

}  // namespace jinhua::avatarUpload
