/*
 * Runs the real link, with its receive thread, against two loopback servers that stand for the
 * master and the game server. Bytes a server writes are cut into messages and queued by the
 * receive thread or by receiveNow(); a frame on the test's thread then takes one from the queue,
 * which ends up in posts or, for a lost link, in losses. Two clocks are at work: heartbeats follow
 * the engine's clock, which moves only when a test advances it, while waits and time limits use
 * real time.
 */
#include <sys/resource.h>

#include <csignal>
#include <future>

#include "net/Loopback.h"
#include "net/NetFixture.h"
#include "toolkit/Settings.h"

namespace jinhua::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Posts = std::vector<std::string>;

const std::string kHeartbeat = "\x00\x0D\x00\x0B\x00\x00\x00\x01\x00\x00\x00\x00\x00"s;

std::string onLineCount(int count) {
    return Wire(62, 17).i32(13, count).bytes();
}

// Measures real time, which advancing the engine's clock does not touch.
template <class Work>
std::chrono::steady_clock::duration timeOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

class Link : public NetFixture {
protected:
    // The addresses are set before the thread starts and before anything connects, since both
    // ports are picked afresh for each test.
    Link() {
        settings().servers.masterPort = master.port();
        model.setGameServerIP("127.0.0.1");
        model.setGameServerPort(game.port());
        link.createReceiveThread();
    }
    // The thread ends first, while the settings and both servers still exist; the servers are
    // members and close only after this body.
    ~Link() override {
        link.destroyReceiveThread();
        settings() = {};
    }

    // Any earlier connection is closed on the server's side by accept(). A failed ASSERT leaves
    // only this helper, not the test.
    void connectToGame() {
        link.changeToGamingSocket();
        ASSERT_TRUE(game.accept());
    }
    /// Leaves the reading to the receive thread.
    void awaitQueued(size_t count) {
        ASSERT_TRUE(eventually([&] { return link.queuedResponses() >= count; }));
    }
    static void frame() { engine::runScheduler(0); }
    // Goes second by second, so that whatever falls due on the way is handled at its own time and
    // not in one jump at the end.
    void pass(int seconds) {
        for (; seconds > 0; --seconds) {
            engine::clock::advance(1);
            link.receiveNow();
        }
    }

    Loopback master;
    Loopback game;
};

TEST_F(Link, LoginChainUsesFreshMasterConnectionsThenMovesToTheGameServer) {
    settings().servers.masterHost = "localhost";
    // Left empty, so the address used for the last step can only come from the master server's
    // reply.
    model.setGameServerIP("");
    // The constructor has started the thread already; a second call must do no harm.
    link.createReceiveThread();

    ask(MSG_IP_AND_PORT);
    ASSERT_TRUE(master.accept());
    EXPECT_EQ(Wire(master.read(19)).code(), 0);
    // The address is sent last octet first: 1 at offset 13 and 127 at 16 give 127.0.0.1. The port
    // follows at 17.
    master.write(Wire(0, 19).u8(13, 1).u8(16, 127).u16(17, game.port()).bytes());
    awaitQueued(1);
    frame();
    EXPECT_TRUE(master.seesTheEnd());

    ask(MSG_MASTER_SERVER_LOGIN, {{"username", "lee"}, {"password", "abc"}});
    ASSERT_TRUE(master.accept());
    EXPECT_EQ(Wire(master.read(201)).code(), 1);
    master.write(Wire(1, 201).text(82, "secret-key").bytes());
    // Closing after a complete reply is no loss, as the count of 0 below shows.
    master.hangUp();
    awaitQueued(1);
    frame();

    ask(MSG_GAME_SERVER_LOGIN, {{"username", "lee"}});
    ASSERT_TRUE(game.accept());
    EXPECT_EQ(Wire(game.read(171)).text(82, 45), "secret-key");
    EXPECT_EQ(posts, (Posts{"0", "1"}));
    EXPECT_EQ(losses, 0);
    // The last text is the start of the password's digest, which must stay out of the log as well.
    EXPECT_FALSE(log.contains("secret-key") || log.contains("abc") || log.contains("90015098"));
}

