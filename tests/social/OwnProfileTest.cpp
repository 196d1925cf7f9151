/*
 * Drives the player's own profile panel from the lobby through its bag, photo and details pages by
 * taps and swipes, and checks what the screen shows against the server's account and the messages
 * sent. Three fixtures build on ProfileGame: one fills the bag, one plays the part of the picture
 * chooser, and one goes on to the page with the texts. Account data goes in through the function
 * given to enterLobby, so it is in place before the panel opens. Where a refusal is wanted, the
 * next server answer is replaced before the tap that asks for it.
 */
#include <chrono>
#include <thread>

#include "ProfileGame.h"
#include "platform/JavaCallbacks.h"
#include "screens/start/LoginLayer.h"
#include "server/social/Requests.h"
#include "social/EditInfo.h"
#include "social/GiftShop.h"
#include "social/MoreInfo.h"
#include "support/basics/FakeHttp.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::test {
namespace {

using namespace engine;
using server::Account;

constexpr const char* kBagTab = "gerentarenziliao_shenqinghaoyouanniu1.png";

using OwnProfile = ProfileGame;

TEST_F(OwnProfile, ANewGuestIsAskedForAPhotoAndLedToTheLogin) {
    enterLobby();
    openOwnProfile();
    EXPECT_TRUE(shows("点击上传头像吧"));
    EXPECT_TRUE(shows(format("ID:%lld", account().id)));
    screenshot("own-empty");
    tapPicture(kLikeButton);
    EXPECT_TRUE(shows("不能对自己点赞哦"));
    closeProfileNearTheEdge();
    EXPECT_EQ(find<selfInformationPanel>(), nullptr);

    // From here on a user name is stored, and the reopened panel has to offer the button that
    // leads to the login.
    BaseUtil::setUserName("somebody");
    openOwnProfile();
    tapPicture("gerentarenziliao_anniu4_1.png");
    EXPECT_NE(waitFor<LoginLayer>(), nullptr);
}

TEST_F(OwnProfile, LikesAndGiftsShowAsTheyArrive) {
    enterLobby([this](Account& me) {
        me.sex = SEX_MALE;
        me.spouse = other();
        // More than 32 bits can hold, so a balance cut to an int anywhere on the way to the label
        // would fail the check below.
        me.coins = 6'000'000'000;
        me.likes = 4320;
        me.giftCounts = {10};
    });
    openOwnProfile();
    EXPECT_TRUE(shows("(" + server().account(other()).name + "的老公)"));
    server().sendAs(other(), server::request::like(account().id));
    settle();
    EXPECT_TRUE(shows("4321"));

    // The gift goes from the player to himself: the price leaves his coins, 6,000,000,000 - 3,000
    // = 5,999,997,000, and the same gift adds to his own total. Ten of the first gift at 2,000 and
    // one at 3,000 make 23,000.
    tapPicture(kGiftButton);
    tapPicture("langman_2.png");
    tapAndSettle(kGiveButton);
    EXPECT_EQ(find<selfInformationPanel>()->childAs<Label>(1, 100, 6)->text(), "5999997000");
    EXPECT_TRUE(shows("礼物总价值:23000"));
    EXPECT_TRUE(balancesAgree());
    wait(12);
    screenshot("own-full");
}

// The bag

class Bag : public ProfileGame {
protected:
    void openWith(const std::map<int, int>& items) {
        enterLobby([&](Account& me) { me.bag = items; });
        openOwnProfile();
        tapPicture(kBagTab);
    }

