/*
 * Drives DesktopHost through the jni functions and ChargeManager, with its questions, HTTP, log
 * and data folder under the control of the test. The host asks a question, the test calls the
 * stored answer, and the outcome reaches the hooks and observers of PlatformProbe once a frame has
 * run. Choosers are real child processes, so the picker tests poll with a deadline. A test that
 * needs certain choosers calls start() again, which replaces the host.
 */
#include "platform/desktop/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>

#include "engine/services/Files.h"
#include "platform/JavaBridge.h"
#include "platform/PlatformProbe.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"

namespace jinhua {
namespace {

using namespace std::chrono_literals;
using Events = PlatformProbe::Events;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
namespace files = engine::files;

/// Waits for another thread or process.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The condition runs again every 2 ms until it holds, so it must bear repetition.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Installs a host over a temporary folder and takes it out again afterwards. The order of members
// matters: host comes last and is destroyed first, while the folder and the question and answer
// its callback writes to still exist.
class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() {
        files::setWritablePath(dir.path());
        start({});
    }
    ~DesktopHostTest() override {
        // This body runs before the members are destroyed, so the bridge lets go of the host while
        // it is alive.
        setJavaHost(nullptr);
        files::setWritablePath("");
    }

    // Questions are stored for the test to answer instead of being shown. The choosers are
    // commands tried in order.
    void start(std::vector<Command> choosers) {
        host = std::make_unique<DesktopHost>(
            [this](const Question& asked, DesktopHost::Answer reply) {
                question = asked;
                answer = std::move(reply);
            },
            std::move(choosers));
        setJavaHost(host.get());
    }

    /// Opens the picker and waits for its report.
    Events pick() {
        Events events;
        jniShowHeadImage(1);
        // Each poll runs a frame, because the report arrives only there. frame() empties the
        // probe, so the events are kept in the same step; after the deadline the list is empty.
        eventually([&] { return !(events = probe.frame()).empty(); });
        return events;
    }