TEST_F(Link, KeepsTheFramingThroughSingleBytesAndALongPause) {
    connectToGame();
    const std::string message = onLineCount(7);
    for (size_t i = 0; i < message.size(); ++i) {
        EXPECT_EQ(link.queuedResponses(), 0u);
        game.write(message.substr(i, 1));
        // The long pause comes after byte 15 of 17, inside the body. The check at the top of the
        // loop shows that no part of a message is queued early.
        std::this_thread::sleep_for(i == 14 ? 1200ms : 1ms);
    }
    // 8192 bytes is the longest message accepted. It is queued but posts nothing, so two posts
    // come from three messages.
    game.write(Wire(61, 8192).bytes() + onLineCount(8));
    awaitQueued(3);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(posts, (Posts{"62 allOnlineNum=7", "62 allOnlineNum=8"}));
}

TEST_F(Link, PostsABurstOneMessageAFrameInOrder) {
    connectToGame();
    std::string burst;
    for (int i = 0; i < 200; ++i) burst += onLineCount(i);
    game.write(burst);
    awaitQueued(200);
    for (size_t i = 0; i < 200; ++i) {
        frame();
        ASSERT_EQ(posts.size(), i + 1);
        ASSERT_EQ(posts.back(), "62 allOnlineNum=" + std::to_string(i));
    }
}

TEST_F(Link, ANewConnectionStartsEmptyAndDoesNotWaitForTheOldOne) {
    connectToGame();
    const auto took = timeOf([&] {
        for (int i = 0; i < 20; ++i) {
            // Leaves 9 of 17 bytes unfinished. If they survived the reconnect, the next message
            // would be joined to them and cut at the wrong place.
            game.write(onLineCount(1).substr(0, 9));
            link.receiveNow();
            connectToGame();
            game.write(onLineCount(2));
            awaitQueued(1);
            frame();
        }
    });
    EXPECT_EQ(posts, Posts(20, "62 allOnlineNum=2"));
    EXPECT_LT(took, 2s);  // waiting out a quiet pass each time would take five
}

TEST_F(Link, AnImpossibleLengthDropsTheLink) {
    // 0 and 12 are shorter than the 13-byte head, and 8193 is one over the longest message.
    for (int length : {0, 12, 8193}) {
        losses = 0;
        connectToGame();
        game.write(Wire(62, 13).u16(0, length).bytes());
        awaitQueued(1);
        frame();
        EXPECT_EQ(losses, 1) << length;
        EXPECT_TRUE(game.seesTheEnd());
    }
}

TEST_F(Link, AResetIsALossAtOnceAndDoesNotSpinMeanwhile) {
    // Processor time of the whole process, user and system together, so the receive thread is
    // counted too.
    const auto processorMicros = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000 + usage.ru_utime.tv_usec +
               usage.ru_stime.tv_usec;
    };
    connectToGame();
    game.reset();
    const auto before = processorMicros();
    std::this_thread::sleep_for(300ms);
    // At most a tenth of the 300 ms. A thread that kept polling the dead socket without waiting
    // would use nearly all of it.
    EXPECT_LT(processorMicros() - before, 30'000);
    frame();
    frame();
    EXPECT_EQ(losses, 1);

    connectToGame();
    // By default this signal ends the process, so reaching the next line is part of the test.
    raise(SIGPIPE);  // somebody else's
    ask(MSG_HAND_UP);
    EXPECT_EQ(Wire(game.read(13)).code(), 17);
}

TEST_F(Link, AServerThatHangsUpIsALossOnceWhatItSentIsPosted) {
    // Runs frames without moving the engine's clock, so the loss must come from the closed
    // connection and not from missed heartbeats.
    const auto lossWithoutTheClock = [this] {
        return eventually([this] {
            frame();
            return losses == 1;
        });
    };
    connectToGame();
    game.write(onLineCount(5));
    game.hangUp();
    EXPECT_TRUE(lossWithoutTheClock());
    EXPECT_EQ(posts, Posts{"62 allOnlineNum=5"});

    // A master server that goes in the middle of its reply
    losses = 0;
    ask(MSG_IP_AND_PORT);
    ASSERT_TRUE(master.accept());
    EXPECT_EQ(Wire(master.read(19)).code(), 0);
    // 15 of the reply's 19 bytes: the loss is reported and the fragment is never posted.
    master.write(Wire(0, 19).bytes().substr(0, 15));
    master.hangUp();
    EXPECT_TRUE(lossWithoutTheClock());
    EXPECT_EQ(posts.size(), 1u);
}

