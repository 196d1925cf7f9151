/*
 * Tests the update of the game at launch and from the lobby's panel. The server or a fake web
 * server offers a version and a package, and the tests follow the status texts, the unpacked file
 * and the log. Whatever becomes of an update at launch, the login has to go on to the lobby.
 */
#include "engine/services/Files.h"
#include "screens/lobby/LobbyLayer.h"
#include "screens/start/UpdateLayer.h"
#include "server/Lounge.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/LogCapture.h"
#include "support/basics/Zip.h"
#include "support/game/Game.h"

namespace jinhua::test {
namespace {

class Updates : public Game {
protected:
    void offer(const std::string& package) {
        server().withLounge([&](server::Lounge& lounge) {
            lounge.updates.offer({"1.2.0", "新增比赛场", package});
        });
    }
    void expectStatusThenLobby(const std::string& status) {
        // The status shows only for a while, so it is waited for before the lobby. On failure, the
        // message of shows() is added to the output.
        EXPECT_TRUE(waitUntil([&] { return label(status); }, 3)) << shows(status).message();
        EXPECT_NE(waitFor<LobbyLayer>(), nullptr);
    }

    // A minimal package: one entry at the path where the game looks for the file to install.
    const std::string kPackage = support::zipOf({{"version/com.pelix.lumo.apk"}});
};

TEST_F(Updates, ANewerVersionIsDownloadedOnceAndOfferedForInstallAtEachLaunch) {
    const support::LogCapture log;
    offer(kPackage);
    launch();
    ASSERT_TRUE(waitUntil([this] { return label("更新完成, 版本 V1.2.0"); }, 3));
    EXPECT_TRUE(shows("新增比赛场"));
    screenshot("start-up-updated");
    const std::string package = controlCenter().getWritablePath() + "version/com.pelix.lumo.apk";
    EXPECT_TRUE(engine::files::exists(package));
    ASSERT_NE(waitFor<LobbyLayer>(), nullptr);  // the desktop cancels every install
    EXPECT_EQ(log.count(package), 1);

    // Same version but unusable content: fetching it again would fail at unpacking. The second
    // mention of the package in the log therefore comes from the file already on the device.
    offer("not fetched again");
    forgetSent();
    launchToLobby();
    EXPECT_EQ(log.count(package), 2);
    // Offering the install must not start the login chain twice.
    EXPECT_EQ(sent(MSG_IP_AND_PORT).size(), 1u);
}

TEST_F(Updates, ABrokenPackageOrAnUnusableFolderDoesNotStopTheLogin) {
    offer("not a zip");
    launch();
    expectStatusThenLobby("对不起，无法解压！");

    dataDir = folder_.path("blocked/");
    // A plain file takes the name that the game needs for its folder, so the folder cannot be
    // made.
    folder_.write("blocked/com.pelix.lumo", "a file in the folder's place");
    launch();
    expectStatusThenLobby("SD卡不可读，可前往官方网站下载更新版本！");
}

TEST_F(Updates, TheUpdatePanelReportsEachOutcome) {
    enterLobby();
    // Created only after the lobby is reached, so the launch itself does not depend on its
    // answers.
    support::FakeHttp web;
    find<LobbyLayer>()->updateVersion();
    const auto update = [this](const char* status) {
        // The button is given in the panel's own coordinates and converted, so the test holds
        // wherever the panel stands.
        tap(find<UpdateLayer>()->toWorld().apply({200, 40}));
        wait(0.2f);
        EXPECT_TRUE(shows(status));
    };
    web.alwaysFail("");
    update("此版本并非最新，可以前往官方网站下载更新版本");
    screenshot("update-panel");
    web.always("/update/version", "2.0");
    web.always("/update/com.tov.lumo.zip", kPackage);
    update("更新完成, 版本 V2.0");
    // The download before has raised the known version to 2.0, so the same offer is no longer
    // newer.
    update("目前是最新版本 V2.0");
}

}  // namespace
}  // namespace jinhua::test
