/*
 * Requests go to a small local server, and their replies are delivered only when the scheduler
 * runs, so a test decides in which frame a callback happens. The cases cover what is sent, which
 * replies count as failures, how long a request's target is kept alive, and what a shutdown does
 * to transfers and waiting replies. The last request test uses a fake in place of the server to
 * have two replies wait for one frame.
 */
#include "engine/services/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "TinyServer.h"
#include "engine/core/Scheduler.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/TempDir.h"

namespace engine::http {
namespace {

using namespace std::chrono_literals;
using support::TinyServer;
using Stopwatch = std::chrono::steady_clock;

// Reports through the flag whether it still exists. The flag must outlive it, since the destructor
// writes to it.
struct Target : Object {
    explicit Target(bool& flag) : alive(flag) { alive = true; }
    ~Target() override { alive = false; }
    bool& alive;
};

class HttpTest : public testing::Test {
protected:
    // Runs before the members go, so no transfer is left when the server stops.
    void TearDown() override { shutdown(); }

    // Makes the asynchronous send look like a plain call: it waits in steps of up to 5 ms and runs
    // the scheduler after each, because that is what invokes the callback. Any callback in the
    // request is replaced, and after 15 s without a reply the test fails.
    static Response fetch(Request request) {
        std::optional<Response> reply;
        request.callback = [&reply](const Response& response) { reply = response; };
        send(std::move(request));
        for (const auto end = Stopwatch::now() + 15s; !reply && Stopwatch::now() < end;) {
            waitUntilIdle(0.005);
            runScheduler(0);
        }
        EXPECT_TRUE(reply) << "no callback";
        return reply.value_or(Response{});
    }

