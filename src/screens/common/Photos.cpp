/*
 * Puts cached player photos on sprites and falls back to bundled pictures when a photo cannot be
 * shown.
 */
#include "screens/common/Photos.h"

#include "engine/services/Files.h"
#include "model/ControlCenter.h"
#include "model/GlobalClient.h"

namespace jinhua {

using namespace engine;

const char* defaultAvatar(int sex) {
    return sex == SEX_MALE ? "other/003.jpg" : "other/002.jpg";
}

bool showPhoto(Sprite* sprite, int64_t playerId, PhotoSize size) {
    return showPictureFile(sprite, controlCenter().getPhotoPath(playerId, size == PhotoSize::Big));
}

bool showPictureFile(Sprite* sprite, const std::string& path) {
    // The order matters: a null sprite or a missing file ends the test before any texture is
    // tried.
    return sprite && files::exists(path) && sprite->trySetTexture(path);
}

Ref<Sprite> makeAvatar(int64_t playerId, int sex) {
    Ref<Sprite> avatar = Sprite::create(defaultAvatar(sex));
    showPhoto(avatar, playerId);
    return avatar;
}

Ref<Sprite> makeListPhoto(int64_t playerId) {
    Ref<Sprite> photo = Sprite::create("other/ingame_haoyou_touxiang.png");
    // The picture from creation never stays: either the photo or this one replaces it.
    if (!showPhoto(photo, playerId)) photo->setTexture("other/moren_nan.jpg");
    return photo;
}

}  // namespace jinhua
