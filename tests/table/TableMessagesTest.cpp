// The card table under messages that the local server would not send, or not at that moment.

#include <algorithm>
#include <random>

#include "net/Messages.h"
#include "net/SocketClient.h"
#include "screens/common/RoomEntry.h"
#include "screens/lobby/SelectLevel.h"
#include "support/basics/LogCapture.h"
#include "support/game/TableGame.h"
#include "toolkit/SceneManage.h"

namespace jinhua::test {
namespace {

/// A table that hears only what the test sends: the server does not know that the player sits there.
class TableMessages : public TableGame {
protected:
    // The server's replies are needed to reach the lobby, so the tap goes in only afterwards; from
    // then on only heartbeat replies still get through. Setting the player's id to kMe makes the
    // seat that carries kMe in a snapshot the own one.
    void enter(const Wire& table) {
        enterLobby();
        controlCenter().qjwyid = kMe;
        controlCenter().setJinBi(10'000'000);
        socketClient().setReceiveTap(
            [](SocketResponse& response) { return Wire(response.data).code() == MSG_HEART_BREAK; });
        reenter(table);
    }
    // The message goes through the same queue as a real reply, and the one frame lets the table
    // handle it, so a test can check the outcome as soon as this returns.
    void deliver(const Wire& message) {
        controlCenter().postResponse(message);
        frame();
    }
    // The snapshot has to be parsed before the scene is switched, because the new table layer
    // builds its seats from what the model then holds.
    void reenter(const Wire& table) {
        controlCenter().parseResponse(table.bytes());
        loadTableSheets();
        SceneManage::SWitchToScene(SCENE_JH, ANIM_NONE, 0);
        ASSERT_NE(waitFor<JHLayer>(), nullptr);
    }
    /// The same hand, which the player only watches, with Ann to move.
    static Wire watched(int code = MSG_ENTER_ROOM) { return snapshot(code).i32(323, 0).i32(469, 2); }
    // The field at 363 is the state of the table, and the status of a seat lies at 323 + 4 * seat.
    // Zeroing 323, 331 and 339 therefore puts seats 0, 2 and 4, the occupied ones, out of the
    // hand.
    static Wire idle(int code) { return snapshot(code).i32(363, 0).i32(323, 0).i32(331, 0).i32(339, 0); }
    // Chips are direct children of the table and take their tags from TAG_CHIP up to, but not
    // including, TAG_BTN_LEAVE.
    static int chipCount() {
        return static_cast<int>(std::ranges::count_if(table()->children(), [](const engine::Node* node) {
            return node->tag() >= TAG_CHIP && node->tag() < TAG_BTN_LEAVE;
        }));
    }
};

TEST_F(TableMessages, EnteringAHandFoldsTheOwnSeatAndPassesTheTurnOnOnlyFromIt) {
    // The player is on seat 2, between Ann on 0 and Bob on 4, and has the turn with 20 s left.
    const Wire midHand =
        snapshot().i64(13, kAnn).i64(29, kMe).text(375, "3,17,2").i64(489, 24'000).i32(343, 1);
    enter(Wire(midHand).i32(469, 2));
    EXPECT_EQ(controlCenter().actingSeat, 4);
    // The snapshot left 20 s to seat 2. A value above 24 can only be a fresh turn, not the
    // remainder handed on to seat 4.
    EXPECT_GT(controlCenter().turnTimeLeft, 24) << "the next seat starts a turn of its own";
    EXPECT_NE(part(TAG_FOLDED_MARK + 2), nullptr);
    EXPECT_NE(part(TAG_LOOKED_MARK + 0), nullptr);
    EXPECT_EQ(part(TAG_AVATAR + 2)->position(), engine::Vec2(358, 160));
    // A pot of 24000 is laid out as three chips of 8000, not as 24 of 1000.
    EXPECT_EQ(sprites("xiaochouma_zhongji5.png").size(), 3u);
    EXPECT_EQ(textOf(TAG_POT_LABEL), "24000");
    wait(0.5f);
    screenshot("table-entered-mid-hand");

    // With Ann thinking, the fold leaves her the turn and the time she has left.
    reenter(Wire(midHand).i32(469, 0));
    EXPECT_NE(part(TAG_FOLDED_MARK + 2), nullptr);
    EXPECT_EQ(controlCenter().actingSeat, 0);
    EXPECT_LT(controlCenter().turnTimeLeft, 20.1f);
    // Of the 20 s that Ann had left, 15 remain after this wait. The limits of 20.1 and 15.1 leave
    // a little room for frame time.
    wait(5);
    EXPECT_EQ(controlCenter().actingSeat, 0);
    EXPECT_EQ(controlCenter().getNotLosePlayerNum(), 2);
    EXPECT_LT(controlCenter().turnTimeLeft, 15.1f);
}

TEST_F(TableMessages, ASilentSeatIsFoldedAfterItsGraceUnlessItMovesWithinIt) {
    enter(watched());
    // Ann on seat 2 has outlasted the time in the snapshot, yet her move is still accepted and
    // hands the turn to Bob on seat 4. His own silence is then tolerated for 26.5 s and ends in a
    // fold before 27.5 s.
    wait(21);
    deliver(action(MSG_OTHER_ACTION, ACTION_GENZHU, 2, 1000));
    wait(26.5f);
    EXPECT_EQ(controlCenter().getNotLosePlayerNum(), 2);
    wait(1);
    EXPECT_NE(part(TAG_FOLDED_MARK + 4), nullptr);
    // With Bob folded and the player only watching, Ann is the last one in the hand, so the win is
    // shown at her seat.
    EXPECT_EQ(part(TAG_OTHER_WIN)->position(), part(TAG_AVATAR + 2)->position());

    // A second report of the same end settles nothing twice.
    deliver(action(MSG_OTHER_ACTION, 0, 0).u8(13, RESULT_SEAT_FOLDED).i32(105, 1).i32(109, 4));
    EXPECT_EQ(std::ranges::count(sounds, "music/pkmiss.mp3"), 1);
    wait(10);
    // The hand ended twice, by the table's own timer and by the message, but the table asked for a
    // new snapshot only once.
    EXPECT_EQ(sent(MSG_TABLE_INFO).size(), 1u);
}

TEST_F(TableMessages, AmountsAreShownInFullAndChipsStayWithinTheirTags) {
    // Six billion does not fit into 32 bits. It is shown in units of a hundred million with two
    // decimals: 6,000,000,000 / 100,000,000 = 60.00.
    enter(watched().i64(489, 6'000'000'000));
    EXPECT_EQ(textOf(TAG_POT_LABEL), "60.00亿");
    EXPECT_EQ(textOf(TAG_AVATAR + 2, TAG_AVATAR_COINS), "50.00亿");
    // A stake this large stands for far more chips than there are tags. The count must stop where
    // the tag range ends; one chip more would take the tag of the leave button, which is looked up
    // by that tag below.
    deliver(action(MSG_OTHER_ACTION, ACTION_GENZHU, 2, INT32_MAX));
    EXPECT_EQ(chipCount(), TAG_BTN_LEAVE - TAG_CHIP);
    EXPECT_EQ(table()->childAs<engine::Sprite>(TAG_BTN_LEAVE)->picture(), "caidan_anniu_2.png");
    EXPECT_LT(sprites("xiaochouma_zhongji5.png").size(), 60u) << "covered chips are not drawn";

    deliver(action(MSG_OTHER_ACTION, ACTION_JIAZHU, 4, 1000).i32(31, 0));
    deliver(action(MSG_OTHER_ACTION, ACTION_QIPAI, 2));
    // Bob wins the old pot and Ann's stake, 6,000,000,000 + 2,147,483,647 = 8,147,483,647, and his
    // own 1000 is too small to show. The sum has to be made in 64 bits.
    EXPECT_EQ(textOf(TAG_WIN_LABEL), "+81.47亿");
}

TEST_F(TableMessages, SeatsFollowThePlayerPush) {
    enter(idle(MSG_ENTER_ROOM));
    // The level of 200 at offset 67 has no picture of its own and ends up as vip8.png, so an odd
    // value from the server must not lead to a missing file.
    deliver(seatPush(SMALL_MSG_ZUOXIA, 8, 1, TABLE_IDLE)
                .text(23, "名字很长很长的已婚女士")
                .u8(67, 200)
                .i64(126, 9));
    EXPECT_EQ(table()->childAs<engine::Label>(TAG_NAME_PLATE + 1, TAG_PLATE_NAME)->color(),
              (engine::Color{255, 0, 255}));
    EXPECT_NE(sprite("vip8.png"), nullptr);

    deliver(seatPush(SMALL_MSG_JUSHOU, 8, 1, TABLE_ZHUNBEI).i32(76, SEAT_READY).i64(93, 16));
    EXPECT_EQ(part(TAG_READY_CLOCK), nullptr);
    deliver(seatPush(SMALL_MSG_JUSHOU, kAnn, 2, TABLE_ZHUNBEI).i32(76, SEAT_READY).i64(93, 3));
    // The clock was started with 3 in the field at 93. After 1.1 s some 1.9 s are left, which
    // reads as 1 in whole seconds.
    wait(1.1f);
    EXPECT_EQ(textOf(TAG_READY_CLOCK, TAG_READY_SECONDS), "1");
    EXPECT_EQ(part(TAG_BTN_READY), nullptr);
    deliver(seatPush(SMALL_MSG_LIKAI, kAnn, 2, TABLE_IDLE));
    EXPECT_EQ(part(TAG_READY_CLOCK), nullptr);
    EXPECT_EQ(part(TAG_AVATAR + 2), nullptr);
    EXPECT_NE(part(TAG_BTN_READY), nullptr)
        << "the countdown was called off, so the player may get ready again";

    // A seat that is taken while its last player is still being kicked out stays.
    deliver(
        seatPush(SMALL_MSG_BEITI, kBob, 4, TABLE_IDLE).i64(102, 8).i32(110, 1).i64(114, kBob).i32(122, 4));
    deliver(seatPush(SMALL_MSG_ZUOXIA, 9, 4, TABLE_IDLE).text(23, "Cy").i32(63, 2).i64(126, kNoUser));
    // The wait outlasts the kick of Bob. Its end must not clear the seat, because by then it
    // belongs to player 9.
    wait(4);
    EXPECT_EQ(textOf(TAG_NAME_PLATE + 4, TAG_PLATE_NAME), "Cy");

    controlCenter().getPlayerInfoBySeat(4)->level = 3;
    deliver(textReply(MSG_SELF_REWARD, "0$0$14,A|14,B|9,C$1$0$800"));
    ASSERT_TRUE(waitUntil([] { return part(TAG_LEVEL_UP); }, 4));
    EXPECT_EQ(part(TAG_LEVEL_UP)->position(), part(TAG_AVATAR + 4)->position());
    wait(1);
    screenshot("table-level-up");

    // The answer that the player has no seat is treated like a kick: the flag is set and the table
    // gives way to the choice of level.
    deliver(Wire::status(MSG_TABLE_INFO, RESULT_NOT_SEATED));
    EXPECT_TRUE(controlCenter().kickedOut);
    EXPECT_NE(waitFor<SelectLevel>(), nullptr);
}

// Random messages and taps are thrown at the table for twelve rounds. After each round two
// snapshots must bring it back to the node count it had at rest, so an animation, panel or chip
// that is left behind shows up as a difference.
TEST_F(TableMessages, InAnyOrderAndAmongAnyTapsLeaveATableThatASnapshotPutsRight) {
    enter(watched());
    const support::LogCapture quiet;
    std::mt19937 dice(8);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same run every time
    // The bound is included: upTo(6) gives 0 to 6.
    const auto upTo = [&](int most) { return static_cast<int>(dice() % (most + 1)); };
    // The range is -1 to 5, so that one value on either side of the five real seats 0 to 4 turns
    // up as well.
    const auto seat = [&] { return upTo(6) - 1; };
    const auto amount = [&] {
        return std::array{0, 1000, 1000, 2000, 8000, -7, INT32_MAX, INT32_MIN}[upTo(7)];
    };
    const auto player = [&] { return std::array<int64_t, 5>{kMe, kAnn, kBob, 8, kNoUser}[upTo(4)]; };
    const std::function<Wire()> messages[] = {
        [&] {
            // In one of six messages the result byte is 15 to 21 instead of 0, which mixes endings
            // and refusals into the ordinary moves. The next generator keeps to seats 0, 2 and 4,
            // the occupied ones, so that plausible comparisons occur often enough too.
            return comparison(MSG_SELF_ACTION + upTo(1), seat(), seat(), seat())
                .u8(13, upTo(5) ? 0 : 15 + upTo(6))
                .u8(14, upTo(8))
                .i32(27, amount())
                .i32(31, amount())
                .i32(93, seat())
                .i64(97, amount())
                .i32(105, 1)
                .i32(109, seat())
                .i32(114, upTo(22));
        },
        [&] { return comparison(MSG_SELF_ACTION + upTo(1), 2 * upTo(2), 2 * upTo(2), 2 * upTo(2)); },
        [&] {
            return seatPush(upTo(4), player(), seat(), upTo(3))
                .i32(63, amount())
                .u8(67, upTo(255))
                .i32(76, upTo(3))
                .u8(80, upTo(2))
                .i64(93, upTo(20))
                .i32(110, seat())
                .i32(122, 1 + upTo(4));
        },
        [&] {
            // The status of one random seat and its field at 343 + 4 * seat are overwritten, and
            // at least half of these snapshots say that a hand is running.
            return snapshot(MSG_TABLE_INFO)
                .i32(323 + 4 * upTo(4), upTo(3))
                .i32(343 + 4 * upTo(4), upTo(15))
                .i32(363, upTo(1) ? TABLE_GAMING : upTo(3))
                .i64(367, upTo(3))
                .text(375, engine::format("%d,17,%d", upTo(6), upTo(4) ? 0 : upTo(4)))
                .i32(469, seat())
                .i64(477, upTo(3))
                .i32(485, amount());
        },
        [&] { return Wire(MSG_HAND_UP, 34).i32(13, upTo(3)).i64(17, upTo(3)).i32(25, upTo(2)); },
        [&] {
            return Wire(MSG_GAMING_ROOM, 34).i32(14, seat()).i32(18, seat()).i32(22, upTo(3)).i32(30, kTable);
        },
        [&] {
            return textReply(MSG_SELF_REWARD,
                             "3000$2900$14,A|14,B|9,C$" + std::to_string(amount()) + "$12$800");
        },
        [&] { return Wire(MSG_OTHER_REWARD, 87).i32(13, kTable).i32(17, seat()).i32(71, amount()); },
        [&] {
            // Half of these show a proper hand, the others a single card of a suit that does not
            // exist.
            return Wire(MSG_OTHER_LIANG_PAI, 87).i32(13, kTable).text(21, upTo(1) ? "2,D|3,D|7,A" : "1,Z");
        },
    };

    int roundsToTheEnd = 0;
    for (int round = 0; round < 12; ++round) {
        reenter(watched());
        deliver(idle(MSG_TABLE_INFO));
        wait(3);
        // The baseline is taken after the idle snapshot has ended the watched hand and its
        // animations have had 3 s to finish.
        const size_t restingNodes = allNodes().size();
        for (int step = 0; step < 150 && table(); ++step) {
            deliver(messages[upTo(std::ssize(messages) - 1)]());
            // One step in three also taps, half of the time along the row of buttons at the bottom
            // and otherwise in the middle of the screen.
            if (upTo(2) == 0)
                tap(upTo(1) ? engine::Vec2(upTo(960), 45) : engine::Vec2(300 + upTo(480), 100 + upTo(340)));
            // Three steps in four take 0.05 s, so that messages pile up on running animations; the
            // others take 0 to 2 s and let some of them finish.
            wait(upTo(3) ? 0.05f : 0.1f * static_cast<float>(upTo(20)));
        }
        wait(8);
        if (!table()) continue;  // kicked
        ++roundsToTheEnd;

        // The first snapshot ends what is still running, and the second follows what that has asked for.
        for (int time = 0; time < 2; ++time) {
            deliver(idle(MSG_TABLE_INFO));
            tap({5, 560});
            wait(4);
        }
        // The taps may have opened these two, and no snapshot closes them, so they are taken away
        // before the nodes are counted.
        for (const int tag : {TAG_FAST_BUY_PANEL, TAG_JH_GAME_ANIMATION}) table()->removeChild(tag);
        EXPECT_EQ(allNodes().size(), restingNodes) << "round " << round;
        EXPECT_NE(part(TAG_BTN_READY), nullptr) << "round " << round;
        EXPECT_EQ(part(TAG_AVATAR + 0)->position(), engine::Vec2(358, 160)) << "round " << round;
    }
    // A round that ends in a kick checks nothing. At least half of the twelve must get as far as
    // the checks, or the test would pass without testing much.
    EXPECT_GE(roundsToTheEnd, 6);
}

}  // namespace
}  // namespace jinhua::test
