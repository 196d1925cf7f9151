#pragma once

#include <string>

namespace jinhua {

class LobbyLayer;

/// How a panel reaches the screen that it lies on. Whatever concerns a host that is not running is skipped.
namespace hosts {

/// Null while another screen runs.
LobbyLayer* runningLobby();

void lobbyToast(const std::string& text);
/// On the lobby or the card table, whichever runs.
void toast(const std::string& text);

/// The name, the coins and the diamonds.
void refreshLobbyHeader();
/// `mode` is one of the shop's `SHOP_OPEN_…`.
void openLobbyShop(int mode);
/// While it is set, the lobby does not ask for new lists of players.
void setProfilePanelOpen(bool open);

}  // namespace hosts
}  // namespace jinhua
