/*
 * Checks what the model asks of the web and what it does with the replies: the notice board, the
 * login report and player photos. Except in the test with a real server, FakeHttp holds a request
 * until the test answers or fails it, so replies can come late. A photo that arrives is checked
 * beside the game, stored in the photo folder and then announced, and the observers note the
 * announcement in posted as its number and tag.
 */
#include "engine/core/Notifications.h"
#include "engine/graphics/Beside.h"
#include "engine/services/Cipher.h"
#include "engine/services/TinyServer.h"
#include "model/ModelFixture.h"
#include "net/MD5.h"
#include "support/basics/Jpeg.h"
#include "toolkit/Notify.h"
#include "toolkit/Settings.h"

namespace jinhua {
namespace {

using Lines = std::vector<std::string>;

class WebServices : public ModelFixture {
protected:
    WebServices() {
        engine::files::createFolders(model.getHeadImagePath());
        model.picDownload = true;
        for (const int name : {NOTIFY_PHOTO, NOTIFY_SMALL_PHOTO, NOTIFY_PASS_PHOTO}) {
            observers.add(name, [this, name](const engine::Value& tag) {
                posted.push_back(std::to_string(name) + " " + tag.asString());
            });
        }
    }

    /// And lets a picture that came be checked and stored.
    void answer(std::string_view urlPart, const std::string& body) {
        ASSERT_TRUE(http.answer(urlPart, body)) << urlPart;
        // The first run delivers the reply, finish waits for the check that it began, and the
        // second run brings the result back to the game.
        engine::runScheduler(0);
        engine::beside::finish();
        engine::runScheduler(0);
    }

