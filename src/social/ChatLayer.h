#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "model/GameTypes.h"
#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

class RoleInfo;

/// The private chat: the friends on the left, and the last lines with the selected one on the right.
class ChatLayer : public Panel {
public:
    ChatLayer();
    static engine::Ref<ChatLayer> create() { return engine::make<ChatLayer>(); }

private:
    struct SentLine {
        int64_t friendId;
        std::string text;
    };

    void initEditBox();
    void initTables();
    void fillFriendRow(engine::TableViewCell& cell, int index) const;
    void fillChatRow(engine::TableViewCell& cell, int index) const;
    void selectFriend(int index);
    /// Null while nobody is selected, and once the friend's record has gone.
    RoleInfo* selectedFriend() const;
    void showLatestLines();
    void showMessage(const std::string& text);

    static void reqIsOnLine(int64_t id);
    void respIsOnLine(const engine::Value& reply);
    void reqChat(const std::string& text);
    void respSelfChat(const engine::Value& reply);
    void respOtherChat(const engine::Value& push);

    void onTouchEndedElsewhere(const engine::Touch& touch) override;

    Sheet sheet_{"ChatLayer"};
    std::vector<int64_t> friendIds_;  ///< as they were when the window opened
    int64_t roleID_ = kNoUser;        ///< the selected friend
    std::deque<SentLine> unanswered_;
    float coolDown_ = 0;
    engine::Sprite* board_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
    engine::TableView* friendsTable_ = nullptr;
    engine::TableView* chatTable_ = nullptr;
    engine::Label* message_ = nullptr;
};

}  // namespace jinhua
