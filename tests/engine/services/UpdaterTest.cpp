#include "engine/services/Updater.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "engine/core/Scheduler.h"
#include "engine/services/Files.h"
#include "engine/services/Unzip.h"
#include "engine/services/UserDefault.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every file of a test archive holds the text whose CRC-32 is the published check value.
const std::string kContent = "123456789";
constexpr uint32_t kContentCrc = 0xCBF43926;

struct ZipEntry {
    std::string name;
    uint32_t mode = S_IFREG | 0644;
    uint32_t crc = kContentCrc;
};

std::string little(uint64_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i, value >>= 8) text += static_cast<char>(value);
    return text;
}

/// An uncompressed archive, written by hand so that it can hold what no archiver would put there.
std::string zipOf(const std::vector<ZipEntry>& entries) {
    std::string body;
    std::string directory;
    for (const auto& entry : entries) {
        const std::string content = S_ISDIR(entry.mode) ? "" : kContent;
        const std::string shared = little(10, 2) + little(0, 8) + little(content.empty() ? 0 : entry.crc, 4) +
                                   little(content.size(), 4) + little(content.size(), 4) +
                                   little(entry.name.size(), 4);
        directory += "PK\1\2\x1e\3" + shared + little(0, 6) + little(entry.mode << 16, 4) +
                     little(body.size(), 4) + entry.name;
        body.append("PK\3\4").append(shared).append(entry.name).append(content);
    }
    const std::string count = little(entries.size(), 2);
    return body + directory + "PK\5\6" + little(0, 4) + count + count + little(directory.size(), 4) +
           little(body.size(), 4) + little(0, 2);
}

class UpdaterTest : public testing::Test {
protected:
    UpdaterTest() {
        userDefault::open(dir.path("store"));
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

    static void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            ASSERT_TRUE(http::waitUntilIdle(10));
            runScheduler(0);
        }
    }
    std::string update() {
        updater->update();
        runFrames(4);
        return std::exchange(outcome, {});
    }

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
    EXPECT_EQ(files::read(dir.path("game/version/game.apk")), kContent);
    EXPECT_TRUE(fs::is_directory(dir.path("game/empty")));

    userDefault::open(dir.path("store"));
    EXPECT_EQ(Updater::storedVersion(), "2.0.0");
    EXPECT_EQ(update(), "error 2");
    EXPECT_EQ(web.sent("/package").size(), 1u);

    userDefault::setString("downloaded-version-code", "");
    EXPECT_EQ(update(), "success");
}

TEST_F(UpdaterTest, FailuresHaveTheirCodesAndStoreNoVersion) {
    dir.write("game", "a file where the folder should be");
    EXPECT_EQ(update(), "error 0");
    files::remove(dir.path("game"));
    dir.write("game/version", "and another");
    EXPECT_EQ(update(), "error 0");
    web.alwaysFail("/package");
    EXPECT_EQ(update(), "error 1");
    web.alwaysFail("/version");
    EXPECT_EQ(update(), "error 1");
    EXPECT_EQ(Updater::storedVersion(), "1.0.0");
}

TEST_F(UpdaterTest, AnUnsoundPackageWritesNothing) {
    fs::create_directories(dir.path("game"));
    fs::create_directory_symlink(dir.path(), dir.path("game/planted"));
    const ZipEntry unsound[] = {
        {"../escaped"},      {"a/../../escaped"},      {dir.path("escaped")},
        {"planted/escaped"}, {"link", S_IFLNK | 0777}, {"damaged", S_IFREG, kContentCrc + 1},
    };
    std::vector<std::string> packages{"", "not a zip", zipOf({{"first"}}).substr(0, 60)};
    for (const auto& entry : unsound) packages.push_back(zipOf({{"first"}, entry}));

    for (size_t i = 0; i < packages.size(); ++i) {
        web.always("/package", packages[i]);
        EXPECT_EQ(update(), "error 3") << i;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path("game")), {}), 1) << i;
        EXPECT_FALSE(fs::exists(dir.path("escaped"))) << i;
    }
    EXPECT_EQ(Updater::storedVersion(), "1.0.0");
}

TEST_F(UpdaterTest, TheSizeBoundHoldsForAllEntriesTogether) {
    const std::string package = zipOf({{"a"}, {"b"}});
    EXPECT_EQ(unzip(package, dir.path(), 2 * kContent.size() - 1, false), UnzipResult::BadArchive);
    EXPECT_EQ(unzip(package, dir.path(), 2 * kContent.size(), false), UnzipResult::Done);
}

TEST_F(UpdaterTest, NothingIsCalledBackOnceTheUpdaterIsGone) {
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
    EXPECT_EQ(web.sent("/package").size(), 2u);
}

}  // namespace
}  // namespace engine
