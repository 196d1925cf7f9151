/*
 * Drives the updater through whole updates and checks its callbacks, the files it leaves and the
 * version it stores. In the fixture tests, scripted HTTP replies are delivered frame by frame, and
 * the callbacks write to a string that update() hands back and empties. The last two tests use a
 * real local server instead, to check the time limit and memory use. The user-default store is
 * shared by the whole process, so it is opened before an update and closed at the end of a test.
 */
#include "engine/services/Updater.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "engine/core/Scheduler.h"
#include "engine/services/Files.h"
#include "engine/services/TinyServer.h"
#include "engine/services/Unzip.h"
#include "engine/services/UserDefault.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"
#include "support/basics/Zip.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using support::kZipContent, support::ZipEntry, support::zipOf;

// The callbacks append to outcome rather than assign it, so a callback that ran twice would show
// as "successsuccess".
class UpdaterTest : public testing::Test {
protected:
    UpdaterTest() {
        userDefault::open(dir.path("store"));
        // The reply ends in a line break, yet the tests expect "2.0.0" to be stored, so the
        // updater has to trim it.
        web.always("/version", "2.0.0\r\n");
        web.always("/package", zipOf({{"empty/", S_IFDIR | 0755}, {"version/game.apk"}}));
        updater.emplace(Updater::Options{
            .packageUrl = "http://update/package",
            .versionUrl = "http://update/version",
            .storagePath = dir.path("game"),
            .onSuccess = [this] { outcome += "success"; },
            .onError =
                [this](Updater::Error error) { outcome += format("error %d", static_cast<int>(error)); }});
    }
    ~UpdaterTest() override { userDefault::close(); }

    // One frame lets the pending replies arrive and then runs the scheduler. A failed ASSERT
    // leaves only this function, not the test that called it.
    static void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            ASSERT_TRUE(http::waitUntilIdle(10));
            runScheduler(0);
        }
    }
    // Four frames are enough for a full update. The outcome is emptied as it is returned, so the
    // next call starts afresh; an empty result means that nothing was called back.
    std::string update() {
        updater->update();
        runFrames(4);
        return std::exchange(outcome, {});
    }

    // Members are destroyed in reverse order: the updater goes before the string its callbacks
    // write to, and the folder goes last.
    support::TempDir dir;
    support::LogCapture log;
    support::FakeHttp web;
    std::string outcome;
    std::optional<Updater> updater;
};

TEST_F(UpdaterTest, AVersionIsDownloadedOnceUntilItsKeyIsCleared) {
    EXPECT_EQ(Updater::storedVersion(), "1.0.0");
    updater->update();  // the second call, while this one is under way, does nothing
    EXPECT_EQ(update(), "success");
    EXPECT_EQ(files::read(dir.path("game/version/game.apk")), kZipContent);
    EXPECT_TRUE(fs::is_directory(dir.path("game/empty")));

    // Opening the store again stands for a restart, which the version must survive. The server
    // still offers 2.0.0, so the next update ends in error 2.
    userDefault::open(dir.path("store"));
    EXPECT_EQ(Updater::storedVersion(), "2.0.0");
    EXPECT_EQ(update(), "error 2");
    // One request in all: neither the doubled call nor the update refused with error 2 asked for
    // the package again.
    EXPECT_EQ(web.sent("/package").size(), 1u);

    userDefault::setString("downloaded-version-code", "");
    EXPECT_EQ(update(), "success");
}

TEST_F(UpdaterTest, FailuresHaveTheirCodesAndStoreNoVersion) {
    // Error 0 is provoked in three places: the storage folder, a folder inside the package and the
    // download file. The first two obstacles are removed again, so that each failure has a single
    // cause.
    dir.write("game", "a file where the folder should be");
    EXPECT_EQ(update(), "error 0");
    files::remove(dir.path("game"));
    dir.write("game/version", "and another");
    EXPECT_EQ(update(), "error 0");
    files::remove(dir.path("game/version"));
    fs::create_directories(dir.path("game/package.download"));  // where the package would go
    EXPECT_EQ(update(), "error 0");
    // The folder is still in the way of the download, but a failed request is now reported as
    // error 1.
    web.alwaysFail("/package");
    EXPECT_EQ(update(), "error 1");
    web.alwaysFail("/version");
    EXPECT_EQ(update(), "error 1");
    EXPECT_EQ(Updater::storedVersion(), "1.0.0");
}

TEST_F(UpdaterTest, AnUnsoundPackageWritesNothing) {
    fs::create_directories(dir.path("game"));
    // The link leads out of the game folder, so writing "planted/escaped" through it would create
    // the same outer file that the "../" and absolute names aim at. One check for that file covers
    // them all.
    fs::create_directory_symlink(dir.path(), dir.path("game/planted"));
    const ZipEntry unsound[] = {
        {"../escaped"},      {"a/../../escaped"},      {dir.path("escaped")},
        {"planted/escaped"}, {"link", S_IFLNK | 0777}, {"damaged", S_IFREG, support::kZipContentCrc + 1},
    };
    // The headers of a zip with one entry take at least 30 + 46 + 22 = 98 bytes, so cutting it to
    // 60 surely loses the end record.
    std::vector<std::string> packages{"", "not a zip", zipOf({{"first"}}).substr(0, 60)};
    // The sound entry comes first, so an unpacker that checked entries only while writing them
    // would leave "first" behind.
    for (const auto& entry : unsound) packages.push_back(zipOf({{"first"}, entry}));

    for (size_t i = 0; i < packages.size(); ++i) {
        web.always("/package", packages[i]);
        EXPECT_EQ(update(), "error 3") << i;
        // The one thing left is the planted link: no unpacked file and no downloaded package.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path("game")), {}), 1) << i;
        EXPECT_FALSE(fs::exists(dir.path("escaped"))) << i;
    }
    EXPECT_EQ(Updater::storedVersion(), "1.0.0");
}