TEST_F(Link, AFloodDropsTheLinkBeforeTheQueueGrowsLarge) {
    struct Flood {
        Wire message;
        int copies;  // of the message in each write
    };
    const Flood floods[] = {
        {Wire(MSG_OTHER_LA_BA, 8192).u8(13, 1).u16(15, 8176), 1},  // horn lines, the longest there are
        {Wire(MSG_ALL_ONLINE_NUM, 17), 4000},                      // many short messages
    };
    for (const Flood& flood : floods) {
        losses = 0;
        posts.clear();
        connectToGame();
        std::string burst;
        for (int i = 0; i < flood.copies; ++i) burst += flood.message.bytes();
        // Before the main thread has taken a single message
        const size_t flooded = game.flood(burst, 32 << 20);
        EXPECT_LT(flooded, 6u << 20) << flood.message.code();
        // One entry is left, the loss itself; the messages queued before it are gone.
        EXPECT_TRUE(eventually([this] { return link.queuedResponses() == 1; }));
        frame();
        EXPECT_EQ(losses, 1);
        EXPECT_TRUE(posts.empty());
    }
}

TEST_F(Link, ARefusedConnectionIsALossAndLaterRequestsDoNotStall) {
    master.refuseConnections();
    ask(MSG_IP_AND_PORT);
    frame();
    EXPECT_EQ(losses, 1);
    EXPECT_LT(timeOf([&] {
                  for (int i = 0; i < 8; ++i) ask(MSG_HAND_UP);
              }),
              1s);
}

TEST_F(Link, AServerThatNeverAnswersIsGivenUpAfterThreeSeconds) {
    const Loopback full(0);
    model.setGameServerPort(full.port());
    // With a backlog of 0, this connection takes the only place in the listener's queue. Nobody
    // accepts it, so the link's own attempt gets no answer at all, which is different from being
    // refused.
    ODSocket onlyPlace;
    ASSERT_TRUE(onlyPlace.Create(AF_INET, SOCK_STREAM, 0) && onlyPlace.Connect("127.0.0.1", full.port()));

    const auto took = timeOf([&] { link.changeToGamingSocket(); });
    EXPECT_GT(took, 2900ms);
    EXPECT_LT(took, 6s);
    frame();
    EXPECT_EQ(losses, 1);
}

TEST_F(Link, AServerThatReadsSlowlyGetsEverythingInOrderWhileNoSendWaits) {
    connectToGame();
    std::string bytes;
    std::chrono::steady_clock::duration longest{};
    for (int i = 0; bytes.size() < 200'000; ++i) {
        // The number in front makes each message different, so a swapped or repeated one shows up
        // when the bytes are compared.
        const std::string message = std::to_string(i) + std::string(400, 'x');
        bytes += message;
        longest = std::max(longest, timeOf([&] { link.send(message); }));
        if (longest > 500ms) break;  // rather than stall for minutes
    }
    EXPECT_LT(longest, 50ms);
    EXPECT_GT(link.unsentBytes(), 0u);  // the server's buffers are full

    // The heartbeat that falls due meanwhile waits its turn too, and its pass does not wait for it.
    EXPECT_LT(timeOf([&] { pass(15); }), 50ms);
    EXPECT_EQ(game.read(bytes.size()), bytes);
    EXPECT_EQ(game.read(13), kHeartbeat);
    EXPECT_TRUE(game.isQuiet());
    EXPECT_EQ(losses, 0);
}

TEST_F(Link, AServerThatStopsReadingWhileTheGameAnswersItsNoticesIsALoss) {
    connectToGame();
    const std::string notices = Wire(MSG_HUO_DONG_NOTICE, 13).bytes() + Wire(MSG_JI_FEI_NOTICE, 13).bytes();
    std::chrono::steady_clock::duration longestFrame{};
    for (int batch = 0; batch < 200 && losses == 0; ++batch) {
        std::string burst;
        // 25 pairs make the 50 notices that the loop below answers one by one. The server never
        // reads the answers, so they pile up on the client's side.
        for (int i = 0; i < 25; ++i) burst += notices;
        game.write(burst);
        // Each frame decodes one notice and answers it, as they arrive, until the link drops.
        for (int answered = 0; answered < 50 && losses == 0;) {
            if (!eventually([&] { return link.queuedResponses() > 0; })) break;
            longestFrame = std::max(longestFrame, timeOf(frame));
            ++answered;
        }
        if (longestFrame > 500ms) break;  // rather than stall for minutes
    }
    EXPECT_LT(longestFrame, 100ms);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(link.unsentBytes(), 0u);
    const std::vector<int> codes = sentCodes();
    EXPECT_GT(codes.size(), 2000u);
    EXPECT_EQ(codes[0], MSG_HUO_DONG_REWARD);
    EXPECT_EQ(codes[1], MSG_JI_FEI_RESULT);
}

