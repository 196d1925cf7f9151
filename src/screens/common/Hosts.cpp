/*
 * Passes small requests from panels on to the lobby or the card table. The target layer is looked
 * up afresh on each call and no pointer is kept, so a screen change between two calls cannot leave
 * a stale one behind.
 */
#include "screens/common/Hosts.h"

#include "engine/app/Director.h"
#include "screens/lobby/LobbyLayer.h"
#include "table/JHLayer.h"
#include "toolkit/SceneManage.h"

namespace jinhua::hosts {

LobbyLayer* runningLobby() {
    return engine::runningLayer<LobbyLayer>(TAG_MAIN_LAYER);
}

void lobbyToast(const std::string& text) {
    if (LobbyLayer* const lobby = runningLobby()) lobby->initMessageBoxShowForTwoSecond(text);
}

// The two lookups are independent: each shows the text if its own layer is found.
void toast(const std::string& text) {
    lobbyToast(text);
    if (JHLayer* const table = JHLayer::running()) table->reminderWordShowForOneSecond(text);
}

void refreshLobbyHeader() {
    if (LobbyLayer* const lobby = runningLobby()) lobby->upDataSelfInfoCount();
}

void openLobbyShop(int mode) {
    if (LobbyLayer* const lobby = runningLobby()) lobby->initGameShop(mode);
}

void setProfilePanelOpen(bool open) {
    if (LobbyLayer* const lobby = runningLobby()) lobby->profilePanelOpen = open;
}

}  // namespace jinhua::hosts
