/*
 * Opens the settings, help and about panels from the lobby's menu and works their buttons as a
 * player would. The settings test compares each tap with the flag behind the switch, while the
 * help test walks through the pages and back out.
 */
#include "screens/lobby/GameAbout.h"
#include "screens/lobby/GameHelp.h"
#include "screens/lobby/GameSet.h"
#include "support/game/Game.h"
#include "toolkit/BaseMusic.h"

namespace jinhua::test {
namespace {

class MoreMenuPanels : public Game {
protected:
    void choose(const std::string& item) {
        tapPicture("more_norm.png");
        tapPicture(item);
        // Forgets the sounds of the two menu taps, so that a test hears only what happens inside
        // the panel.
        sounds.clear();
    }
};

TEST_F(MoreMenuPanels, EachSwitchFlipsItsOwnFlag) {
    enterLobby();
    choose("gengduo_5.png");
    const BaseMusic& music = *BaseMusic::Instance();
    // Pairs the height of each switch with the flag it controls. The flags are held by pointer, so
    // the loop can read the same flag before and after the tap.
    const std::pair<int, const bool*> switches[] = {{330, &music.musicOn},
                                                    {420, &music.soundOn},
                                                    {240, &music.switch3On},
                                                    {150, &music.switch4On},
                                                    {50, &controlCenter().picDownload}};
    size_t off = 0;
    for (const auto& [y, flag] : switches) {
        EXPECT_TRUE(*flag) << y;
        tap({600, y + 20});
        EXPECT_FALSE(*flag) << y;
        // The number of switches drawn as off grows by exactly one per tap, which shows that no
        // other switch moved with it.
        EXPECT_EQ(sprites("shezhi_3.png").size(), ++off);
    }
    // Turns sound on again first (420 + 20), then music (330 + 20). The list checked below covers
    // all seven taps made in the panel.
    tap({600, 440});
    tap({600, 350});
    EXPECT_EQ(sounds, std::vector<std::string>(2, "sound_button_click.mp3"));  // and no music yet
    screenshot("settings");
    tapPicture("denglujiemian_fanhui.png");
    EXPECT_EQ(find<GameSet>(), nullptr);
}

TEST_F(MoreMenuPanels, TheHelpHasThreePagesAndItsFeedbackGoesNowhere) {
    enterLobby();
    choose("gengduo_4.png");
    screenshot("help");
    tapPicture("bangzhu_3.png");
    tap(find<engine::EditBox>());
    type("希望有更多玩法");
    screenshot("help-service");
    tapPicture("yijianfakui_1.png");
    EXPECT_TRUE(shows("谢谢您的宝贵意见，我们会改进的"));
    // The box has to be empty again once the text is sent.
    EXPECT_FALSE(shows("希望有更多玩法"));
    tapPicture("denglujiemian_fanhui.png");
    wait(3.5f);

    for (const auto& [entry, text] :
         {std::pair{"bangzhu_5.png", "欢迎来到本游戏"}, {"bangzhu_4.png", "投入底金"}}) {
        tapPicture(entry);
        EXPECT_TRUE(shows(text));
        screenshot("help-rules");
        // The same picture serves two levels: here it returns from a page to the help's entries,
        // and after the loop it closes the help itself.
        tapPicture("denglujiemian_fanhui.png");
    }
    tapPicture("denglujiemian_fanhui.png");
    EXPECT_EQ(find<GameHelp>(), nullptr);

    choose("gengduo_1.png");
    screenshot("about");
    tapPicture("guanyuwomen_guanbi.png");
    EXPECT_EQ(find<GameAbout>(), nullptr);
}

}  // namespace
}  // namespace jinhua::test