    /// Swipes, and says on which page the bag comes to rest.
    float pageAfterDrag(float distance) {
        // A positive distance turns to a later page and a negative one to an earlier page. Pages
        // are 510 high, so the parent's y at rest divided by 510 is the page number, counted from
        // 1. The wait lets the movement end; read too early, the result would be a fraction and
        // fail the exact comparisons.
        drag({200, 400}, {200, 400 + distance});
        wait(0.3f);
        return sprite("wodedaoju_xiaomianban.png")->parent()->y() / 510;
    }
};

TEST_F(Bag, AVipPackOpensIntoCardsAndACardDoesNothing) {
    openWith({{50000, 1},
              {50007, 1},
              {70000, 1},
              {70001, 22},
              {70002, 3},
              {70003, 4},
              {70004, 12345},
              {70005, 6}});
    EXPECT_TRUE(sent(MSG_PACKAGES).empty());
    EXPECT_TRUE(shows("X22"));
    screenshot("bag");
    // This item is a card, so the tap must not send a request to use it.
    tapAndSettle("daojuda_04.png");
    EXPECT_TRUE(sent(MSG_USE_PACKAGE).empty());

    tapAndSettle("daojuda_08.png");
    // The item's id stands at offset 17 of the request, and 50007 shows that the tapped picture
    // belongs to the second entry of the bag.
    EXPECT_EQ(sent(MSG_USE_PACKAGE).at(0).i32(17), 50007);
    EXPECT_TRUE(shows("操作成功"));
    EXPECT_EQ(sprites("daojuda_08.png").size(), 1U);
    // The expected number is read from the server's account after the opening, so the bag on
    // screen has to have taken in what the pack gave.
    EXPECT_TRUE(shows(format("X%d", account().bag.at(70001))));

    for (const auto& [result, toast] :
         {std::pair{RESULT_BAG_FULL, "背包满了，不能打开"}, {RESULT_FAILED, "使用包裹失败"}}) {
        // Replaces one answer only, so it has to be set again before each tap.
        replaceNext(MSG_USE_PACKAGE, Wire::status(MSG_USE_PACKAGE, result));
        tapAndSettle("daojuda_08.png");
        EXPECT_TRUE(shows(toast));
    }
    tapPicture(kCloseButton);
    EXPECT_EQ(find<selfInformationPanel>(), nullptr);
}

TEST_F(Bag, SwipesTurnThreePagesAndOpenNothing) {
    // The map sorts by id: 50000 comes first, then the 35 ids from 60001 to 60035, then 70000,
    // which makes 1 + 35 + 1 = 37 entries on three pages.
    std::map<int, int> items = {{50000, 1}, {70000, 1}};  // the card is the 37th
    for (int unknown = 60001; unknown <= 60035; ++unknown) items[unknown] = 1;
    openWith(items);
    // Swiping back on the first page and on from the third must leave the page where it is, hence
    // the repeated 1 here and the repeated 3 below.
    EXPECT_EQ(pageAfterDrag(-50), 1);
    EXPECT_EQ(pageAfterDrag(50), 2);
    EXPECT_EQ(pageAfterDrag(50), 3);
    EXPECT_EQ(pageAfterDrag(50), 3);
    EXPECT_EQ(sprite("daojuda_07.png"), nullptr);
    EXPECT_EQ(pageAfterDrag(-50), 2);
    EXPECT_EQ(pageAfterDrag(-50), 1);
    EXPECT_TRUE(sent(MSG_USE_PACKAGE).empty());

    // One unit less than the swipes above still counts as a tap, so it uses the item under the
    // finger. The list of requests was empty just before, so the single one comes from this touch.
    pageAfterDrag(49);
    EXPECT_EQ(sent(MSG_USE_PACKAGE).size(), 1U);
}

TEST_F(Bag, OneThatHasNotComeYetIsAskedFor) {
    enterLobby([](Account& me) { me.bag = {}; });
    // Marks the bag as not received, which makes the tab ask the server for it. An empty bag that
    // has arrived is a different case and needs no request.
    controlCenter().packagesLoaded = false;
    openOwnProfile();
    replaceNext(MSG_PACKAGES, Wire::status(MSG_PACKAGES, RESULT_FAILED));
    tapAndSettle(kBagTab);
    EXPECT_TRUE(shows("获取物品信息出错，稍后再试"));
    EXPECT_EQ(sprite("wodedaoju_mianban.png"), nullptr);

    wait(4);
    // The replaced answer is used up, so this attempt gets the server's own answer and the page
    // opens, though the bag holds nothing.
    tapAndSettle(kBagTab);
    EXPECT_NE(sprite("wodedaoju_mianban.png"), nullptr);
    screenshot("bag-empty");
    tapPicture("gerentarenziliao_gerenxinxianniu1.png");
    EXPECT_TRUE(shows("礼物总价值"));
}

// The photo

class Avatar : public ProfileGame {
protected:
    // Dereferences the result of the read without a check, so the numbered picture has to exist
    // among the resources.
    static std::string somePhoto(int number) { return *files::read(format("Common/langman_%d.png", number)); }
    // The flag picks the big photo, which the profile panel shows; the lobby's own picture uses
    // the path with false.
    static std::string ownPath() { return controlCenter().getPhotoPath(controlCenter().qjwyid, true); }