TEST_F(UpdaterTest, TheSizeBoundHoldsForAllEntriesTogether) {
    const std::string package = zipOf({{"a"}, {"b"}});
    // Either entry alone fits this bound, but together they are one byte over it. The next line
    // shows that the exact total is allowed.
    EXPECT_EQ(unzip(package, dir.path(), 2 * kZipContent.size() - 1, false), UnzipResult::BadArchive);
    EXPECT_EQ(unzip(package, dir.path(), 2 * kZipContent.size(), false), UnzipResult::Done);
}

TEST_F(UpdaterTest, NothingIsCalledBackOnceTheUpdaterIsGone) {
    // The updater is dropped before any frame, after one and after two, and so at different stages
    // of its work.
    for (int frames = 0; frames <= 2; ++frames) {
        updater.emplace(Updater::Options{"http://update/package",
                                         "http://update/version",
                                         dir.path("game"),
                                         3,
                                         {},
                                         [] { ADD_FAILURE(); },
                                         [](Updater::Error) { ADD_FAILURE(); }});
        updater->update();
        runFrames(frames);
        updater.reset();
        runFrames(4);
    }
    // Three runs make two requests, because the updater dropped before its first frame never gets
    // as far as the package.
    EXPECT_EQ(web.sent("/package").size(), 2u);
}

TEST(UpdaterOverTheNetwork, APackageThatTricklesInFailsAtTheTimeLimit) {
    const support::TempDir dir;
    userDefault::open(dir.path("store"));
    const support::TinyServer server({{"/version", support::TinyServer::ok("2.0.0")}},
                                     {{"/package", support::TinyServer::ok(zipOf({{"version/game.apk"}}))}});
    std::string outcome;
    Updater updater(
        {.packageUrl = server.url("/package"),
         .versionUrl = server.url("/version"),
         .storagePath = dir.path("game"),
         .onSuccess = [&] { outcome = "success"; },
         .onError = [&](Updater::Error error) { outcome = format("error %d", static_cast<int>(error)); },
         .transferTimeLimitSeconds = 1});
    const auto start = std::chrono::steady_clock::now();
    updater.update();
    // The deadline keeps a stalled update from hanging the test: the outcome then stays empty and
    // the check below fails.
    while (outcome.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        http::waitUntilIdle(0.01);
        runScheduler(0);
    }
    EXPECT_EQ(outcome, "error 1");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(Updater::storedVersion(), "1.0.0");
    // There is no fixture here to close the store, and the real transfers need shutting down too.
    userDefault::close();
    http::shutdown();
}

/// The most memory that the process has held, in kB.
long peakMemoryKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Linux reports the peak here. The number starts after the six characters of the label;
        // stol skips the blanks and stops at the unit.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    ADD_FAILURE() << "no VmHWM";
    return 0;
}

TEST(UpdaterOverTheNetwork, APackageGoesToAFileAsItArrivesAndTakesNoMemoryWithItsSize) {
    const support::TempDir dir;
    userDefault::open(dir.path("store"));
    const support::TinyServer server({{"/version", support::TinyServer::ok("2.0.0")},
                                      {"/package", support::TinyServer::ok(zipOf({{"version/game.apk"}}))}},
                                     {}, {"/endless"});
    std::string outcome;
    const auto updaterFor = [&](const std::string& package) {
        return std::make_unique<Updater>(Updater::Options{
            .packageUrl = server.url(package),
            .versionUrl = server.url("/version"),
            .storagePath = dir.path("game"),
            .onSuccess = [&] { outcome = "success"; },
            .onError = [&](Updater::Error error) { outcome = format("error %d", static_cast<int>(error)); }});
    };
    const auto finish = [&](Updater& updater) {
        outcome.clear();
        updater.update();
        const auto start = std::chrono::steady_clock::now();
        while (outcome.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            http::waitUntilIdle(0.01);
            runScheduler(0);
        }
        return outcome;
    };

    // The peak does not fall when memory is freed, so the difference shows even a brief rise
    // during the download.
    const long before = peakMemoryKb();
    // The temporary updater lives until the whole expression ends, and so through the polling
    // inside finish.
    EXPECT_EQ(finish(*updaterFor("/endless")), "error 1");  // at the package's size limit
    // The bound is 32 * 1024 = 32768 kB, or 32 MB.
    EXPECT_LT(peakMemoryKb() - before, 32 << 10);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path("game")), {}), 0);

    EXPECT_EQ(finish(*updaterFor("/package")), "success");
    EXPECT_EQ(files::read(dir.path("game/version/game.apk")), kZipContent);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path("game")), {}), 1);  // the package file is gone
    userDefault::close();
    http::shutdown();
}

}  // namespace
}  // namespace engine
