/*
 * Turns command-line arguments and TOML settings text into Options and checks what comes back. The
 * fixture gives parse() two string streams in place of the terminal, so a test reads the outcome
 * from the returned options, from the streams and from the flag variable that the program
 * description points at. File cases write their text to a temporary folder first and hand over its
 * path with --config. The exit status is 0 after help, 2 after bad usage, and empty when the
 * program may go on.
 */
#include "app/launch/Launch.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/launch/SettingsFile.h"
#include "support/basics/TempDir.h"

namespace jinhua::launch {
namespace {

class LaunchTest : public testing::Test {
protected:
    // The vector is taken by value so that the program name can go in front as argument 0. It
    // holds borrowed pointers, so the strings must outlive the call.
    Options run(std::vector<const char*> arguments) {
        // Without this, complainedOf() could find a complaint from an earlier run in the same
        // test. The fruitMachine flag is not reset here.
        out.str("");
        err.str("");
        arguments.insert(arguments.begin(), "game");
        const Program program{
            "game", "A game.", {{"--fruit-machine", "Offer the fruit machine", &fruitMachine}}};
        return parse(program, static_cast<int>(arguments.size()), arguments.data(), out, err);
    }
    Options runWithFile(const std::string& toml) {
        // The pointer from c_str() stays good because a temporary lives until the whole return
        // expression is done. The name my.toml matters, as expected complaints quote it.
        return run({"--config", dir.write("my.toml", toml).c_str()});
    }
    bool complainedOf(const std::string& text) const { return err.str().find(text) != std::string::npos; }

    support::TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
    bool fruitMachine = false;
};

TEST_F(LaunchTest, DataGoesUnderTheXdgFolderUnlessToldOtherwise) {
    setenv("HOME", "/home/lee", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(run({}).dataDir, "/data/game/");
    // The XDG rules call for absolute paths, so a relative one is ignored and the default below
    // HOME is taken.
    setenv("XDG_DATA_HOME", "relative/so/invalid", 1);
    EXPECT_EQ(run({}).dataDir, "/home/lee/.local/share/game/");
    EXPECT_EQ(run({"--data-dir", "here"}).dataDir, (std::filesystem::current_path() / "here/").string());
}

TEST_F(LaunchTest, FlagsAreOffUntilGiven) {
    EXPECT_FALSE(run({}).verbose);
    EXPECT_FALSE(fruitMachine);
    const Options options = run({"--verbose", "--fruit-machine"});
    EXPECT_FALSE(options.exitStatus);
    EXPECT_TRUE(options.verbose);
    EXPECT_TRUE(fruitMachine);
}

TEST_F(LaunchTest, HelpEndsWithZeroAndBadUsageWithTwo) {
    EXPECT_EQ(run({"--help"}).exitStatus, 0);
    EXPECT_NE(out.str().find("--fruit-machine"), std::string::npos);

    EXPECT_EQ(run({"--colour"}).exitStatus, 2);
    EXPECT_TRUE(complainedOf("--colour"));
    EXPECT_EQ(run({"--config"}).exitStatus, 2);
    EXPECT_EQ(run({"--config", dir.path("absent.toml").c_str()}).exitStatus, 2);
    EXPECT_TRUE(complainedOf("absent.toml"));
}

TEST_F(LaunchTest, EachKeyReachesItsOwnMember) {
    // Neighbouring keys get different values, so that two swapped members would show. 65535 is the
    // highest port, and 5000000000 does not fit in 32 bits.
    const Options options = runWithFile(R"(
        servers = {master_host = "m", master_port = 1, game_port = 2, web_host = "w", web_port = 3, photo_host = "p", photo_port = 65535, update_url = "https://u"}
        web_api = {client_word = "word", cipher_key = "12345678"}
        accounts = {guest_name_marker = "n", guest_password_marker = "g", administrator_id = 5000000000}
        texts = {contact_number = "c", permit_line = "证", update_site = "s"}
        analytics = {app_key = "0123456789abcdefABCDEF00", channel = "ch"}
        payments = {url = "http://pay/"})");
    const Settings expected{{"m", 1, 2, "w", 3, "p", 65535, "https://u"},
                            {"word", "12345678"},
                            {"n", "g", 5'000'000'000},
                            {"c", "证", "s"},
                            {"0123456789abcdefABCDEF00", "ch"},
                            {"http://pay/"}};
    EXPECT_FALSE(options.exitStatus) << err.str();
    EXPECT_TRUE(options.settings == expected);
    // The photo address is put together from host and port, while a payment address that was given
    // is used unchanged.
    EXPECT_EQ(options.settings.photoUrl(), "http://p:65535");
    EXPECT_EQ(options.settings.paymentUrl(), "http://pay/");
}

TEST_F(LaunchTest, PaymentsFollowTheWebServerByDefault) {
    EXPECT_EQ(runWithFile("servers.web_port = 9000").settings.paymentUrl(), "http://127.0.0.1:9000/pay");
}

TEST_F(LaunchTest, BadAndUnknownKeysAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"[servers]\nmaster_prot = 1", "my.toml:2: unknown setting servers.master_prot"},
        {"[server]", "unknown setting server"},
        {"web_port = 1", "unknown setting web_port"},
        {"servers = 1", "servers must be a table"},
        {"servers.web_port = 0", "servers.web_port must be"},
        {"servers.web_port = 65536", "servers.web_port must be"},
        {"servers.web_port = '80'", "servers.web_port must be"},
        {"servers.web_host = 'a/b'", "servers.web_host must be"},
        {"servers.update_url = 'file:///etc'", "servers.update_url must be"},
        {"web_api.cipher_key = 'short'", "web_api.cipher_key must be"},
        {"web_api.client_word = 'a&b='", "web_api.client_word must be"},
        {"texts.permit_line = 7", "texts.permit_line must be"},
        {"a = 1\nb = 2", "unknown setting b"},
        {"\n\n[servers", "my.toml:3: "},
    };
    for (const auto& [toml, complaint] : cases) {
        EXPECT_EQ(runWithFile(toml).exitStatus, 2) << toml;
        EXPECT_TRUE(complainedOf(complaint)) << err.str();
    }
}

TEST_F(LaunchTest, TheExampleFileHoldsEveryKeyAtItsDefault) {
    const Options options = run({"--config", EXAMPLE_SETTINGS});
    EXPECT_FALSE(options.exitStatus) << err.str();
    // Equal settings alone would not reveal a key that the file leaves out, since it would then
    // have its default too. The text is therefore searched as well.
    EXPECT_TRUE(options.settings == Settings{});

    std::ostringstream example;
    example << std::ifstream(EXAMPLE_SETTINGS).rdbuf();
    for (const std::string& key : settingKeys()) {
        // For servers.web_port this looks for a line that starts with "web_port ". A key without a
        // dot is kept whole, because npos + 1 wraps to 0.
        EXPECT_NE(example.str().find("\n" + key.substr(key.find('.') + 1) + " "), std::string::npos) << key;
    }
}

}  // namespace
}  // namespace jinhua::launch