    void openWithAnOldPhoto() {
        enterLobby();
        // The file and the status are set before the panel opens, since the panel is expected to
        // show both as soon as it appears.
        files::write(ownPath(), somePhoto(1));
        controlCenter().photoStatus = PHOTO_WEITONGGUO;
        openOwnProfile();
        EXPECT_TRUE(shows("未通过"));
    }

    /// What the picker does.
    void pick(const std::string& photo) {
        // The temporary file has to be there before the callback reports the choice, because the
        // upload takes its bytes from it. The wait gives the game time to act on the callback.
        files::write(controlCenter().getTempPhotoPath(true), photo);
        stringCallBackToC("picked");
        wait(1.1f);
    }
};

TEST_F(Avatar, APickedPictureReachesTheServerTheCacheAndTheLobby) {
    // The echo command prints the path it is given, which is how the choice reaches the game
    // without a dialog.
    fileChoosers = {{"echo", files::fullPath("Common/shehua_2.png")}};
    enterLobby();
    openOwnProfile();
    tapPicture("moren_nan300.jpg");
    // The picker works on a thread of its own, in real time.
    ASSERT_TRUE(waitUntil([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return label("上传成功");
    }));
    EXPECT_TRUE(shows("审核中"));
    // One upload has to reach both pictures, the big one in the panel and the small one in the
    // lobby, and leave no temporary file behind.
    EXPECT_EQ(photoOf<selfInformationPanel>(), ownPath());
    EXPECT_EQ(find<LobbyLayer>()->childAs<Sprite>(lobby::TAG_OWN_PHOTO)->picture(),
              controlCenter().getPhotoPath(account().id, false));
    EXPECT_FALSE(controlCenter().isTempPhotoExist(true));
    wait(4);
    screenshot("own-uploaded");

    // With the cache emptied, the panel fetches the same photo, encoded anew, from the server.
    const auto middle = [this] {
        // A missing or unreadable file gives a pixel from a new 300 by 300 image in place of a
        // crash, so a failed fetch shows up in the comparisons below.
        return decodeImage(files::read(ownPath()).value_or("")).value_or(Image(300, 300)).at(150, 150);
    };
    const Color uploaded = middle();
    tapPicture(kProfileCloseButton);
    // The panel is closed first, so that the photo can only come back through the opening that
    // follows.
    controlCenter().clearAllPhoto();
    openOwnProfile();
    const Color fetched = middle();
    EXPECT_EQ(fetched.a, 255);
    // The server's copy is encoded again, which shifts colours a little; 24 steps per channel are
    // allowed for that.
    for (const auto channel : {&Color::r, &Color::g, &Color::b})
        EXPECT_NEAR(fetched.*channel, uploaded.*channel, 24);
    EXPECT_EQ(photoOf<selfInformationPanel>(), ownPath());
}

TEST_F(Avatar, TheFormIsExactAndItsAnswerCountsAfterThePanelHasClosed) {
    openWithAnOldPhoto();
    // Has to exist before the picture is picked, so that it catches the upload and holds it
    // without an answer until the test gives one.
    support::FakeHttp web;
    pick(somePhoto(2));
    EXPECT_TRUE(shows("上传中"));
    const auto form = web.sent("/api/index.php?r=site/upload").at(0);
    EXPECT_EQ(form.headers,
              std::vector<std::string>{
                  "content-type:multipart/form-data; boundary=----WebKitFormBoundaryYP3ExVP44UNhDyg4"});
    // In the body each boundary carries two more dashes than in the header, and the last one ends
    // with two as well, as multipart forms require. The photo's bytes stand between them
    // unchanged.
    EXPECT_EQ(form.body,
              "------WebKitFormBoundaryYP3ExVP44UNhDyg4\r\nContent-Disposition: form-data; "
              "name=\"uploadPhoto\"; filename=\"" +
                  std::to_string(account().id) + ".jpg\"\r\nContent-Type: image/jpg\r\n\r\n" + somePhoto(2) +
                  "\r\n------WebKitFormBoundaryYP3ExVP44UNhDyg4--\n");

    tapPicture(kProfileCloseButton);
    // The answer arrives when the panel is already gone, so storing the photo and changing its
    // status must not depend on the panel.
    web.answer("upload", "1");
    frame();
    EXPECT_TRUE(shows("上传成功"));
    // Compared inside EXPECT_TRUE so that a mismatch does not print the binary contents.
    EXPECT_TRUE(files::read(ownPath()) == somePhoto(2));
    EXPECT_EQ(controlCenter().photoStatus, PHOTO_SHENHE);
}

TEST_F(Avatar, AFailureLeavesTheOldPhotoInPlace) {
    openWithAnOldPhoto();
    support::FakeHttp web;
    // Only "1" means success: "11" catches a check of the first character alone, and the null
    // pointer stands for a request that fails without an answer. The cast is needed because the
    // list's type cannot be deduced from string literals mixed with a bare nullptr.
    for (const char* answer : {"0", "", "11", static_cast<const char*>(nullptr)}) {
        pick(somePhoto(2));
        // While the upload runs the panel shows the picked picture; after the failure it has to go
        // back to the stored one.
        EXPECT_EQ(photoOf<selfInformationPanel>(), controlCenter().getTempPhotoPath(true));
        ASSERT_TRUE(answer ? web.answer("upload", answer) : web.fail("upload"));
        frame();
        EXPECT_TRUE(shows("上传失败"));
        EXPECT_TRUE(shows("请重新上传"));
        EXPECT_EQ(photoOf<selfInformationPanel>(), ownPath());
        EXPECT_TRUE(files::read(ownPath()) == somePhoto(1));
        EXPECT_FALSE(controlCenter().isTempPhotoExist(true));
    }
    // No temporary photo exists at this point, as the loop has just checked, so the callback
    // reports a choice without a picture.
    stringCallBackToC("no picture came of it");
    wait(1.1f);
    EXPECT_TRUE(shows("图片选择失败"));
    EXPECT_TRUE(shows("请重新选择"));
    EXPECT_EQ(controlCenter().photoStatus, PHOTO_WEITONGGUO);
}

// The details

class Details : public ProfileGame {
protected:
    static constexpr const char* kEditButton = "chakanziliao_mianban_bianji.png";
    static constexpr const char* kConfirm = "xiugaiziliao_anniu2.png";

