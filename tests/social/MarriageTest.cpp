/*
 * Checks the rules for proposals as plain functions, then plays proposals, refusals, refunds and
 * divorces through the marriage panel and the banner. The fixture enters the lobby as a man with
 * VIP level 2, by default with coins and level enough for a proposal with a horn message. Server
 * replies come either from the computer players or from receive, which hands the client a made-up
 * message to test odd results and odd moments. Closing and reopening the panel matters, since the
 * page is chosen when it opens, from the spouse and the stored state.
 */
#include "FriendsGame.h"
#include "social/GetMarryLayer.h"
#include "social/playerInformationPanel.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::test {
namespace {

using namespace engine;
using server::Account;
namespace request = server::request;

TEST(MarriageRules, ThePanelOpensOnThePageOfTheStoredState) {
    // Indexed by the stored state, for a player without a spouse, which is -1. With a spouse,
    // state 3 gives the congratulation and the other four give the certificate.
    const MarryPage single[] = {MARRY_PAGE_DANSHEN, MARRY_PAGE_DENGDAI, MARRY_PAGE_JUJUE, MARRY_PAGE_DANSHEN,
                                MARRY_PAGE_DANSHEN};
    for (int state = 0; state < 5; ++state) {
        EXPECT_EQ(rules::marryPage(-1, state), single[state]) << state;
        EXPECT_EQ(rules::marryPage(42, state), state == 3 ? MARRY_PAGE_GONGXI : MARRY_PAGE_ZHENGSHU) << state;
    }
}

TEST(MarriageRules, TheFirstObstacleIsTheOneThatIsTold) {
    // Every condition fails in this call, so the answer shows which check comes first. The calls
    // below mend one condition at a time and uncover the next one.
    EXPECT_STREQ(rules::proposalObstacle(false, 42, 0, 0), "请确认对方在线且异性，请重试");
    EXPECT_STREQ(rules::proposalObstacle(true, 42, 0, 0), "想要妻妾成群，下辈子再试试");
    EXPECT_STREQ(rules::proposalObstacle(true, -1, 5'201'314, 0), "没钱还想装大爷，赶紧赚老婆本去");
    // One coin more than the refused 5,201,314 passes the money check, so the player must own more
    // than that sum, not just as much.
    EXPECT_STREQ(rules::proposalObstacle(true, -1, 5'201'315, 1), "您连VIP2都不是，还想娶媳妇？");
    // Two to the power of 32 would become 0 if the coins were cut to 32 bits, and the proposal
    // would then be refused for lack of money.
    EXPECT_STREQ(rules::proposalObstacle(true, -1, int64_t{1} << 32, 2), nullptr);

    EXPECT_STREQ(rules::proposalHornObstacle(2, 0), "您的等级还不能使用喇叭，请三级之后再试");
    EXPECT_STREQ(rules::proposalHornObstacle(3, 19'999), "您的金币数量未到使用喇叭，请充值再试");
    EXPECT_STREQ(rules::proposalHornObstacle(3, 20'000), nullptr);
}

constexpr const char* kPropose = "quedingjiehun.png";
constexpr const char* kDivorce = "jiechuguanxi.png";
constexpr int kHer = 0;
constexpr int kRichLady = 20;

class Marriage : public FriendsGame {
protected:
    void enterAsSuitor(int64_t coins = 8'000'000, int level = 5) {
        enterLobby([=](Account& player) {
            player.sex = server::kMale;
            player.coins = coins;
            player.level = level;
            player.vipLevel = 2;
            // The end lies after the start time of the tests, so the VIP level is still in force.
            player.vipEndTime = kStartTime + 1'000'000;
        });
    }
    void open() {
        openFromMoreMenu("gengduo_3.png");
        ASSERT_NE(find<GetMarryLayer>(), nullptr);
    }
    void openForm() {
        open();
        tapPicture("mashangjiehun.png");
    }
    EditBox* idBox() { return find<GetMarryLayer>()->childAs<EditBox>(1, 2); }
    EditBox* hornBox() { return find<GetMarryLayer>()->childAs<EditBox>(1, 3); }
    void lookUp(const std::string& id) {
        enter(idBox(), id);
        // The look-up is started by the Return key, not by the typing. A test can therefore change
        // the id afterwards without asking for a new profile.
        key(Key::Return);
        settle();
    }
    void lookUp(int index) { lookUp(std::to_string(other(index))); }

    void acceptRichLady() {
        arrives(kRichLady, request::propose(me()));
        // A failed ASSERT leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(waitForTip("向您发送了结婚申请"));
        screenshot("banner-proposal");
        tapAndSettle(kAgree);
        ASSERT_EQ(account().spouse, other(kRichLady));
        wait(1);
    }
};

TEST_F(Marriage, FromTheProposalToTheCertificateAndTheDivorce) {
    enterAsSuitor();
    fetchPhotoOf(kHer);
    open();
    EXPECT_TRUE(lobbyIsWaiting());
    screenshot("marry-single");
    tapPicture("mashangjiehun.png");
    screenshot("marry-form");
    lookUp(kHer);
    // The profile that was looked up has to land in the form and must not open the player panel as
    // well.
    EXPECT_EQ(find<playerInformationPanel>(), nullptr);
    // Looking for the form among the label's ancestors proves that the name stands there and not
    // elsewhere on screen.
    EXPECT_EQ(label(nameOf(kHer))->ancestor<GetMarryLayer>(), find<GetMarryLayer>());
    enter(hornBox(), "嫁给我吧");
    screenshot("marry-partner");
    tapAndSettle(kPropose);
    EXPECT_EQ(sent(MSG_QIU_HUN).at(0).text(13, 100), std::to_string(other(kHer)));
    EXPECT_EQ(sent(MSG_SELF_LA_BA).at(0).text(13, 750), controlCenter().name + "：嫁给我吧");
    EXPECT_TRUE(shows("已成功发送求婚请求，请恭候佳音"));
    EXPECT_TRUE(shows("您已向" + nameOf(kHer) + "求婚，请静候佳音"));
    EXPECT_TRUE(balancesAgree());
    wait(0.3f);
    screenshot("marry-waiting");
    tapPicture("annniu_dengdai.png");
    EXPECT_FALSE(lobbyIsWaiting());

    ASSERT_TRUE(waitForTip("已经同意您的结婚申请"));
    wait(5);
    open();
    screenshot("marry-congratulation");
    tapPicture("anniu_jh.png");
    EXPECT_EQ(label(nameOf(kHer))->ancestor<GetMarryLayer>(), find<GetMarryLayer>());
    screenshot("marry-certificate");
    tapPicture("jh_guanbi.png");

    // The first time the player thinks better of it.
    for (const char* answer : {"shezhimingzi_anniu_quxiao.png", kAgree}) {
        // In the second round this also proves that cancelling the first divorce left the marriage
        // as it was.
        EXPECT_EQ(account().spouse, other(kHer));
        open();
        tapPicture(kDivorce);
        EXPECT_EQ(find<GetMarryLayer>(), nullptr);
        ASSERT_TRUE(waitForTip("是否确定离婚"));
        screenshot("banner-divorce");
        tapAndSettle(answer);
        wait(1);
    }
    EXPECT_TRUE(waitForTip("离婚成功，开启新的人生"));
    EXPECT_EQ(account().spouse, server::kNobody);
    // This leaves 1,795,686 coins. The million appears once although the divorce was asked for
    // twice, so the cancelled round cost nothing.
    EXPECT_EQ(account().coins, 8'000'000 - 5'201'314 - 3000 - 1'000'000);
    EXPECT_TRUE(balancesAgree());
    EXPECT_EQ(GetMarryLayer::currentPage(), MARRY_PAGE_DANSHEN);
}

TEST_F(Marriage, NothingIsProposedToSomeoneOfflineOrOfTheSameSex) {
    enterAsSuitor();
    openForm();
    lookUp("");
    EXPECT_TRUE(shows("请输入您心仪的玩家ID"));
    EXPECT_TRUE(sent(MSG_ON_LINE_ROLE_INFO).empty());

    const std::pair<std::string, const char*> unfit[] = {
        {"99999999999999999999", "该玩家已下线，不能接收到你的求婚信息"},
        {std::to_string(other(1)), "请不要搞基，赶紧变性吧（改名卡）！"},
    };
    for (const auto& [id, message] : unfit) {
        lookUp(id);
        EXPECT_TRUE(shows(message));
        tapAndSettle(kPropose);
        EXPECT_TRUE(shows("请确认对方在线且异性，请重试"));
    }
    EXPECT_EQ(label(nameOf(1))->ancestor<GetMarryLayer>(), find<GetMarryLayer>());
    EXPECT_TRUE(sent(MSG_QIU_HUN).empty());
}

TEST_F(Marriage, TheServersRefusalsLeaveTheFormAsItIs) {
    enterAsSuitor();
    openForm();
    // With no id entered the client still sends the proposal, for "0", and the server is the one
    // to refuse it.
    tapAndSettle(kPropose);
    EXPECT_EQ(sent(MSG_QIU_HUN).at(0).text(13, 100), "0");
    EXPECT_TRUE(shows("你求婚的对象不在线"));

    lookUp(kHer);
    const std::pair<int, const char*> refusals[] = {
        {16, "没钱还想泡妞"}, {34, "每天只能求婚一次"}, {48, "您连VIP2都不是"},
        {57, "去泰国"},       {58, "您的对象已婚"},     {59, "正在考虑其他人的求婚"},
    };
    for (const auto& [result, message] : refusals) {
        // These replies are handed in without a proposal before them, so each result is tested for
        // its text alone.
        receive(Wire::status(MSG_QIU_HUN, result));
        EXPECT_TRUE(shows(message));
    }
    wait(2.7f);
    // A result outside the list above. The partner's id stays in the box and no coins are lost
    // over it.
    receive(Wire::status(MSG_QIU_HUN, 77));
    EXPECT_EQ(find<GetMarryLayer>()->child(10), nullptr);
    EXPECT_EQ(idBox()->text(), std::to_string(other(kHer)));
    EXPECT_TRUE(balancesAgree());
}

TEST_F(Marriage, TheWaitingPageNamesWhoWasAskedAndALowLevelOnlyCostsTheHorn) {
    enterAsSuitor(8'000'000, 2);
    wait(2);
    openForm();
    lookUp(kHer);
    // Changes the id without Return, so the form has looked up one woman while the box names
    // another. The waiting page must name the one in the box, to whom the proposal goes.
    enter(idBox(), std::to_string(other(2)));
    enter(hornBox(), "嫁给我吧");
    tapAndSettle(kPropose);
    EXPECT_TRUE(shows("您已向" + nameOf(2) + "求婚"));
    EXPECT_TRUE(shows("您的等级还不能使用喇叭"));
    EXPECT_TRUE(sent(MSG_SELF_LA_BA).empty());
}

TEST_F(Marriage, TheGiftMoneyOfARefusedProposalComesBack) {
    enterAsSuitor();
    openForm();
    lookUp(kHer);
    tapAndSettle(kPropose);
    tapPicture("jh_guanbi.png");
    arrives(kHer, request::answerProposal(me(), request::Answer::Refuse));
    ASSERT_TRUE(waitForTip("您的结婚请求被拒绝了"));
    wait(5);

    open();
    EXPECT_TRUE(shows("您的一片赤诚未打动XXX，求婚失败，彩礼退回"));
    screenshot("marry-refused");
    // A refusal of the refund closes the panel too, so the test has to open it again before it can
    // ask for the money.
    receive(Wire::status(MSG_LIN_HUI_QIU_HUN_YA_JIN, RESULT_PROPOSAL_TOO_RECENT));
    EXPECT_EQ(find<GetMarryLayer>(), nullptr);
    EXPECT_TRUE(shows("还没超过1分钟"));
    wait(3);

    open();
    tapAndSettle("anniu_th.png");
    EXPECT_EQ(find<GetMarryLayer>(), nullptr);
    EXPECT_TRUE(shows("彩礼已退回，请查收"));
    // No horn message was written, so the refund brings back the full starting sum.
    EXPECT_EQ(controlCenter().getJinBi(), 8'000'000);
    EXPECT_TRUE(balancesAgree());
}

TEST_F(Marriage, AProposalIsRefusedOnTheBanner) {
    enterAsSuitor();
    arrives(kRichLady, request::propose(me()));
    ASSERT_TRUE(waitForTip("向您发送了结婚申请"));
    tapAndSettle(kRefuse);
    EXPECT_EQ(sent(MSG_ANSWER_QIU_HUN).at(0).i64(13), other(kRichLady));
    EXPECT_EQ(account().spouse, server::kNobody);
    wait(1.1f);
    EXPECT_FALSE(shows("向您发送了结婚申请"));
}

TEST_F(Marriage, OneWhoCannotPayForADivorceCanStillBeLeft) {
    // A million coins is too little for the divorce fee, and the panel stays open with the
    // message.
    enterAsSuitor(1'000'000);
    acceptRichLady();
    open();
    tapPicture(kDivorce);
    EXPECT_TRUE(shows("亲爱的玩家，您的金币不足无法支付离婚费用"));
    tapPicture("jh_guanbi.png");

    // The same marriage ends when the other side asks for the divorce, whatever the player can
    // pay.
    arrives(kRichLady, request::divorce(me()));
    EXPECT_TRUE(waitForTip("同您离婚了"));
    EXPECT_EQ(GetMarryLayer::currentPage(), MARRY_PAGE_DANSHEN);
    EXPECT_TRUE(balancesAgree());
}

TEST_F(Marriage, RepliesThatComeOnAnotherPageOrAfterClosingDoNoHarm) {
    enterAsSuitor();
    open();
    // The panel is still on its first page, which has no place for a looked-up profile, so the
    // name must not appear.
    receive(Wire(MSG_ON_LINE_ROLE_INFO, 397).text(13, "迟到的人"));
    EXPECT_FALSE(shows("迟到的人"));
    // Nobody was looked up or asked, so the waiting page falls back on XXX for the name.
    receive(Wire::status(MSG_QIU_HUN, RESULT_OK));
    EXPECT_TRUE(shows("您已向XXX求婚"));
    tapPicture("jh_guanbi.png");
    receive(Wire::status(MSG_QIU_HUN, RESULT_ALREADY_DONE));
    EXPECT_FALSE(shows("每天只能求婚一次"));
}

}  // namespace
}  // namespace jinhua::test
