#include "screens/lobby/LobbyLayer.h"

#include "support/game/Game.h"

namespace jinhua::test {
namespace {

using Lobby = Game;

TEST_F(Lobby, ShowsThePlayerAndTheRooms) {
    launchToLobby();
    wait(1);
    screenshot("lobby-first-entry");
    enterLobby();
    wait(70);
    EXPECT_TRUE(shows(controlCenter().name));
    screenshot("lobby");
    tapPicture("btn_updown_bg_norm.png");
    wait(1);
    screenshot("lobby-faces");
    tapPicture("btn_updown_bg_norm.png");
    wait(1);
    tapPicture("more_norm.png");
    screenshot("lobby-more");
}

}  // namespace
}  // namespace jinhua::test
