/*
 * Checks that the store keeps its values through restarts, damage, failed writes and killed
 * writers. The functions under test work on one store per process, so the fixture opens it before
 * each test and closes it afterwards. Most tests set values, restart and read them back, some of
 * them damaging the files in between.
 */
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <span>

#include "engine/services/Cipher.h"
#include "engine/services/Files.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"

namespace engine::userDefault {
namespace {

namespace fs = std::filesystem;

class UserDefaultTest : public testing::Test {
protected:
    void SetUp() override { restart(); }
    void TearDown() override { close(); }
    // Opens the store again without closing it first, so values that are set but not yet written
    // have to survive that as well.
    void restart() { open(dir.path("store")); }

    support::TempDir dir;
    support::LogCapture log;
    const std::string storeFile = dir.path("store/user-defaults.txt");
    const std::string keyFile = dir.path("store/user-defaults.key");
};

TEST_F(UserDefaultTest, AnyBytesSurviveARestart) {
    // The text is both key and value, and starts with characters that could upset a text file. If
    // the percent sign were not escaped itself, "%41" would come back as "A".
    std::string everyByte = "\n# end\n%41";
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    setString(everyByte, everyByte);
    setString("empty", "");
    setInt("number", -7);
    setBool("off", false);
    setInt("erased", 1);
    erase("erased");

    close();
    // Once closed, the store answers with defaults, so the values read after the restart come from
    // the file.
    EXPECT_EQ(getInt("number"), 0);
    restart();
    EXPECT_EQ(getString(everyByte), everyByte);
    EXPECT_EQ(getString("empty", "fallback"), "");
    EXPECT_EQ(getInt("number"), -7);
    EXPECT_FALSE(getBool("off", true));
    EXPECT_EQ(getInt("erased", 9), 9);
}

TEST_F(UserDefaultTest, AStoreCutShortAnywhereIsSetAside) {
    setString("a", "1%");
    setString("b", "2");
    close();
    const std::string whole = files::read(storeFile).value();

    // Length 0 is included, so even an empty file counts as damaged. Each time the cut text must
    // be found unchanged in the copy set aside.
    for (size_t length = 0; length < whole.size(); ++length) {
        dir.write("store/user-defaults.txt", whole.substr(0, length));
        restart();
        EXPECT_EQ(getString("a", "default"), "default");
        EXPECT_EQ(files::read(storeFile + ".corrupt"), whole.substr(0, length));
    }
    EXPECT_TRUE(log.contains(storeFile));
    setInt("a", 3);
    restart();
    EXPECT_EQ(getInt("a"), 3);
}

TEST_F(UserDefaultTest, AFailedFlushIsReportedAndMadeUpLater) {
    setInt("a", 1);
    // With its folder gone the store cannot be written, and the value is left in memory alone
    // until the folder returns.
    fs::remove_all(dir.path("store"));
    flush();
    EXPECT_FALSE(files::finishWriting());
    EXPECT_FALSE(flush());
    fs::create_directory(dir.path("store"));
    restart();
    EXPECT_EQ(getInt("a"), 1);
}

TEST_F(UserDefaultTest, ASecretNeedsThePrivateKeyOfItsInstallation) {
    setSecret("password", "hunter2");
    restart();
    EXPECT_EQ(getSecret("password"), "hunter2");
    const std::string stored = files::read(storeFile).value();
    EXPECT_EQ(stored.find("hunter2"), std::string::npos);
    EXPECT_EQ(stored.find(cipher::toHex("hunter2")), std::string::npos);
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The stored form is bound to its name: copied under another one, it no longer opens.
    setString("moved", getString("password"));
    EXPECT_EQ(getSecret("moved"), "");

    // A damaged key file loses the old secrets but must not block new ones, which have to survive
    // the next restart.
    dir.write("store/user-defaults.key", "damaged");
    restart();
    EXPECT_EQ(getSecret("password"), "");
    setSecret("password", "new");
    restart();
    EXPECT_EQ(getSecret("password"), "new");
}

TEST_F(UserDefaultTest, OpeningClearsTheDraftsThatAKilledWriterLeft) {
    setSecret("password", "hunter2");
    close();
    const pid_t killed = fork();
    if (killed == 0) pause();
    kill(killed, SIGKILL);
    // Until it is waited for, a killed child still holds its process number. Afterwards the number
    // belongs to no running process, so its drafts count as abandoned.
    waitpid(killed, nullptr, 0);

    // A draft is named after its file, the writer's process number and a counter. Those of this
    // very process are stale too, since the store is closed while they are planted.
    const std::string dead = std::to_string(killed), own = std::to_string(getpid());
    const std::string stale[] = {"user-defaults.txt." + dead + "-5.part",
                                 "user-defaults.key." + dead + "-0.part",
                                 "user-defaults.txt." + own + "-9.part"};
    // These must stay: process 1 is still running, and the others are not drafts of the store by
    // their name.
    const std::string kept[] = {"user-defaults.txt.1-2.part", "user-defaults.txt.corrupt",
                                "user-defaults.txt." + dead + ".part", "photo.png." + dead + "-1.part"};
    for (const auto& names : {std::span<const std::string>(stale), std::span<const std::string>(kept)}) {
        for (const std::string& name : names) dir.write("store/" + name, files::read(storeFile).value());
    }
    restart();
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dir.path("store/" + name))) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir.path("store/" + name))) << name;
    EXPECT_EQ(getSecret("password"), "hunter2");
    EXPECT_TRUE(fs::exists(keyFile));
}

}  // namespace
}  // namespace engine::userDefault