    support::TempDir dir;
    // The order of these members matters: the URL needs the folder, and the server's table needs
    // both the URL and the binary body.
    const std::string fileUrl = "file://" + dir.write("secret", "secret");
    const std::string binary{"a\0\xff\r\n", 5};
    // A path not listed here, such as /stall, is never answered. /big-unannounced gives no length,
    // so its size shows only as the bytes arrive, and /cut promises ten bytes but sends three.
    TinyServer server{{
        {"/ok", TinyServer::ok(binary)},
        {"/big", TinyServer::ok(std::string(200'000, 'x'))},
        {"/big-unannounced", "HTTP/1.0 200 OK\r\n\r\n" + std::string(200'000, 'x')},
        {"/cut", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc"},
        {"/garbage", "\x01\x02 not http"},
        {"/missing", "HTTP/1.0 404 Not Found\r\n\r\nan error page"},
        {"/moved", "HTTP/1.0 302 Found\r\nLocation: /ok\r\n\r\n"},
        {"/loop", "HTTP/1.0 302 Found\r\nLocation: /loop\r\n\r\n"},
        {"/to-file", "HTTP/1.0 302 Found\r\nLocation: " + fileUrl + "\r\n\r\n"},
    }};
};

TEST_F(HttpTest, APostCarriesItsHeadersAndBytesAndComesBackWithItsTag) {
    const Response reply = fetch({.url = server.url("/ok"),
                                  .method = Method::Post,
                                  .body = binary,
                                  .headers = {"content-type:multipart/form-data; boundary=x"},
                                  .tag = "upload"});
    EXPECT_TRUE(reply.succeeded) << reply.error;
    EXPECT_EQ(reply.body, binary);
    EXPECT_EQ(reply.tag, "upload");

    const std::string seen = server.lastRequest();
    EXPECT_TRUE(seen.starts_with("POST /ok "));
    // The header goes out exactly as given, and no second content type for forms is added beside
    // it.
    EXPECT_NE(seen.find("\r\ncontent-type:multipart/form-data; boundary=x\r\n"), std::string::npos);
    EXPECT_EQ(seen.find("urlencoded"), std::string::npos);
    EXPECT_TRUE(seen.ends_with("\r\n\r\n" + binary));
}

TEST_F(HttpTest, AGetFollowsARedirectAndBypassesTheProxyForThisMachine) {
    // A request sent through this proxy address would fail, so success shows that the local server
    // was reached directly.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    EXPECT_EQ(fetch({.url = server.url("/moved")}).body, binary);
    EXPECT_TRUE(server.lastRequest().starts_with("GET /ok "));
    // The environment is changed back only once no request of this test is under way.
    shutdown();
    unsetenv("http_proxy");
}

TEST_F(HttpTest, BadRepliesAndOtherProtocolsFailWithAReasonAndNoBody) {
    for (const std::string& url :
         {server.url("/big"), server.url("/big-unannounced"), server.url("/cut"), server.url("/garbage"),
          server.url("/missing"), server.url("/loop"), server.url("/to-file"), fileUrl,
          std::string("http://127.0.0.1:1/"), std::string()}) {
        // One byte less than the big bodies, so both of them go over the limit.
        const Response reply = fetch({.url = url, .maxBodyBytes = 199'999});
        EXPECT_FALSE(reply.succeeded) << url;
        // What did arrive, such as the three bytes of /cut or the text of the error page, must not
        // be passed on.
        EXPECT_EQ(reply.body, "") << url;
        EXPECT_NE(reply.error, "") << url;
    }
}

TEST_F(HttpTest, ProgressRisesToAHundred) {
    std::vector<int> steps;
    const Response reply =
        fetch({.url = server.url("/big"), .maxBodyBytes = 200'000, .onProgress = [&steps](int percent) {
                   steps.push_back(percent);
               }});
    EXPECT_EQ(reply.body.size(), 200'000u);
    ASSERT_GT(steps.size(), 1u);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_EQ(steps.back(), 100);
}

TEST_F(HttpTest, ASilentServerIsGivenUp) {
    EXPECT_FALSE(fetch({.url = server.url("/stall"), .stallTimeoutSeconds = 1}).succeeded);
}

TEST_F(HttpTest, AStalledTransferHoldsUpNeitherAnotherNorTheShutdown) {
    bool alive = false;
    send({.url = server.url("/stall"), .target = make<Target>(alive), .callback = [](const Response&) {
              ADD_FAILURE();
          }});
    // Completes while the first request is still stalled, which the next line confirms by finding
    // work left.
    EXPECT_TRUE(fetch({.url = server.url("/ok")}).succeeded);
    EXPECT_FALSE(waitUntilIdle(0));

    const auto start = Stopwatch::now();
    shutdown();
    // The shutdown must cut the stalled transfer off instead of waiting for it to end.
    EXPECT_LT(Stopwatch::now() - start, 2s);
    EXPECT_TRUE(waitUntilIdle(0));
    collectGarbage();
    EXPECT_FALSE(alive);
    // A request after a shutdown starts the service up again.
    EXPECT_TRUE(fetch({.url = server.url("/ok")}).succeeded);
}

TEST_F(HttpTest, TheTargetLivesUntilTheFrameThatDeliversTheReply) {
    bool alive = false;
    int calls = 0;
    send({.url = server.url("/ok"), .target = make<Target>(alive), .callback = [&](const Response&) {
              ++calls;
          }});
    // Idle means that the transfer is over, not that its callback has run; until then the waiting
    // reply keeps the target alive.
    ASSERT_TRUE(waitUntilIdle(10));
    collectGarbage();
    EXPECT_TRUE(alive);
    EXPECT_EQ(calls, 0);

    runScheduler(0);
    collectGarbage();
    EXPECT_FALSE(alive);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpTest, AReplyThatWaitsForItsFrameIsDroppedByAShutdown) {
    support::FakeHttp web;
    web.always("", "");
    // Both replies wait for the same frame. The first callback shuts everything down, so the
    // second must be dropped although it had already arrived.
    send({.url = "http://first", .callback = [](const Response&) { shutdown(); }});
    send({.url = "http://second", .callback = [](const Response&) { ADD_FAILURE(); }});
    runScheduler(0);
    // Shows that the second request did go out, so its callback was dropped rather than never due.
    EXPECT_EQ(web.sent().size(), 2u);
}

TEST(FormBodyTest, AValueCannotAddAField) {
    // Reserved characters and each UTF-8 byte become percent codes: the space is %20, not a plus,
    // and 金 is the three bytes E9 87 91. Letters, digits and - _ . ~ stay as they are.
    EXPECT_EQ(formBody({{"name", "金 a&b=c+%"}, {"id", "A-z_0.9~"}}),
              "name=%E9%87%91%20a%26b%3Dc%2B%25&id=A-z_0.9~");
}

}  // namespace
}  // namespace engine::http
