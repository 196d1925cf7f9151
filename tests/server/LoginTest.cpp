/*
 * Drives a running server through its master and game ports to check the wire format, logins,
 * accounts and the end of bad connections. A login takes two steps: the master answers with a
 * session key, which the game server takes in exchange for the login record. Replies are read by
 * byte offset, counted from the start of a message whose head takes 13 bytes. A status of 0 or
 * more is a result code, while -1 means that the reply is of another sort.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/ServerTest.h"
#include "server/account/Secrets.h"

namespace server {
namespace {

using namespace std::string_literals;
using LoginTest = ServerTest;

Writer profileRequest(const std::string& name, int sex, const std::string& signature = "") {
    return Writer(MSG_MODIFY_USER_INFO, 397).text(13, 40, name).u8(53, sex).text(54, 65, signature);
}

Writer renameRequest(const std::string& name, int sex) {
    return Writer(MSG_USE_GAI_MING_KA).text(13, 40, name).u8(53, sex);
}

TEST(Wire, WritesTheHeadAndCutsTextBetweenCharacters) {
    // 0x16 is 22, the 13 bytes of the head plus 9 of text. CBF43926 is the well-known CRC-32 of
    // "123456789", so the checksum covers the text alone.
    EXPECT_EQ(Writer(MSG_SELF_CHAT).text(13, 9, "123456789").bytes(),
              "\x00\x16\x00\x32\x00\x00\x00\x01\x00\xCB\xF4\x39\x26"s + "123456789");
    // Each of these characters takes three bytes in UTF-8. Only one fits in a field of five, and
    // the two bytes left over stay zero instead of holding part of the second.
    EXPECT_EQ(Writer(MSG_SELF_CHAT).text(13, 5, "金花").i32(18, -2).bytes().substr(13),
              "金\0\0\xFF\xFF\xFF\xFE"s);
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(LoginTest, TheMasterNamesTheGameServer) {
    const Received reply = askMaster(Writer(MSG_IP_AND_PORT, 19));
    EXPECT_EQ(reply.bytes.substr(13, 4), "\x01\x00\x00\x7F"s);
    EXPECT_EQ(reply.u16(17), server->ports().game);
}

TEST_F(LoginTest, AGuestCanPlayAtOnceAndIsKnownAgainAfterARestart) {
    TestClient guest = loginGuest("phone");
    EXPECT_EQ(guest.loginRecord.text(13, 40), std::to_string(guest.id) + "__0");
    EXPECT_GE(guest.loginRecord.i64(69), 3000);
    EXPECT_EQ(guest.loginRecord.i64(77), kStartSeconds);
    EXPECT_EQ(guest.loginRecord.i32(344), -1);
    EXPECT_EQ(guest.loginRecord.i64(479), -1);
    EXPECT_EQ(guest.ask(MSG_HEART_BREAK).size(), 13U);
    EXPECT_EQ(guest.ask(MSG_PACKAGES).status(), 0);
    EXPECT_NE(loginGuest("tablet").id, guest.id);

    server->editAccount(guest.id, [](Account& account) {
        // The values strain the storage: more coins than 32 bits hold, a quote inside a text, the
        // highest flag bit and the 20th gift slot.
        account.coins = 5'000'000'000;
        account.signature = "'); DROP TABLE account; --";
        account.accountFlags = 0x80000001;
        account.giftCounts[19] = 4;
        account.bag[kKickCard] = 3;
    });
    const Account before = server->account(guest.id);
    restart();
    EXPECT_TRUE(server->account(guest.id) == before);
    TestClient again = loginGuest("phone");
    EXPECT_EQ(again.loginRecord.i64(69), 5'000'000'000);
    EXPECT_EQ(again.loginRecord.i32(334), 4);
    EXPECT_EQ(again.ask(MSG_PACKAGES).bytes.substr(13), "\x00\x01\x11\x71\x00\x00\x00\x03"s);
}

TEST_F(LoginTest, ASessionKeyOpensOnlyItsOwnAccountOnceAndNotForLong) {
    const auto keyFor = [&](const std::string& device) {
        return askMaster(masterLoginRequest("", "", device)).text(82, 45);
    };
    const auto refusal = [&](const std::string& key, const std::string& device) {
        return connect(server->ports().game).ask(gameLoginRequest("", key, device)).status();
    };
    EXPECT_EQ(refusal("", "phone"), 4);
    EXPECT_EQ(refusal(keyFor("tablet"), "phone"), 4);

    const std::string used = keyFor("phone");
    // The first use logs in and spends the key, so the same key gets 4 the second time.
    EXPECT_EQ(refusal(used, "phone"), -1);
    EXPECT_EQ(refusal(used, "phone"), 4);

    const std::string old = keyFor("phone");
    jump(600);
    EXPECT_EQ(refusal(old, "phone"), 4);
}

TEST_F(LoginTest, TheNewestLoginOfAnAccountWinsAndTheOlderConnectionIsClosed) {
    registerAccount("tablet", "player1", "secret-1");
    // Guests and registered players take different ways in, and the rule must hold for both. The
    // account is registered from the tablet, which leaves the phone to its guest.
    const std::function<TestClient()> logins[] = {[&] { return loginGuest("phone"); },
                                                  [&] { return loginAccount("player1", "secret-1"); }};
    for (const auto& login : logins) {
        TestClient older = login();
        TestClient newer = login();
        EXPECT_EQ(newer.id, older.id);
        server->poll();
        EXPECT_TRUE(older.closedByServer());
        EXPECT_EQ(newer.ask(MSG_HEART_BREAK).size(), 13U);

        TestClient newest = login();
        newer.disconnect();  // the end of an older connection leaves the newest online
        EXPECT_EQ(newest.ask(MSG_HEART_BREAK).size(), 13U);
        EXPECT_FALSE(newest.closedByServer());
    }
}

TEST_F(LoginTest, RegisteringKeepsTheGuestsCoinsAndGuardsThemWithAPassword) {
    const PlayerId id = loginGuest("phone").id;
    setCoins(id, 777);
    EXPECT_EQ(registerAccount("phone", "short", "secret-1"), 9);
    EXPECT_EQ(registerAccount("phone", "player1", "secret-1"), 0);
    EXPECT_EQ(registerAccount("tablet", "player1", "secret-2"), 10);
    EXPECT_EQ(registerAccount("phone", "player2", "secret-2"), 11);

    EXPECT_EQ(loginAccount("player1", "secret-1").loginRecord.i64(69), 777);
    // The old guest now belongs to player1, so the phone gets a fresh guest account.
    EXPECT_NE(loginGuest("phone").id, id);
    EXPECT_EQ(askMaster(masterLoginRequest("player1", "secret-2", "phone")).status(), 3);
    EXPECT_EQ(askMaster(masterLoginRequest("nobody", "secret-1", "")).status(), 3);
    EXPECT_EQ(askMaster(masterLoginRequest("", "", "")).status(), 3);

    // The old password travels as its MD5 hash, as in a login, but the new one is sent as it is.
    const auto change = [&](const std::string& old) {
        return askMaster(Writer(MSG_MODIFY_PASSWORD, 162)
                             .text(17, 56, "player1")
                             .text(73, 45, md5Hex(old))
                             .text(118, 40, "secret-3"))
            .status();
    };
    EXPECT_EQ(change("secret-2"), 3);
    EXPECT_EQ(change("secret-1"), 0);
    EXPECT_EQ(askMaster(masterLoginRequest("player1", "secret-1", "")).status(), 3);
    EXPECT_EQ(loginAccount("player1", "secret-3").id, id);
}

TEST_F(LoginTest, PasswordsAreStoredSalted) {
    registerAccount("phone", "player1", "secret-1");
    registerAccount("tablet", "player2", "secret-1");
    EXPECT_NE(server->account(loginAccount("player1", "secret-1").id).passwordHash,
              server->account(loginAccount("player2", "secret-1").id).passwordHash);

    // The server has to be gone first: while it runs, fresh data may still sit in server.db-wal.
    server.reset();
    std::ostringstream file;
    file << std::ifstream(options.dataDir + "/server.db").rdbuf();
    // Finding the login shows that the accounts are in this file, so not finding the password
    // proves something.
    EXPECT_NE(file.str().find("player1"), std::string::npos);
    EXPECT_EQ(file.str().find("secret-1"), std::string::npos);
    EXPECT_EQ(file.str().find(md5Hex("secret-1")), std::string::npos);
}

TEST_F(LoginTest, OnlyTheOwnerCanReadTheDatabase) {
    constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    const std::string files[] = {options.dataDir + "/server.db", options.dataDir + "/server.db-wal"};
    // The first run checks files that the server has just made. It then lets others read them, and
    // the second run expects the restarted server to have taken that right away.
    for (int run = 0; run < 2; ++run) {
        loginGuest("phone");
        for (const std::string& file : files) {
            EXPECT_EQ(std::filesystem::status(file).permissions(), kOwnerOnly) << file << " in run " << run;
            std::filesystem::permissions(file, std::filesystem::perms::others_read,
                                         std::filesystem::perm_options::add);
        }
        restart();
    }
}

TEST_F(LoginTest, TheBuiltInGuestAccountLeadsToTheDevicesGuest) {
    options.guestNameMarker = "123456";
    options.guestPasswordMarker = "visitor";
    restart();
    const PlayerId id = loginGuest("phone").id;
    // This request names no device. The phone is named only to the game server, and that decides
    // which guest is opened.
    const std::string key = askMaster(masterLoginRequest("visitor", "123456", "")).text(82, 45);
    EXPECT_EQ(connect(server->ports().game).ask(gameLoginRequest("", key, "phone")).i64(53), id);
    EXPECT_EQ(registerAccount("phone", "visitor", "secret-1"), 10);
}

TEST_F(LoginTest, TheFirstNicknameIsFreeAndLaterOnesTakeACard) {
    registerAccount("phone", "player1", "secret-1");
    TestClient player = loginAccount("player1", "secret-1");
    // The name abc__0 has the ending of a guest's name, E9 87 is a three-byte character without
    // its last byte, and forty letters fill the whole field but are too long for a name.
    const std::pair<std::string, int> refused[] = {{"阿飞", 30},
                                                   {"abc__0", 30},
                                                   {"游客7", 30},
                                                   {"a\nb", 3},
                                                   {"\xE9\x87", 3},
                                                   {" ", 3},
                                                   {std::string(40, 'x'), 31}};
    for (const auto& [name, result] : refused)
        EXPECT_EQ(player.ask(profileRequest(name, 1)).status(), result) << name;

    EXPECT_EQ(player.ask(profileRequest("金花王", 1)).status(), 0);
    // The request succeeds, but with the free name spent it changes only the signature: name and
    // sex keep their first values.
    EXPECT_EQ(player.ask(profileRequest("白改名", 0, "你好")).status(), 0);
    Account account = server->account(player.id);
    EXPECT_EQ(std::tie(account.name, account.sex, account.signature), std::tuple("金花王", 1, "你好"));
    EXPECT_TRUE(account.accountFlags & 2);

    EXPECT_EQ(player.ask(renameRequest("新名字", 0)).status(), 41);
    server->editAccount(player.id, [](Account& own) { own.bag[kRenameCard] = 1; });
    // Refusals must leave the card in the bag, as there is just one and the third request needs
    // it.
    EXPECT_EQ(player.ask(renameRequest("金花王", 1)).status(), 46);
    EXPECT_EQ(player.ask(renameRequest("阿飞", 1)).status(), 30);
    EXPECT_EQ(player.ask(renameRequest("新名字", 0)).status(), 0);
    account = server->account(player.id);
    EXPECT_EQ(account.name, "新名字");
    EXPECT_TRUE(account.bag.empty());
}

TEST_F(LoginTest, ALoginOnANewDayRenewsTheDailyCounts) {
    const PlayerId id = loginGuest("phone").id;
    // The clock runs on between calls, so they look at hours 13, 14 and 62 after the start. The
    // day changes between the first two.
    const auto playAndReturnAfter = [&](int hours) {
        server->editAccount(id, [](Account& account) {
            account.daily.playCount = 9;
            account.daily.loginRewardTaken = true;
        });
        jump(hours * 3600);
        const Received record = loginGuest("phone").loginRecord;
        return std::tuple(record.i32(242), record.u8(477), record.u8(478));
    };
    EXPECT_EQ(playAndReturnAfter(13), std::tuple(9, 1, 0));
    // Byte 478 is 1 here because the last login was on the day before. It is 0 later on the same
    // day and after two days away.
    EXPECT_EQ(playAndReturnAfter(1), std::tuple(0, 0, 1));
    EXPECT_EQ(playAndReturnAfter(48), std::tuple(0, 0, 0));
}

TEST_F(LoginTest, BadInputClosesThatConnectionAlone) {
    TestClient bystander = loginGuest("bystander");
    std::string wrongCrc = profileRequest("name", 0).bytes();
    wrongCrc.back() ^= 1;
    // The lengths in the two handmade heads are 8193, which is too much, and 12, which is less
    // than the head itself. The last input has one byte more than the request takes.
    const std::string inputs[] = {wrongCrc, "\x20\x01"s + std::string(11, '\0'),
                                  "\x00\x0C"s + std::string(11, '\0'), Writer(MSG_PACKAGES, 14).bytes()};
    for (const std::string& input : inputs) {
        TestClient client = loginGuest("phone");
        client.sendBytes(input);
        EXPECT_TRUE(client.closedByServer());
    }
    for (const uint16_t port : {server->ports().master, server->ports().game}) {
        TestClient stranger = connect(port);
        stranger.send(Writer(MSG_PACKAGES));
        EXPECT_TRUE(stranger.closedByServer());
    }

    // Pieces of seven bytes split the head, and the second piece holds the end of one message and
    // the start of the next. The server has to join and part them itself.
    const std::string two = Writer(MSG_HEART_BREAK).bytes() + profileRequest("", 0).bytes();
    for (size_t start = 0; start < two.size(); start += 7) bystander.sendBytes(two.substr(start, 7));
    EXPECT_EQ(bystander.takeAll().size(), 2U);
    server->dropConnections();
    server->poll();
    EXPECT_TRUE(bystander.closedByServer());
}

TEST_F(LoginTest, APortOrADatabaseInUseIsNamed) {
    EXPECT_NE(LocalServer(options).start().value_or("").find("server.db"), std::string::npos);
    // The data folder is still in use here, yet the error has to name the port.
    options.ports.game = server->ports().game;
    EXPECT_NE(LocalServer(options).start().value_or("").find(std::to_string(options.ports.game)),
              std::string::npos);
}

}  // namespace
}  // namespace server
