/*
 * Types into the profile form and the claim form and taps their buttons, then judges the result by
 * the texts on screen and the web requests sent. Claims go to a fake web server, and one test also
 * fakes the Java side. openClaim must run before claim, which looks up the open layer.
 */
#include "FriendsGame.h"
#include "social/InfoEditLayer.h"
#include "social/UpdataInfoLayer.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/FakeJavaHost.h"

namespace jinhua::test {
namespace {

using namespace engine;

class Forms : public FriendsGame {
protected:
    void openClaim() {
        enterLobby();
        find<LobbyLayer>()->add(InfoEditLayer::create(), 900);
    }
    void claim(const std::string& name, const std::string& phone, const std::string& qq) {
        // The boxes for name, phone and qq carry the tags 4, 5 and 6 in that order.
        int tag = 4;
        for (const std::string& text : {name, phone, qq})
            enter(find<InfoEditLayer>()->childAs<EditBox>(1, tag++), text);
        tapPicture("other/queding_duihuan.png");
    }
};

TEST_F(Forms, EitherButtonOnlyClosesTheProfileForm) {
    enterLobby();
    for (const char* button : {"取消", "确定"}) {
        director().replaceScene(UpdataInfoLayer::scene());
        ASSERT_NE(waitFor<UpdataInfoLayer>(), nullptr);
        // Twelve digits go in and the box keeps the first eleven.
        enter(find<EditBox>(), "138001380009");
        EXPECT_EQ(find<EditBox>()->text(), "13800138000");
        screenshot("form-profile");
        tapText(button);
        EXPECT_EQ(find<UpdataInfoLayer>(), nullptr);
    }
}

TEST_F(Forms, AClaimWithAFaultIsNotSent) {
    openClaim();
    screenshot("form-claim-empty");
    const support::FakeHttp web;
    // Valid parts lead up to the tested fault: a name of nine characters is too long, while eight
    // get as far as the phone check.
    const std::array<const char*, 4> cases[] = {
        {"八个汉字再加一点a", "", "", "名字太长了，修改一下吧"},
        {"", "", "", "姓名不能为空，请输入"},
        {"八个汉字刚刚好的", "1380013800x", "", "请输入您的11位手机号码"},
        {"张三", "13800138000", "123456", "请输入正确的qq号码"},
    };
    for (const auto& [name, phone, qq, message] : cases) {
        claim(name, phone, qq);
        EXPECT_TRUE(shows(message));
    }
    EXPECT_TRUE(web.sent("pickone").empty());
    tapPicture("other/guanbi_duihuan.png");
    EXPECT_EQ(find<InfoEditLayer>(), nullptr);
}

TEST_F(Forms, AClaimIsPostedEscapedInBothFormsAndAtMostEveryTenSeconds) {
    openClaim();
    support::FakeHttp web;
    web.alwaysFail("");
    FakeJavaHost java;
    // The plus at the end has to arrive as %2B.
    java.answers["encode"] = std::string(600, 'c') + "+";
    controlCenter().name = "a b";

    claim("张&num=9", "13800138000", "1234567");
    screenshot("form-claim-sent");
    // The & and = typed into the name are escaped, so they cannot add a second num field.
    const std::string body =
        "qjwyid=" + std::to_string(me()) +
        "&name=a%20b&phone=13800138000&real_name=%E5%BC%A0%26num%3D9&qq=1234567&num=1&wuping=1";
    const auto posts = web.sent("/api/index.php?r=site/pickone");
    ASSERT_EQ(posts.size(), 2U);
    EXPECT_EQ(posts[0].body, body);
    EXPECT_EQ(java.callsOf("encode").at(0).back().asString(), body);
    EXPECT_EQ(posts[1].body, "data=" + std::string(600, 'c') + "%2B");

    wait(9.5f);
    tapPicture("other/queding_duihuan.png");
    EXPECT_EQ(web.sent("pickone").size(), 2U);
    // 9.5 s and 0.6 s together pass the ten seconds, so two more posts follow.
    wait(0.6f);
    tapPicture("other/queding_duihuan.png");
    EXPECT_EQ(web.sent("pickone").size(), 4U);
}

}  // namespace
}  // namespace jinhua::test
