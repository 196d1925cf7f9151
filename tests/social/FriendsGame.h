#pragma once

#include "net/ResultCode.h"
#include "screens/common/TipLayer.h"
#include "screens/lobby/LobbyLayer.h"
#include "server/social/Requests.h"
#include "support/game/TableGame.h"

namespace jinhua::test {

/// The game, with the server's computer players as the other side of requests, chats and weddings.
class FriendsGame : public TableGame {
protected:
    static constexpr const char* kAgree = "xinxizhongxin_anniu_tongyi.png";
    static constexpr const char* kRefuse = "xinxizhongxin_anniu_jujue.png";
    static constexpr const char* kClose = "guanbianniu.png";

    static int64_t me() { return controlCenter().qjwyid; }
    /// The even ones are women.
    int64_t other(int index) { return server().computerPlayers().at(index); }
    std::string nameOf(int index) { return server().account(other(index)).name; }
    bool lobbyIsWaiting() const { return find<LobbyLayer>()->profilePanelOpen; }

    void arrives(int from, const server::Writer& request) {
        server().sendAs(other(from), request);
        settle();
    }

    void tapAndSettle(const std::string& picture) {
        tapPicture(picture);
        settle();
    }

    void openFromMoreMenu(const std::string& item) {
        tapPicture("more_norm.png");
        wait(0.3f);
        tapPicture(item);
    }

    /// Replaces the text of the box, and leaves it the keyboard.
    void enter(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->setText("");
        if (!box->hasKeyboard()) tap(box);
        type(text);
    }

    /// Until the banner has come all the way down with that text.
    [[nodiscard]] bool waitForTip(const std::string& text) {
        return waitUntil([&] {
            const TipLayer* const banner = find<TipLayer>();
            return banner->y() == 640 && label(text) && label(text)->parent() == banner;
        });
    }

    void dropTips() { controlCenter().tipInfos.clear(); }

    void fetchPhotoOf(int index) {
        controlCenter().reqPhoto(other(index), false);
        ASSERT_TRUE(waitUntil([&] { return controlCenter().isPhotoExist(other(index), false); }));
    }
};

}  // namespace jinhua::test