    void open(const std::function<void(Account&)>& prepare) {
        // The assertion below ends only this function when it fails, and the calling test goes on.
        // An empty function may be passed where the account needs no changes.
        enterLobby(prepare);
        openOwnProfile();
        tapPicture(kDetailsButton);
        ASSERT_NE(find<MoreInfo>(), nullptr);
        EXPECT_EQ(find<selfInformationPanel>(), nullptr);
    }

    void retype(Vec2 field, const std::string& text) {
        tap(field);
        ASSERT_NE(EditBox::focused(), nullptr);
        // Clears the field first, because typing would otherwise add to the text it already holds.
        EditBox::focused()->setText("");
        type(text);
    }
};

TEST_F(Details, ShowTheRecordTheBestHandAndAWinBeyond32Bits) {
    open([](Account& me) {
        me.totalPlayCount = 1300;
        me.totalWinCount = 456;
        me.maxWin = 5'000'000'000;
        me.bestHandType = 60;
        // A card's picture is named by a digit for the suit letter and two digits for the rank
        // less one: 14,A becomes 113, 13,B becomes 412 and 2,D becomes 301.
        me.bestHandCards = "14,A|13,B|2,D";
        me.signature = "一二三四五六七八九十一二三四五六七八九十";
        me.contact = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
        me.place = "杭州";
    });
    // Losses come first and are worked out, 1300 - 456 = 844.
    EXPECT_TRUE(shows("844 / 456"));
    EXPECT_TRUE(shows("最多赢50.00亿金币"));
    for (const char* card : {"113.png", "412.png", "301.png"}) EXPECT_NE(sprite(card), nullptr) << card;
    EXPECT_FALSE(shows("读取中"));
    EXPECT_FALSE(shows("暂无"));
    screenshot("details-full");
    tapPicture(kEditButton);
    tapPicture("xiugaiziliao_gexingqianming.png");
    screenshot("edit-texts-full");
    tapAndSettle(kConfirm);
    // The signature has exactly 20 characters and passes, so the complaint is about the contact,
    // and nothing may be sent.
    EXPECT_TRUE(shows("联系方式不能超过20个汉字，请修改"));
    EXPECT_TRUE(sent(MSG_MODIFY_USER_INFO).empty());
}

TEST_F(Details, TheTextsAreSavedAndARefusalKeepsWhatWasTyped) {
    open({});
    EXPECT_TRUE(shows("暂无"));
    screenshot("details-empty");
    tapPicture(kEditButton);
    tapPicture("xiugaiziliao_gexingqianming.png");
    screenshot("edit-texts");
    // Each near the top of its row, where the field above must not take the tap.
    retype({400, 440}, "逢赌必赢");
    retype({400, 370}, "12345");
    retype({400, 300}, "杭州");
    replaceNext(MSG_MODIFY_USER_INFO, Wire::status(MSG_MODIFY_USER_INFO, RESULT_ILLEGAL_CHARACTERS));
    tapAndSettle(kConfirm);
    EXPECT_TRUE(shows("有非法字符存在,修改下吧"));

    // Nothing is typed again here: that the second attempt saves the same texts proves that the
    // refusal kept them.
    tapAndSettle(kConfirm);
    EXPECT_TRUE(shows("成功修改"));
    EXPECT_EQ(find<EditInfo>(), nullptr);
    EXPECT_EQ(account().signature + "|" + account().contact + "|" + account().place, "逢赌必赢|12345|杭州");
    EXPECT_EQ(find<MoreInfo>()->childAs<Label>(1, 104)->text(), "逢赌必赢");
    tapPicture(kCloseButton);
    EXPECT_EQ(find<MoreInfo>(), nullptr);
}

TEST_F(Details, ACardRenamesOnce) {
    open([](Account& me) {
        me.sex = SEX_FEMALE;
        me.bag = {{ITEM_GAI_MING_KA, 1}};
    });
    tapPicture(kEditButton);
    screenshot("edit-name");
    // The name is taken by another player. The refusal must not use up the only card, or the next
    // attempt would fail too.
    retype({400, 400}, server().account(other()).name);
    tapAndSettle(kConfirm);
    EXPECT_TRUE(shows("您当前使用的昵称已存在，请重新输入"));

    // Seven characters are typed and six arrive, since a nickname may have no more.
    retype({400, 400}, "金花大王驾到了");
    tapPicture("nan.png");
    tapAndSettle(kConfirm);
    EXPECT_TRUE(shows("修改成功"));
    EXPECT_EQ(account().name, "金花大王驾到");
    EXPECT_EQ(account().sex, SEX_MALE);
    EXPECT_EQ(find<LobbyLayer>()->childAs<Label>(lobby::TAG_NAME)->text(), "金花大王驾到");

    tapAndSettle(kConfirm);
    EXPECT_TRUE(shows("改名卡用完了，请购买后再试"));
    // The third attempt finds no card and is stopped in the client, so just the first two were
    // sent.
    EXPECT_EQ(sent(MSG_USE_GAI_MING_KA).size(), 2U);
    tapPicture("xiugaiziliao_anniu1.png");
    EXPECT_EQ(find<EditInfo>(), nullptr);
}

TEST_F(Details, AnAccountWithoutANicknameCannotEdit) {
    open({});
    // Set after the details are open, so the check has to happen at the tap on the edit button.
    controlCenter().isAccountLogin = true;
    tapPicture(kEditButton);
    EXPECT_TRUE(shows("注册后才能修改资料，请先注册"));
    EXPECT_EQ(find<EditInfo>(), nullptr);
}

}  // namespace
}  // namespace jinhua::test
