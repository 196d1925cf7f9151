/*
 * Covers what the lobby does by itself while time passes and messages come in: the grid of faces,
 * the repeated lists of players, the online count and the state of the player's own photo. Tests
 * run the clock with `wait`, count faces by the path of their pictures, and tell from the sent
 * messages what the lobby asked for and when. Replies can be replaced or injected to reach cases
 * that the test server would not produce by itself. Many tests need the photos in place first,
 * which takes more than one list of players.
 */
#include "engine/services/Files.h"
#include "engine/services/UserDefault.h"
#include "screens/lobby/FaceGrid.h"
#include "screens/lobby/LobbyFixture.h"

#include "social/playerInformationPanel.h"
#include "support/basics/FakeHttp.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::test {
namespace {

using namespace engine;
using namespace lobby;

class LobbyLive : public LobbyFixture {
protected:
    /// The second cell of the top row, while the grid is closed.
    static constexpr Vec2 kFaceInView = {165, 490};

    /// The photos trickle in, and the next list of players finds them.
    void enterWithFaces() {
        enterLobby();
        // Must reach past that next list. A shorter wait could leave cells without their photos,
        // and the counts of faces would fall short.
        wait(63);
    }

    // Picks the sprites whose path marks them as a player's small photo; other nodes and cells
    // without such a photo do not count. The caller decides what is searched: `allNodes` for the
    // whole tree, `shownNodes` for what is in view.
    static std::vector<std::string> facesShown(const std::vector<Node*>& nodes) {
        std::vector<std::string> photos;
        for (const Node* node : nodes) {
            const auto* const face = dynamic_cast<const Sprite*>(node);
            if (face && face->picture().find("photo/s_") != std::string::npos)
                photos.push_back(face->picture());
        }
        return photos;
    }
};

TEST_F(LobbyLive, TheGridFillsWithOnlinePlayersAndAFaceOpensItsProfile) {
    enterWithFaces();
    screenshot("lobby");
    const int online = controlCenter().getOnLineNum();
    // Keeps the comparison below from passing on an empty or nearly empty grid.
    ASSERT_GT(online, 10);
    EXPECT_EQ(std::ssize(facesShown(allNodes())), online);

    drag({400, 300}, kFaceInView);
    EXPECT_TRUE(sent(MSG_ON_LINE_ROLE_INFO).empty()) << "the touch did not begin on the face";

    tap(kFaceInView);
    settle();
    ASSERT_EQ(sent(MSG_ON_LINE_ROLE_INFO).size(), 1u);
    // The test does not know in advance who sits in that cell. It takes the id from the request,
    // then checks that this player exists in the model and has a photo on screen.
    const RoleInfo* const asked = controlCenter().getRoleInfoByID(sent(MSG_ON_LINE_ROLE_INFO)[0].i64(13));
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(sprite(controlCenter().getPhotoPath(asked->getQjwyid(), false)));
    EXPECT_NE(find<playerInformationPanel>(), nullptr);
    EXPECT_TRUE(layer().profilePanelOpen);
}

TEST_F(LobbyLive, OnAFirstLaunchFacesAndPostersAppearAsTheyArrive) {
    launchToLobby();
    // Long before the second list of players.
    ASSERT_TRUE(
        waitUntil([this] { return facesShown(shownNodes()).size() >= kSlotsAlwaysInView.size(); }, 30));
    // Still the first list, so the faces appeared as their photos arrived and not because a second
    // list rebuilt the grid.
    EXPECT_EQ(sent(MSG_GET_ON_LINE_ID).size(), 1u);
    for (const Node* node : allNodes()) {
        const auto* const poster = dynamic_cast<const Sprite*>(node);
        // No poster may still show this picture, which stands where one has not arrived.
        EXPECT_FALSE(poster && poster->picture() == "tm.png");
    }
    for (const int popup : {TAG_LOBBY_EVERYDAY_REWARD, TAG_NOTICES}) layer().removeChild(popup);
    wait(0.3f);
    screenshot("lobby-first-launch");
}

TEST_F(LobbyLive, APlayerWhoHasGoneOfflineLeavesTheGrid) {
    enterWithFaces();
    const size_t before = facesShown(allNodes()).size();
    // The next reply about a player is exchanged for "not found". The tapped face alone must go,
    // hence exactly one fewer, and no profile may open.
    replaceNext(MSG_ON_LINE_ROLE_INFO, Wire::status(MSG_ON_LINE_ROLE_INFO, RESULT_PLAYER_NOT_FOUND));
    tap(kFaceInView);
    wait(0.5f);
    EXPECT_EQ(facesShown(allNodes()).size(), before - 1);
    EXPECT_EQ(find<playerInformationPanel>(), nullptr);
}

TEST_F(LobbyLive, TheOpenGridHasTabsAndCoversTheRestOfTheLobby) {
    enterWithFaces();
    const int64_t friendId = server().computerPlayers()[0];
    // Set in the client's model only, which is enough to fill the friends' tab with exactly one
    // face.
    controlCenter().getRoleInfoByID(friendId)->setFriendType(FRIEND_YES);

    tapPicture("arrow.png");
    wait(0.1f);
    // If this second tap counted, the grid would turn back and the checks for an open one below
    // would fail.
    tapPicture("arrow.png");  // ignored while it moves
    wait(1);
    screenshot("lobby-faces");
    tap({836, 468});
    EXPECT_FALSE(director().isSwitching());

    tapPicture("zhujiemian_gengduohaoyou_wdhy.png");
    wait(0.5f);
    EXPECT_EQ(facesShown(allNodes()), std::vector{controlCenter().getPhotoPath(friendId, false)});
    screenshot("lobby-faces-friends");

    // The model is changed first and the message posted after it, so that whoever listens finds
    // the friend already offline.
    controlCenter().getRoleInfoByID(friendId)->setOnLine(ROLE_OUT_LINE);
    postNotification(MSG_GET_OUT_LINE_ID, Dictionary{});
    tapPicture("zhujiemian_gengduohaoyou_zjdl.png");
    wait(0.5f);
    tapPicture(controlCenter().getPhotoPath(friendId, false));
    EXPECT_TRUE(sent(MSG_ON_LINE_ROLE_INFO).empty()) << "an offline player has no profile to show";

    tapPicture("arrow.png");
    wait(1);
    // The same point as before. Now that the grid is closed the tap reaches the room button, which
    // proves that it was the open grid that stopped it earlier.
    tap({836, 468});
    EXPECT_TRUE(director().isSwitching());
}

TEST_F(LobbyLive, NamesTurnOverWithTheirFacesAndAreNeverMirrored) {
    enterWithFaces();
    tapPicture("arrow.png");
    int turning = 0;
    for (int step = 0; step < 60; ++step) {
        frame();
        for (Node* node : shownNodes()) {
            const auto* const name = dynamic_cast<const Label*>(node);
            const Node* const cell = name ? name->parent() : nullptr;
            // Only names in the grid matter: the label's parent is a cell, and the grid is two
            // levels above that cell. Labels nearer the root are dropped before a missing parent
            // is followed.
            if (!cell || !cell->parent() || cell->parent()->parent() != find<FaceGrid>()) continue;
            const Transform shown = name->toWorld();
            // `a` is the horizontal part of the transform. It shrinks as a face turns edge-on, and
            // a negative value would show the name in mirror writing.
            EXPECT_GE(shown.a, 0) << name->text() << " at step " << step;
            // Counts names caught in mid-turn. Without this the test would also pass if nothing
            // had turned at all.
            if (shown.a < 0.99f) ++turning;
        }
    }
    EXPECT_GT(turning, 0) << "the faces turned over while the grid opened";
}

TEST_F(LobbyLive, TheTouchLightStaysUnderThePanelThatItOpens) {
    enterLobby();
    tapPicture("gengduo_2.png");
    const Node* const light = sprite("other/texiao_guang.png");
    const Node* const panel = layer().child(TAG_RANKING);
    ASSERT_TRUE(light && panel);
    EXPECT_LT(light->z(), panel->z());
}

TEST_F(LobbyLive, TheTaskButtonWaitsForAFlipToEnd) {
    enterLobby();
    // Flips start by themselves, so the test waits for one to be under way. The first tap falls
    // into it and is ignored; 0.3 seconds later the same tap works.
    ASSERT_TRUE(waitUntil([this] { return !find<FaceGrid>()->isFlipIdle(); }));
    tapPicture("task_norm.png");
    EXPECT_EQ(layer().child(TAG_TASKS), nullptr);
    wait(0.3f);
    tapPicture("task_norm.png");
    EXPECT_NE(layer().child(TAG_TASKS), nullptr);
}

TEST_F(LobbyLive, RefreshesWaitUnderAProfilePanelAndFollowItsClosingAtOnce) {
    enterLobby();
    // Lets the requests that belong to the entry go out and then forgets them, so that the counts
    // below concern refreshes only.
    wait(3);
    forgetSent();
    BaseUtil::setMarryType(BaseUtil::MARRY_PROPOSED);
    hosts::setProfilePanelOpen(true);
    // More than two minutes, long enough for refreshes to fall due, yet none may be sent under the
    // panel.
    wait(125);
    EXPECT_TRUE(sent(MSG_GET_ON_LINE_ID).empty());
    EXPECT_TRUE(sent(MSG_GET_OUT_LINE_ID).empty());

    hosts::setProfilePanelOpen(false);
    wait(1);
    // However long the panel was open, closing it makes up for the wait with one request of each
    // kind, within a second.
    EXPECT_EQ(sent(MSG_GET_ON_LINE_ID).size(), 1u);
    EXPECT_EQ(sent(MSG_GET_OUT_LINE_ID).size(), 1u);
    EXPECT_EQ(BaseUtil::getMarryType(), BaseUtil::MARRY_REFUSED);
}

TEST_F(LobbyLive, TheOnlineCountFollowsItsFormula) {
    enterLobby();
    // A message of 17 bytes: the count of 500 takes the four bytes from offset 13. The number
    // shown is not the count itself, so it is held against a range and not one value.
    receive(Wire(MSG_ALL_ONLINE_NUM, 17).i32(13, 500));
    const int shown = BaseUtil::strToInt(layer().childAs<Label>(TAG_ONLINE_COUNT, 1)->text());
    EXPECT_GE(shown, 3001);
    EXPECT_LE(shown, 3100);
}

TEST_F(LobbyLive, WithoutWifiTheFirstLobbySaysSoAndAsksForNothing) {
    enterLobby();
    // Makes the next lobby apply the picture option again, as the first one does.
    controlCenter().picOptionApplied = false;
    userDefault::setBool("wifi", false);
    reenter();
    wait(3);
    EXPECT_TRUE(shows("为节省流量,已关闭图片下载,可在\"设置\"中打开"));
    screenshot("lobby-no-wifi");
    wait(4);
    EXPECT_FALSE(shows("为节省流量"));
    EXPECT_NE(layer().child(TAG_ONLINE_COUNT), nullptr);
    EXPECT_TRUE(sent(MSG_ALL_ONLINE_NUM).empty());

    // Only that first lobby stays silent. The next asks for the online count, though still not for
    // the list of friends.
    reenter();
    wait(3);
    EXPECT_EQ(sent(MSG_ALL_ONLINE_NUM).size(), 1u);
    EXPECT_TRUE(sent(MSG_GET_FRIEND_ID).empty());
}

TEST_F(LobbyLive, TheOwnPhotoShowsTheStateOfItsReview) {
    enterLobby();
    const std::string photo = controlCenter().getPhotoPath(controlCenter().qjwyid, false);
    support::FakeHttp web;
    web.always("site/avatar&", files::read(files::assetsDir() + "other/003.jpg").value_or(""));

    struct Case {
        const char* body;
        int status;
        const char* words;
        // How many times the photo is reported to the game server: once when it has passed,
        // otherwise not at all.
        size_t reports;
    };
    const Case cases[] = {
        {"1", PHOTO_TONGGUO, "", 1}, {"0", PHOTO_SHENHE, "审核中", 0}, {"2", PHOTO_WEITONGGUO, "未通过", 0}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.body);
        web.always("avatarstatus", entry.body);
        reenter();
        // After `reenter`, so that the reports counted below are those of this case.
        forgetSent();
        wait(1.5f);
        EXPECT_EQ(controlCenter().photoStatus, entry.status);
        EXPECT_EQ(layer().childAs<Sprite>(TAG_OWN_PHOTO)->picture(), photo);
        EXPECT_EQ(layer().childAs<Label>(TAG_OWN_PHOTO, TAG_PHOTO_STATUS)->text(), entry.words);
        EXPECT_EQ(sent(MSG_UPLOAD_SELF_PHOTO_ID).size(), entry.reports);
        EXPECT_EQ(layer().child(TAG_ADD_PHOTO_BUTTON), nullptr);
    }
    screenshot("lobby-photo-rejected");

    // None of these is a valid state, so the status left by the last case above must stand; the
    // order of the cases matters. "11" begins with a valid digit but is too long, and "/" comes
    // just before "0" in ASCII, which a plain subtraction would turn into -1.
    for (const char* garbled : {"", "11", "4", "/"}) {
        web.always("avatarstatus", garbled);
        reenter();
        wait(1.5f);
        EXPECT_EQ(controlCenter().photoStatus, PHOTO_WEITONGGUO) << garbled;
    }
}

}  // namespace
}  // namespace jinhua::test
