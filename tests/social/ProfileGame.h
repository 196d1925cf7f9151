#pragma once

#include "engine/services/Files.h"
#include "net/ResultCode.h"
#include "screens/lobby/LobbyLayer.h"
#include "social/playerInformationPanel.h"
#include "social/selfInformationPanel.h"
#include "support/game/Game.h"

namespace jinhua::test {

inline constexpr const char* kLikeButton = "gerentarenziliao_anniu1.png";
inline constexpr const char* kGiftButton = "gerentarenziliao_anniu2.png";
inline constexpr const char* kDetailsButton = "gerentarenziliao_anniu3.png";
inline constexpr const char* kAddFriendButton = "gerentarenziliao_anniu4.png";
inline constexpr const char* kGiveButton = "liwushangcheng_anniu_zengsong.png";
/// The close button of the bag, the like packs and the details.
inline constexpr const char* kCloseButton = "guanbianniu.png";
/// The close button of the profile pages, which the layouts show at twice its size.
inline constexpr const char* kProfileCloseButton = "gerentarenziliao_guanbi.png";

/// The ways from the lobby to the two profile panels.
class ProfileGame : public Game {
protected:
    /// A computer player; a woman.
    int64_t other() { return server().computerPlayers().at(0); }

    /// As a tap on her face does; where that lies in the grid is a matter of chance.
    void openOthersProfile() {
        find<LobbyLayer>()->reqOnLineRoleInfo(other());
        ASSERT_NE(waitFor<playerInformationPanel>(), nullptr);
        wait(0.3f);
    }

    void openOwnProfile() {
        tap(find<LobbyLayer>()->child(lobby::TAG_OWN_PHOTO));
        ASSERT_NE(find<selfInformationPanel>(), nullptr);
        settle();
    }

    /// Taps the picture and waits for the server's answer.
    void tapAndSettle(const std::string& picture) {
        tapPicture(picture);
        settle();
    }

    /// Near the right of the close button, which answers as far as it shows at twice its picture's size.
    void closeProfileNearTheEdge() {
        const engine::Sprite* const face = sprite(kProfileCloseButton);
        ASSERT_NE(face, nullptr);
        const engine::Rect shown = face->worldBox();
        EXPECT_EQ(shown.width, 2 * face->width());
        tap({shown.right() - 5, shown.centre().y});
    }

    /// The file of the big photo, which both panels show in the same place.
    template <class Profile>
    std::string photoOf() const {
        return find<Profile>()->template childAs<engine::Sprite>(1, 100, 5)->picture();
    }
};

}  // namespace jinhua::test