    /// One grey pixel.
    const std::string picture = engine::cipher::fromHex(
                                    "89504e470d0a1a0a0000000d49484452000000010000000108000000003a7e9b55"
                                    "0000000a49444154789c636800000082008177cd72b60000000049454e44ae426082")
                                    .value();
    engine::Observers observers;
    Lines posted;
};

TEST_F(WebServices, TheBoardIsFetchedAtOnceAndEveryTwoMinutesUntilItIsFull) {
    // Making the model has sent this request already, with no call from the test.
    ASSERT_EQ(http.sent().size(), 1u);
    const auto request = http.sent().front();
    EXPECT_EQ(request.url, "http://127.0.0.1:8080/api/index.php?r=site/index");
    EXPECT_EQ(request.method, engine::http::Method::Post);
    EXPECT_EQ(request.body, "p=" + md5(settings().webApi.clientWord));
    EXPECT_EQ(request.connectTimeoutSeconds, 1000);

    answer("index", "00020005hello");
    // One line was there before the reply; the new one goes in front.
    ASSERT_EQ(model.receiveBoardInfos.size(), 2u);
    EXPECT_EQ(model.receiveBoardInfos[0].text, "hello");

    // 29 lines are one short of the 30 at which the model stops asking.
    model.receiveBoardInfos.resize(29);
    engine::runScheduler(119);
    EXPECT_EQ(http.sent().size(), 1u);
    engine::runScheduler(1);
    http.fail("index");
    engine::runScheduler(1);
    EXPECT_TRUE(log.contains("error buffer: no such server"));

    model.receiveBoardInfos.resize(30);
    engine::runScheduler(120);
    EXPECT_EQ(http.sent().size(), 2u);
}

TEST_F(WebServices, AReplyThatOutlivesTheModelIsDropped) {
    GlobalClient::destroyInstance();
    answer("index", "00020005hello");
    // controlCenter() makes a new model here, and its single line is the one it starts with, not
    // the hello of the late reply.
    EXPECT_EQ(controlCenter().receiveBoardInfos.size(), 1u);
}

TEST_F(WebServices, TheLoginReportEncodesItsValues) {
    java.answers["GetDeviceWYID"] = "a+b&c=";
    model.reqHttpLogin();
    EXPECT_EQ(http.sent("r=site/imeilog").at(0).body,
              "imei=cbc%28a%2Bb%26c%3D%29&qjwyid=cbc%285000000001%29&p=lumo&qudaohao=99999");
}

TEST_F(WebServices, PhotosAreCachedUnderTheWholeIdAndAnnounced) {
    // This is 2^32 + 1, which cut to 32 bits would become 1.
    constexpr int64_t kID = 4'294'967'297;
    model.reqPhoto(kID, false);
    answer("http://127.0.0.1:3099/api/index.php?r=site/avatar&v=4294967297&t=s", picture);
    EXPECT_EQ(engine::files::read(dir.path("com.pelix.lumo/photo/s_4294967297.jpg")), picture);
    EXPECT_TRUE(model.isPhotoExist(kID, false));
    EXPECT_FALSE(model.isPhotoExist(kID, true));

    model.reqPassPhoto(kID, true);
    model.reqPassPhoto(7, false);
    answer("r=site/getavatar&v=4294967297", picture);
    answer("r=site/getavatar&v=7&t=s", picture);
    EXPECT_TRUE(model.isPhotoExist(kID, true));
    // reqPassPhoto announces a large picture twice, as 1000 and 9000, and a small one once, as
    // 6000 with the s_ prefix.
    EXPECT_EQ(posted, (Lines{"6000 s_4294967297", "1000 4294967297", "9000 4294967297", "6000 s_7"}));
}

TEST_F(WebServices, OnlyAWholePictureReplacesACachedOne) {
    dir.write("com.pelix.lumo/photo/7.jpg", "the old one");
    for (const std::string& body :
         Lines{"", "3", "<html>busy</html>", picture.substr(0, picture.size() - 20)}) {
        model.reqPhoto(7, true);
        answer("site/avatar", body);
        model.reqPassPhoto(7, true);
        answer("site/getavatar", body);
    }
    EXPECT_EQ(engine::files::read(model.getPhotoPath(7, true)), "the old one");
    EXPECT_EQ(posted, Lines{});
    // Only one of the eight replies makes the model log this line.
    EXPECT_EQ(log.count("该玩家没上传过图片"), 1);
}

// A real photo server that sends a JPEG whose header is sound and whose pixels are garbage: the check, which
// decodes it beside the game, keeps the photo that was cached and announces nothing.
TEST_F(WebServices, APhotoDamagedInsideNeverReplacesACachedOne) {
    engine::http::setTransport({});
    const std::string good = support::jpegOf(engine::Image(64, 64, 0xFF336699));
    const std::string damaged = support::damagedJpeg(good);
    // The header alone still gives a size, so a check that reads no further would let this file
    // through.
    ASSERT_TRUE(engine::pictureSize(damaged));
    const support::TinyServer server(
        {{"/api/index.php?r=site/avatar&v=7", support::TinyServer::ok(damaged)},
         {"/api/index.php?r=site/getavatar&v=7", support::TinyServer::ok(damaged)},
         {"/api/index.php?r=site/avatar&v=8", support::TinyServer::ok(good)}});
    settings().servers.photoPort = server.port();
    dir.write("com.pelix.lumo/photo/7.jpg", good);

    model.reqPhoto(7, true);
    model.reqPassPhoto(7, true);
    model.reqPhoto(8, true);
    // Only photo 8 should be announced, so the first entry in posted ends the wait, and 100 frames
    // bound it.
    for (int frame = 0; frame < 100 && posted.empty(); ++frame) {
        ASSERT_TRUE(engine::http::waitUntilIdle(30));
        engine::runScheduler(0);
    }
    settings().servers.photoPort = 3099;
    EXPECT_EQ(engine::files::read(model.getPhotoPath(7, true)), good);
    EXPECT_EQ(engine::files::read(model.getPhotoPath(8, true)), good);
    EXPECT_EQ(posted, Lines{"1000 8"});
}

TEST_F(WebServices, SwitchedOffDownloadsAskForNothingAndDropLateReplies) {
    for (bool* allowed : {&model.picDownload, &model.writableOK}) {
        // Drops the board request and those of the round before, so that the count of 2 below
        // covers this round alone.
        http.clearSent();
        model.reqPhoto(7, true);
        model.reqPassPhoto(7, true);
        *allowed = false;
        model.reqPhoto(8, true);
        model.reqPassPhoto(8, true);
        EXPECT_EQ(http.sent().size(), 2u);
        // These answer the two requests for photo 7, sent while downloads were still allowed.
        answer("site/avatar", picture);
        answer("site/getavatar", picture);
        EXPECT_FALSE(model.isPhotoExist(7, true));
        *allowed = true;
    }
}

TEST_F(WebServices, ClearingTheCacheKeepsItsFolderAndFollowsNoLink) {
    dir.write("com.pelix.lumo/photo/deep/1.jpg", "x");
    dir.write("com.pelix.lumo/photo/s_tempPhoto.jpg", "x");
    const std::string outside = dir.write("outside/keep.txt", "x");
    // The link points out of the photo folder; clearing has to remove the link and leave its
    // target.
    std::filesystem::create_directory_symlink(dir.path("outside"), model.getHeadImagePath() + "link");
    EXPECT_TRUE(model.isTempPhotoExist(false));

    model.clearAllPhoto();
    EXPECT_TRUE(std::filesystem::is_empty(model.getHeadImagePath()));
    EXPECT_TRUE(engine::files::exists(outside));
}

}  // namespace
}  // namespace jinhua