    support::TempDir dir;
    support::LogCapture log;
    support::FakeHttp http;
    PlatformProbe probe{dir.path("photo/")};
    Question question;
    DesktopHost::Answer answer;
    std::unique_ptr<DesktopHost> host;
};

TEST_F(DesktopHostTest, IdsLastAsLongAsTheDataFolder) {
    EXPECT_EQ(jniGetAndroidVersionName(), "1.1.1");
    EXPECT_TRUE(jnicurrentNetworkTypeIsWifi());
    const std::string device = jniGetDeviceWYID();
    const std::string install = jniGetAndroidUUID();
    start({});
    EXPECT_EQ(jniGetDeviceWYID(), device);
    EXPECT_EQ(jniGetAndroidUUID(), install);

    dir.write("device-id", "damaged");
    // The seven bytes written above are no usable id and must give way to one of 24 characters.
    EXPECT_EQ(jniGetDeviceWYID().size(), 24u);
    files::setWritablePath(dir.path("other"));
    EXPECT_NE(jniGetAndroidUUID(), install);
}

TEST_F(DesktopHostTest, TheCipherGivesHexadecimalDigits) {
    // The CBC example of FIPS 81, followed by a block of padding.
    const std::string key = "\x01\x23\x45\x67\x89\xab\xcd\xef";
    const std::string iv = "\x12\x34\x56\x78\x90\xab\xcd\xef";
    const std::string digits = jniEnCBC(key, iv, "Now is the time for all ");
    // The 24 bytes of text make three blocks of eight, thus 48 digits; those of the padding block
    // come after them and are not compared.
    EXPECT_EQ(digits.substr(0, 48), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(jniDeCBC(key, iv, digits), "Now is the time for all ");
    EXPECT_EQ(jniDeCBC(key, iv, "not digits"), "");
}

TEST_F(DesktopHostTest, AConfirmedCheckoutIsReportedOnce) {
    probe.charge.IapBuyManger(2);
    EXPECT_EQ(question.text, "订单金额：30元\n这是模拟支付，不会扣除任何费用。");
    EXPECT_TRUE(http.sent().empty());
    answer(true);
    answer(true);
    answer = nullptr;
    // The request has no reply yet, so neither the second answer nor dropping the callback may end
    // the purchase.
    EXPECT_TRUE(probe.frame().empty());

    const auto sent = http.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "http://127.0.0.1:8080/pay");
    EXPECT_EQ(sent[0].method, engine::http::Method::Post);
    EXPECT_TRUE(sent[0].body.starts_with("service=aibei&item=3&order="));

    jniWeiPaiPay(2, "abc");
    EXPECT_TRUE(question.text.starts_with("订单金额：18元"));
    answer(true);
    EXPECT_EQ(http.sent().back().body, "service=weipai&item=2&order=abc");
}

TEST_F(DesktopHostTest, EveryEndOfACheckoutEndsThePurchaseAndNothingElse) {
    // reports counts the requests sent to the server, warnings the log entries with "failed". In
    // the last case destroying the unused answer has to end the purchase, or buying would block
    // later ones.
    const struct {
        const char* name;
        std::function<void()> end;
        size_t reports;
        int warnings;
    } cases[] = {
        {"paid", [&] { answer(true), http.answer("", "1"); }, 1, 0},
        {"refused", [&] { answer(true), http.answer("", "0"); }, 1, 1},
        {"no server", [&] { answer(true), http.fail(""); }, 1, 1},
        {"cancelled", [&] { answer(false); }, 0, 0},
        {"box gone with its scene", [&] { answer = nullptr; }, 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        http.clearSent();
        log.clear();
        probe.charge.WeiPaiIapBuyManger(1);
        each.end();
        engine::runScheduler(0);
        // Holds the events of both frames since the purchase, so a second ending would show here.
        EXPECT_EQ(probe.frame(), Events{"purchase ended"});
        EXPECT_FALSE(probe.charge.buying);
        EXPECT_EQ(http.sent().size(), each.reports);
        EXPECT_EQ(log.count("failed"), each.warnings);
    }
}

TEST_F(DesktopHostTest, SharingReportsSuccessOrCancel) {
    jniShareToQQ("", "", "");
    EXPECT_EQ(question.title, "模拟分享");
    answer(true);
    jniShareToQzone("", "", "");
    answer(false);
    EXPECT_EQ(probe.frame(), (Events{"10000:1", "11000:2"}));
}

TEST_F(DesktopHostTest, AnInstallIsLoggedAndCancelled) {
    jnistartAPP("/version/game.apk");
    EXPECT_EQ(probe.frame(), (Events{"purchase ended", "5000:"}));
    EXPECT_TRUE(log.contains("/version/game.apk"));
}

TEST_F(DesktopHostTest, APickedPictureIsCroppedToItsMiddleAndScaled) {
    // Red wings beside a square that is blue above and transparent below.
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 1500, 700, 32, SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    // The middle square of 1500 by 700 starts at (1500 - 700) / 2 = 400, so a correct crop shows
    // no red.
    const SDL_Rect upper{400, 0, 700, 350};
    const SDL_Rect lower{400, 350, 700, 350};
    SDL_FillRect(picture.get(), nullptr, 0xFFFF0000);
    SDL_FillRect(picture.get(), &upper, 0xFF0000FF);
    SDL_FillRect(picture.get(), &lower, 0);
    // A shell would act on the space and the $( ) if it saw this name unquoted; the path must come
    // back unchanged.
    const std::string path = dir.path("我的 $(照片).png");
    ASSERT_EQ(IMG_SavePNG(picture.get(), path.c_str()), 0);

    start({{"no-such-chooser"}, {"echo", path}});
    EXPECT_EQ(pick(), Events{"picked " + path});
    for (const auto& [name, side] : {std::pair{"photo/tempPhoto.jpg", 300}, {"photo/s_tempPhoto.jpg", 100}}) {
        EXPECT_TRUE(files::read(dir.path(name)).value_or("").starts_with("\xFF\xD8"));
        const Surface photo(IMG_Load(dir.path(name).c_str()), SDL_FreeSurface);
        ASSERT_TRUE(photo);
        EXPECT_EQ(std::pair(photo->w, photo->h), std::pair(side, side));
        const auto* topLeft = static_cast<const uint8_t*>(photo->pixels);
        const auto* bottomLeft = topLeft + (side - 1) * photo->pitch;
        EXPECT_TRUE(topLeft[0] < 20 && topLeft[2] > 235);
        // JPEG has no transparency: the clear half must come out white, not black.
        EXPECT_TRUE(bottomLeft[0] > 235 && bottomLeft[2] > 235);
    }
}

TEST_F(DesktopHostTest, ACameraPictureIsTurnedUpright) {
    using namespace std::string_literals;
    // Black, with a white top left corner.
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    // Scaled from 64 to 100, the corner covers 50 by 25. A quarter turn clockwise moves it to x 75
    // to 100 and y 0 to 50, around the point 88, 40. The point of each case is black in the other
    // three, so a photo left from the round before fails too.
    const SDL_Rect corner{0, 0, 32, 16};
    SDL_FillRect(picture.get(), &corner, 0xFFFFFF);
    const std::string path = dir.path("camera.jpg");
    ASSERT_EQ(IMG_SaveJPG(picture.get(), path.c_str(), 90), 0);
    const std::string plain = *files::read(path);

    const struct {
        std::string exif;
        int whiteX, whiteY;
    } cases[] = {
        {"MM\0*\0\0\0\x08\0\1\x01\x12\0\3\0\0\0\1\0\6\0\0"s, 88, 40},    // a quarter turn clockwise
        {"II*\0\x08\0\0\0\1\0\x12\x01\3\0\1\0\0\0\x08\0\0\0"s, 12, 60},  // a quarter turn back
        {"II*\0\x08\0\0\0\1\0\x12\x01\3\0\1\0\0\0\3\0\0\0"s, 60, 88},    // upside down
        {"II*\0\xFF\xFF\xFF\xFF"s, 40, 12},                              // damaged
    };
    start({{"echo", path}});
    for (const auto& each : cases) {
        // The length counts its own two bytes, the six of the Exif mark and the data, hence + 8.
        // Its high byte is fixed at 0, which limits the data to 247 bytes. The s suffix keeps zero
        // bytes in the literals.
        const std::string segment =
            "\xFF\xE1\0"s + static_cast<char>(each.exif.size() + 8) + "Exif\0\0"s + each.exif;
        // The segment goes behind the two bytes that open a JPEG. Starting from plain each time
        // keeps segments from piling up.
        dir.write("camera.jpg", std::string(plain).insert(2, segment));
        pick();
        const Surface photo(IMG_Load(dir.path("photo/s_tempPhoto.jpg").c_str()), SDL_FreeSurface);
        ASSERT_TRUE(photo);
        EXPECT_GT(static_cast<const uint8_t*>(photo->pixels)[each.whiteY * photo->pitch + each.whiteX * 3],
                  200)
            << each.whiteX << ", " << each.whiteY;
    }
}

TEST_F(DesktopHostTest, AFailedPickReportsAndLeavesNoPhoto) {
    const Command failures[] = {{"no-such-chooser"},
                                {"sh", "-c", "exit 5"},
                                {"echo", dir.write("notes.jpg", "no picture")},
                                {"echo", dir.path()}};
    for (const Command& chooser : failures) {
        SCOPED_TRACE(chooser.back());
        const std::string earlier = dir.write("photo/tempPhoto.jpg", "from an earlier pick");
        start({chooser});
        EXPECT_EQ(pick().size(), 1u);
        // An older photo left in place could pass for the result of this pick.
        EXPECT_FALSE(files::exists(earlier));
    }
}

TEST_F(DesktopHostTest, ACancelledPickReportsNothingAndThePickerOpensAgain) {
    const std::string runs = dir.path("runs");
    // Exit code 1 counts as a cancel, so the second chooser must not run, unlike after a missing
    // command. The path behind the script becomes its $0, and each run appends one newline: two
    // bytes prove two runs.
    start({{"sh", "-c", "echo >>\"$0\"; exit 1", runs}, {"echo", "next chooser"}});
    EXPECT_TRUE(eventually([&] {
        jniShowHeadImage(1);
        return files::read(runs).value_or("").size() >= 2;
    }));
    EXPECT_TRUE(probe.frame().empty());
}

TEST_F(DesktopHostTest, AnOpenChooserHoldsUpNeitherTheFramesNorTheExit) {
    const std::string pids = dir.path("pids");
    // exec keeps the process id, so the number the shell writes is also that of sleep.
    start({{"sh", "-c", "echo $$ >>\"$0\"; exec sleep 1000", pids}});
    jniShowHeadImage(1);
    ASSERT_TRUE(eventually([&] { return files::read(pids).value_or("").ends_with('\n'); }));
    const pid_t chooser = std::stoi(*files::read(pids));
    jniShowHeadImage(1);
    EXPECT_EQ(kill(chooser, 0), 0);

    host.reset();
    // Signal 0 only asks whether the process exists; a child that has ended but was not waited for
    // would still count.
    EXPECT_NE(kill(chooser, 0), 0);
    // A single line shows that the second request started no other chooser.
    EXPECT_EQ(files::read(pids), std::to_string(chooser) + "\n");
    EXPECT_TRUE(probe.frame().empty());
}

}  // namespace
}  // namespace jinhua
