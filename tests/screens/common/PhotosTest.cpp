#include "screens/common/Photos.h"

#include "engine/core/Notifications.h"
#include "engine/services/Files.h"
#include "engine/services/TinyServer.h"
#include "screens/lobby/LobbyFixture.h"
#include "support/basics/Jpeg.h"
#include "toolkit/Notify.h"
#include "toolkit/Settings.h"

namespace jinhua::test {
namespace {

using namespace engine;

using Photos = LobbyFixture;

// A real photo server sends an avatar whose header is sound and whose pixels are garbage. The screens show
// a photo once it is announced as saved; this one never is, and the default silhouette stays.
TEST_F(Photos, AnAvatarDamagedInsideNeverTakesThePlaceOfTheSilhouette) {
    constexpr int64_t kPlayer = 77;
    enterLobby();
    const std::string damaged = support::damagedJpeg(support::jpegOf(Image(100, 100, 0xFF336699)));
    const support::TinyServer photos(
        {{"/api/index.php?r=site/avatar&v=77&t=s", support::TinyServer::ok(damaged)}});
    settings().servers.photoPort = photos.port();
    controlCenter().picDownload = true;

    Ref<Sprite> avatar = makeAvatar(kPlayer, SEX_MALE);
    avatar->setPosition({480, 320});
    layer().add(avatar, 1000, kNoTag);
    const Color silhouette = render().at(480, 320);
    Observers observers;
    observers.add(NOTIFY_SMALL_PHOTO, [&](const Value&) { showPhoto(avatar, kPlayer); });
    controlCenter().reqPhoto(kPlayer, false);
    settle();
    settings().servers.photoPort = serverOptions.ports.photo;

    EXPECT_FALSE(controlCenter().isPhotoExist(kPlayer, false));
    EXPECT_EQ(avatar->picture(), defaultAvatar(SEX_MALE));
    EXPECT_EQ(render().at(480, 320), silhouette);
}

}  // namespace
}  // namespace jinhua::test