TEST_F(Link, BeatsEveryFifteenSecondsAndGivesUpAtSeventyFive) {
    connectToGame();
    for (int beat = 0; beat < 4; ++beat) {
        game.write(Wire::status(11, 0).bytes());  // not the reply, which is a bare head
        pass(14);
        EXPECT_TRUE(game.isQuiet());
        pass(1);
        EXPECT_EQ(game.read(13), kHeartbeat);
    }
    pass(14);
    EXPECT_TRUE(game.isQuiet());
    // Beats went out at 15, 30, 45 and 60 seconds. At 75 the link is dropped instead of sending a
    // fifth.
    pass(1);
    EXPECT_TRUE(game.seesTheEnd());
    EXPECT_EQ(link.queuedResponses(), 1u);
    frame();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(sentCodes(), std::vector<int>(4, 11));
}

TEST_F(Link, TheThreadBeatsByItselfAndAReplyRestartsTheClock) {
    connectToGame();
    for (size_t beat = 1; beat <= 6; ++beat) {
        // Only the clock moves here, so the beat must come from the thread. Six rounds make 90
        // seconds, past the limit of 75, and the link lives because each reply restarts the count.
        engine::clock::advance(15);
        ASSERT_EQ(game.read(13), kHeartbeat);
        game.write(kHeartbeat);
        awaitQueued(beat);
    }
    pass(14);
    EXPECT_TRUE(game.isQuiet());
}

TEST_F(Link, InTheBackgroundNoBeatGoesOutButTheClockRuns) {
    connectToGame();
    model.setPended(true);
    // Beats fall due at 15 and 30 seconds and are held back; both go out on return, hence the 26
    // bytes.
    pass(31);
    EXPECT_TRUE(game.isQuiet());
    model.setPended(false);
    EXPECT_EQ(game.read(26), kHeartbeat + kHeartbeat);

    model.setPended(true);
    // 31 + 44 makes 75 seconds without a reply, and being in the background does not stop that
    // count.
    pass(44);
    EXPECT_TRUE(game.seesTheEnd());
}

TEST_F(Link, TheMasterServerGetsNoHeartbeatEvenAtTheGameServersAddress) {
    model.setGameServerPort(master.port());
    link.changeToMasterSocket();
    ASSERT_TRUE(master.accept());
    // Well past the 75 seconds at which a silent game server would be given up.
    pass(100);
    EXPECT_TRUE(master.isQuiet());
    EXPECT_EQ(link.queuedResponses(), 0u);
}

TEST_F(Link, ClearingTheQueueKeepsOneLoss) {
    link.queueResponse(Wire(62, 17));
    link.clearResponseQueue();
    EXPECT_EQ(link.queuedResponses(), 0u);

    link.reconnect();
    link.queueResponse(Wire(62, 17));
    link.queueResponse(Wire(4000, 13));
    // Both ordinary messages go, but the loss from reconnect() must survive, and the two frames
    // below may report it only once.
    link.clearResponseQueue();
    frame();
    frame();
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(posts.empty());
}

TEST_F(Link, TheReceiveTapMayAlterOrWithhold) {
    link.setReceiveTap([](SocketResponse& response) {
        // The last byte is the low byte of the count. 1 becomes 2 and is withheld; 2 becomes 4 and
        // is posted.
        response.data.back() *= 2;
        return response.data.back() != 2;
    });
    for (int count : {1, 2}) {
        link.queueResponse({onLineCount(count)});
        frame();
    }
    EXPECT_EQ(posts, Posts{"62 allOnlineNum=4"});
}

TEST(LinkTeardown, EndsAtOnceDuringAReadAndCanStartAgain) {
    const support::FakeHttp http;
    Loopback game;
    std::chrono::steady_clock::duration took{};
    for (int run = 0; run < 20; ++run) {
        controlCenter().setGameServerIP("127.0.0.1");
        controlCenter().setGameServerPort(game.port());
        socketClient().createReceiveThread();
        socketClient().changeToGamingSocket();
        ASSERT_TRUE(game.accept());
        // One whole message and 15 of the next one's 17 bytes, so the teardown finds the thread
        // with a read half done.
        game.write(onLineCount(1) + onLineCount(2).substr(0, 15));
        ASSERT_TRUE(eventually([] { return socketClient().queuedResponses() == 1; }));
        took += timeOf(GlobalClient::destroyInstance);
        EXPECT_TRUE(game.seesTheEnd());
    }
    EXPECT_LT(took, 2s);
    engine::collectGarbage();
}

}  // namespace
}  // namespace jinhua::test
