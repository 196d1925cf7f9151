/*
 * Drives the server's web and photo ports with hand-written HTTP requests and checks the answers
 * against what a game client of the same player sees. The fixture's helpers build each request and
 * pass it to one blocking fetch, while a small reader walks the bodies made of counted fields.
 * What a request causes in the game reaches the client only over its own socket, so tests poll or
 * advance the server before they look for a notice. Several tests restart the server or jump its
 * clock to show what is kept and what expires.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "server/Lounge.h"
#include "server/ServerTest.h"
#include "server/account/Secrets.h"

namespace server {
namespace {

struct Page {
    int status = 0;
    std::string body;
};

/// One request over a bare socket. Nobody polls the server meanwhile.
Page fetch(uint16_t port, const std::string& request, const std::string& body = "",
           const std::string& type = "application/x-www-form-urlencoded") {
    const std::string bytes = request + " HTTP/1.1\r\nHost: web.test:80\r\nContent-Type: " + type +
                              "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    const int link = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = {
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    std::string reply;
    char buffer[4096];
    // Reads until the server closes the connection, and not by any length in the reply. A server
    // that kept the connection open would hang the test here.
    for (ssize_t size = 0; (size = recv(link, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, size);
    close(link);
    const size_t headEnd = reply.find("\r\n\r\n");
    // A reply without a complete head gives status 0 and an empty body, which fails the caller's
    // check.
    if (headEnd == std::string::npos) return {};
    // In "HTTP/1.1 404 Not Found" the three characters from offset 9 are the status, 404.
    return {std::stoi(reply.substr(9, 3)), reply.substr(headEnd + 4)};
}

/// Walks a reply of four-digit fields.
struct Fields {
    // What has not been read yet; empty once the whole reply has been accounted for.
    std::string rest;

    int number() { return std::stoi(take(4)); }
    // A text is its length in four digits and then its bytes: "0005hello0012" yields "hello" and
    // leaves "0012".
    std::string text() { return take(number()); }
    std::string take(size_t size) {
        // The check does not stop a short reply: substr gives what there is, and number() then
        // throws from stoi if that is nothing, which also fails the test.
        EXPECT_LE(size, rest.size());
        std::string front = rest.substr(0, size);
        rest.erase(0, size);
        return front;
    }
};

std::string greyJpeg(int width, int height) {
    const std::vector<unsigned char> pixels(static_cast<size_t>(width) * height, 0x80);
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitCompress(), tjDestroy);
    // With a null buffer the library allocates the output itself, so it has to be copied and then
    // released with tjFree.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    EXPECT_EQ(tjCompress2(codec.get(), pixels.data(), width, 0, height, TJPF_GRAY, &bytes, &size, TJSAMP_GRAY,
                          80, 0),
              0);
    std::string jpeg(bytes, bytes + size);
    tjFree(bytes);
    return jpeg;
}

std::pair<int, int> sizeOf(std::string jpeg) {
    const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitDecompress(), tjDestroy);
    // Starts as (0, 0), so a body that is no JPEG does not match an expected size.
    std::pair<int, int> size;
    tjDecompressHeader(codec.get(), reinterpret_cast<unsigned char*>(jpeg.data()), jpeg.size(), &size.first,
                       &size.second);
    return size;
}

class WebTest : public ServerTest {
protected:
    WebTest() { options.assetsDir = JINHUA_SERVER_BUILT_ASSETS; }

    Page get(const std::string& path) { return fetch(server->ports().web, "GET " + path); }
    Page post(const std::string& action, const std::string& form = "p=" + md5Hex("word")) {
        return fetch(server->ports().web, "POST /api/index.php?r=site/" + action, form);
    }
    Page photo(const std::string& action, PlayerId id, const std::string& size = "") {
        return fetch(server->ports().photo,
                     "GET /api/index.php?r=site/" + action + "&v=" + std::to_string(id) + size);
    }
    std::string photoStatus(PlayerId id) {
        return get("/api/index.php?r=site/avatarstatus&v=" + std::to_string(id)).body;
    }

    /// Byte for byte as the client sends it, with the bare line feed at the end.
    Page upload(const std::string& fileName, const std::string& bytes) {
        const std::string boundary = "----FormBoundary";
        return fetch(server->ports().photo, "POST /api/index.php?r=site/upload",
                     "--" + boundary +
                         "\r\nContent-Disposition: form-data; name=\"uploadPhoto\"; filename=\"" + fileName +
                         "\"\r\nContent-Type: image/jpg\r\n\r\n" + bytes + "\r\n--" + boundary + "--\n",
                     "multipart/form-data; boundary=" + boundary);
    }

    // The order number is built from the player and the serial, so repeating both repeats the
    // order. Player 7 with serial 102 gives "abcdef", "0000000007", fourteen fixed digits and
    // "1000000102".
    std::string pay(PlayerId id, const std::string& service, int item, int serial) {
        std::string digits = std::to_string(id);
        digits.insert(0, 10 - digits.size(), '0');
        const std::string order =
            "abcdef" + digits + "20260615100000" + std::to_string(1'000'000'000 + serial);
        std::string answer = fetch(server->ports().web, "POST /pay",
                                   "service=" + service + "&item=" + std::to_string(item) + "&order=" + order)
                                 .body;
        // The client's expect() does not step the server, so the poll has to happen here for a
        // payment's notice to be there.
        server->poll();
        return answer;
    }

    /// The amount of each player in a ranking, after a check of its order.
    static std::map<PlayerId, int64_t> ranked(const Page& page) {
        Fields in{page.body};
        std::map<PlayerId, int64_t> amounts;
        // The first row passes against the maximum; after it each amount is held against the one
        // before. Amounts of 500 and then 1000 would fail as 1000 <= 500.
        int64_t above = INT64_MAX;
        for (int rows = in.number(); rows > 0; --rows) {
            in.number();
            EXPECT_FALSE(in.text().empty());
            const PlayerId id = std::stoll(in.text());
            EXPECT_LE(std::stoi(in.text()), 1);
            amounts[id] = std::stoll(in.text());
            EXPECT_LE(amounts[id], std::exchange(above, amounts[id]));
        }
        // The announced number of rows must use up the body exactly.
        EXPECT_EQ(in.rest, "");
        EXPECT_GE(amounts.size(), 3U);
        return amounts;
    }
};

TEST_F(WebTest, TheBoardAndTheNoticeNeedTheClientsWord) {
    Fields board{post("index").body};
    // The body runs at least once, so an empty board fails instead of passing unseen.
    do {
        EXPECT_GT(board.number(), 4)
            << "a line of kind 4 would circle for ever, and a lower one jump the queue";
        EXPECT_FALSE(board.text().empty());
    } while (!board.rest.empty());
    Fields notice{post("ranknotice").body};
    EXPECT_FALSE(notice.text().empty());
    EXPECT_EQ(notice.rest, "");

    for (const char* action : {"index", "ranknotice", "winlist", "ActivityList", "activity", "getprize"}) {
        EXPECT_EQ(post(action, "p=" + md5Hex("else")).status, 403) << action;
    }
    // Neither of these two sends the hashed word that the actions above insist on, and both are
    // still answered.
    EXPECT_EQ(post("imeilog", "imei=1&qjwyid=2&p=word&qudaohao=99999").status, 200);
    EXPECT_EQ(post("pickone", "data=00").status, 200);
    EXPECT_EQ(post("unknown").status, 404);
}

TEST_F(WebTest, EveryCarouselPictureAndComputerPlayerLooksDifferent) {
    EXPECT_EQ(post("getcarouselver", "").body.size(), 24U);
    std::set<std::string> pictures;
    // One set serves the whole test, so a picture must differ from all earlier ones, including the
    // same player's other size. A failed request is not put into the set.
    const auto isNew = [&](const Page& page) {
        return page.status == 200 && pictures.insert(page.body).second;
    };
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(isNew(get("/api/index.php?r=site/getimage&v=carousel_" + std::to_string(n))));
    for (const PlayerId id : server->computerPlayers()) {
        EXPECT_TRUE(isNew(photo("getavatar", id))) << id;
        EXPECT_TRUE(isNew(photo("avatar", id, "&t=s"))) << id;
    }
    // Each path climbs out of its folder with "..", and must find nothing there.
    for (const char* path : {"/api/index.php?r=site/getimage&v=../server/carousel_1",
                             "/images/../../dailyTask.plist", "/androidAppVersion/pelix/../server.db"}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
}

TEST_F(WebTest, AnUploadIsResizedAndShownToOthersOnlyAfterItsReview) {
    TestClient client = loginGuest("device");
    // The status goes from "3" without a photo to "0" while it waits for review and "1" once it is
    // accepted.
    EXPECT_EQ(photoStatus(client.id), "3");
    EXPECT_EQ(photo("avatar", client.id).status, 404);

    EXPECT_EQ(upload(std::to_string(client.id) + ".jpg", greyJpeg(640, 480)).body, "1");
    EXPECT_EQ(photoStatus(client.id), "0");
    // Until the review, getavatar answers with the status in place of a picture, while avatar
    // already serves the resized one.
    EXPECT_EQ(photo("getavatar", client.id).body, "0");
    // 640 x 480 becomes a square, so the proportions are not kept.
    EXPECT_EQ(sizeOf(photo("avatar", client.id).body), std::pair(300, 300));
    EXPECT_GT(client.ask(MSG_UPLOAD_SELF_PHOTO_ID).status(), 0);

    // Reaching the review time is enough to accept the photo; no one has to call review().
    jump(Photos::kReviewSeconds);
    EXPECT_EQ(client.ask(MSG_UPLOAD_SELF_PHOTO_ID).status(), 0);
    EXPECT_EQ(client.ask(Writer(MSG_SYSTEM_TASK_INFO).u8(13, 0)).status(), 0);
    // The accepted status and the picture must both survive a restart.
    restart();
    EXPECT_EQ(photoStatus(client.id), "1");
    EXPECT_EQ(sizeOf(photo("getavatar", client.id, "&t=s").body), std::pair(100, 100));
    server->withLounge([&](Lounge& lounge) { lounge.photos.review(client.id, PhotoStatus::Rejected); });
    EXPECT_EQ(photo("getavatar", client.id).body, "2");
}

TEST_F(WebTest, BadUploadsAreTurnedAway) {
    TestClient client = loginGuest("device");
    const std::string name = std::to_string(client.id) + ".jpg";
    const std::string jpeg = greyJpeg(8, 8);
    EXPECT_EQ(upload(name, "no picture").body, "0");
    EXPECT_EQ(upload(name, "").body, "0");
    EXPECT_EQ(upload(name, greyJpeg(5000, 8)).body, "0");
    // The padding alone is as long as the largest body allowed, so the request is over the limit
    // and is refused by its HTTP status, not by a "0".
    EXPECT_EQ(upload(name, jpeg + std::string(HttpListener::kMaxBodySize, ' ')).status, 413);
    // From here on the picture is a good one, so only the name or the player's absence can be the
    // reason for the refusal.
    EXPECT_EQ(upload("../" + name, jpeg).body, "0");
    EXPECT_EQ(upload(std::to_string(server->computerPlayers()[0]) + ".jpg", jpeg).body, "0");
    client.disconnect();
    // Gives the server time to notice that the client has gone.
    advance(0.2);
    EXPECT_EQ(upload(name, jpeg).body, "0");
    // Still the status of a player without a photo: none of the attempts left anything behind.
    EXPECT_EQ(photoStatus(client.id), "3");
}

TEST_F(WebTest, EachOrderIsPaidOnceAndItsReceiptAddsUpToTheBalance) {
    TestClient client = loginGuest("device");
    struct Case {
        const char* service;
        int item, yuan, bonus, vipLevel;
    };
    // The yuan add up to 2, 8, 26, 126, 136 and 1136 from row to row, and the VIP level follows
    // that sum, not the single payment. The first row's bonus equals its price because it is the
    // player's first payment.
    constexpr Case kCases[] = {{"weipai", 3, 2, 2, 0},   {"weipai", 1, 6, 0, 0}, {"weipai", 2, 18, 0, 1},
                               {"aibei", 5, 100, 10, 2}, {"aibei", 1, 10, 1, 2}, {"aibei", 8, 1000, 150, 5}};
    int serial = 0;
    int diamonds = client.loginRecord.i32(85);
    for (const Case& test : kCases) {
        // Also counts the serial up, so the orders run from 1 to 6 and a failure names its row.
        SCOPED_TRACE(++serial);
        EXPECT_EQ(pay(client.id, test.service, test.item, serial), "1");
        client.expect(MSG_JI_FEI_NOTICE);
        const Received receipt = client.ask(MSG_JI_FEI_RESULT);
        EXPECT_EQ(receipt.size(), 24U);
        // Set only in the receipt of the player's first payment.
        EXPECT_EQ(receipt.u8(13), serial == 1);
        EXPECT_EQ(receipt.i32(14), test.yuan);
        EXPECT_EQ(receipt.u8(18), test.vipLevel);
        EXPECT_EQ(receipt.i32(19), test.bonus);
        EXPECT_EQ(receipt.u8(23), 1);
        diamonds += test.yuan + test.bonus;
    }
    // Every receipt has been fetched, so a status byte comes back instead of another one.
    EXPECT_GT(client.ask(MSG_JI_FEI_RESULT).status(), 0);

    restart();
    // The serial is still 6, which makes this the last order again; it must be known even after
    // the restart. The next three fail on the item, the service and the player.
    EXPECT_EQ(pay(client.id, "aibei", 8, serial), "0");
    EXPECT_EQ(pay(client.id, "aibei", 9, 100), "0");
    EXPECT_EQ(pay(client.id, "other", 1, 101), "0");
    EXPECT_EQ(pay(7, "aibei", 1, 102), "0");
    const Received record = loginGuest("device").loginRecord;
    // The refused orders have added nothing to the six paid ones.
    EXPECT_EQ(record.i32(85), diamonds);
    EXPECT_EQ(record.u8(233), 5);
    // The sum of the yuan column, without any bonus.
    EXPECT_EQ(record.i32(340), 1136);
    EXPECT_TRUE(record.i32(65) & 32);

    jump(30 * 24 * 3600);
    EXPECT_EQ(loginGuest("device").loginRecord.u8(233), 0) << "the VIP period is over";
}

TEST_F(WebTest, APaymentThatMissesItsClientIsInTheNextLoginAndNotToldTwice) {
    TestClient client = loginGuest("device");
    EXPECT_EQ(pay(client.id, "aibei", 1, 1), "1");
    client.disconnect();
    advance(0.2);
    EXPECT_EQ(pay(client.id, "aibei", 2, 2), "1");
    TestClient again = loginGuest("device");
    // The first payment earns its own amount as a bonus, so item 1 brings 10 + 10 here but 10 + 1
    // in the test above. Item 2, paid while the client was away, adds 20 + 2, which makes 42.
    EXPECT_EQ(again.loginRecord.i32(85) - client.loginRecord.i32(85), 10 + 10 + 20 + 2);
    EXPECT_GT(again.ask(MSG_JI_FEI_RESULT).status(), 0);
}

TEST_F(WebTest, TheWebRankingsCountEachDayApart) {
    const PlayerId id = loginGuest("device").id;
    // Reports a finished hand directly to the world's events, so that no game has to be played for
    // a win.
    const auto win = [&](int64_t coins) {
        server->withWorld([&](World& world) {
            world.events().handFinished(
                {.roomType = 1, .winner = world.accounts().find(id), .payout = coins});
        });
    };
    pay(id, "aibei", 7, 1);
    win(1'000'000);
    jump(24 * 3600);
    pay(id, "aibei", 8, 2);
    win(2'000'000);
    win(3'000'000);
    // Rankings count the yuan paid and leave out the bonus. A player missing from the ranking
    // would read as 0 through the map's operator[].
    EXPECT_EQ(ranked(post("rechargerank", "date=today"))[id], 1000);
    EXPECT_EQ(ranked(post("rechargerank", "date=yesterday"))[id], 500);
    EXPECT_EQ(ranked(post("rechargerank", "date=month"))[id], 1500);
    // 2,000,000 + 3,000,000 from today; the million won before the jump is not in it.
    EXPECT_EQ(ranked(post("winlist"))[id], 5'000'000);
}

TEST_F(WebTest, AnActivityShowsItsPicturesAndPaysOnce) {
    TestClient client = loginGuest("device");
    const auto form = [&](const std::string& id) {
        return "p=" + md5Hex("word") + "&id=" + id + "&qjwyid=" + std::to_string(client.id);
    };
    const auto checkPicture = [&](const std::string& address, size_t nameSize) {
        const std::string_view host = "http://web.test:80";
        // The address is built on the Host header that fetch sends. The assertion leaves only this
        // lambda, and the test goes on.
        ASSERT_TRUE(address.starts_with(host));
        EXPECT_EQ(address.size() - address.rfind('/') - 1, nameSize) << "the client's file name";
        EXPECT_EQ(get(address.substr(host.size())).status, 200);
    };
    // Reads the activity page to its last number: 0 when the prize is not earned yet, 1 when it
    // can be claimed, 2 when it has been.
    const auto stateOf = [&](const std::string& id) {
        Fields page{post("activity", form(id)).body};
        for (int text = 0; text < 4; ++text) EXPECT_FALSE(page.text().empty());
        page.number();
        checkPicture(page.text(), 24);
        return page.number();
    };

    Fields list{post("ActivityList").body};
    ASSERT_EQ(list.number(), 2);
    for (const char* id : {"1", "2"}) {
        list.take(8);
        EXPECT_EQ(list.text(), id);
        list.number();
        checkPicture(list.text(), 19);
        for (int text = 0; text < 3; ++text) EXPECT_FALSE(list.text().empty());
    }

    const int64_t coins = coinsOf(client.id);
    EXPECT_EQ(stateOf("1"), 1);
    EXPECT_EQ(post("getprize", form("1")).body, "1");
    EXPECT_EQ(post("getprize", form("1")).body, "0");
    EXPECT_EQ(stateOf("1"), 2);
    // The prize was claimed over the web, so the game client hears of it only after a poll.
    server->poll();
    client.expect(MSG_HUO_DONG_NOTICE);
    EXPECT_EQ(client.ask(MSG_HUO_DONG_REWARD).text(13, 100), "6666,8");
    // Fetching the reward empties it, so a second request finds nothing.
    EXPECT_EQ(client.ask(MSG_HUO_DONG_REWARD).text(13, 100), "0,0");

    EXPECT_EQ(stateOf("2"), 0);
    EXPECT_EQ(post("getprize", form("2")).body, "0");
    // Any payment will do to earn the second prize; it brings diamonds, so the coins compared
    // below are not affected.
    pay(client.id, "weipai", 3, 1);
    EXPECT_EQ(post("getprize", form("2")).body, "1");
    // The second prize is claimed but not fetched over the game connection, and has to reach the
    // account through the restart.
    restart();
    EXPECT_EQ(loginGuest("device").loginRecord.i64(69), coins + 6666 + 50'000)
        << "a prize that was not fetched";
}

TEST_F(WebTest, AnUpdateIsOfferedOnceItsPackageIsInTheDataFolder) {
    const std::string root = "/androidAppVersion/pelix/";
    const std::string folder = options.dataDir + "/update/";
    std::filesystem::create_directory(folder);
    std::ofstream(folder + "version") << "1.2.0\n";
    // The version file alone changes nothing: the built-in version is offered until the package
    // lies beside it.
    EXPECT_EQ(get(root + "version").body, "1.1.1");
    EXPECT_EQ(get(root + "com.pelix.lumo.zip").status, 404);

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next request.
    std::ofstream(folder + "com.pelix.lumo.zip") << "archive";
    std::ofstream(folder + "versionDetail") << "新玩法";
    // The line feed written to the file is not part of the answer.
    EXPECT_EQ(get(root + "version").body, "1.2.0");
    EXPECT_EQ(get(root + "versionDetail").body, "新玩法");
    EXPECT_EQ(get(root + "com.pelix.lumo.zip").body, "archive");
}

TEST_F(WebTest, AWebPortInUseIsNamed) {
    Options second = options;
    second.dataDir.clear();
    // The first server already listens on this port, so the second cannot bind it.
    second.ports.photo = server->ports().web;
    // A start that succeeds gives no text, which becomes "" and fails the search for the port
    // number.
    EXPECT_NE(LocalServer(second).start().value_or("").find(std::to_string(second.ports.photo)),
              std::string::npos);
}

}  // namespace
}  // namespace server
