#pragma once

#include <set>

#include "engine/widgets/TableView.h"
#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The lobby's list of friend requests, likes, gifts and system messages, each under a tab of its own.
class MessageCenter : public Panel {
public:
    enum Tab { TAB_FRIEND_REQUESTS = 2, TAB_LIKES = 3, TAB_GIFTS = 4, TAB_SYSTEM = 5 };

    MessageCenter();
    static engine::Ref<MessageCenter> create() { return engine::make<MessageCenter>(); }

private:
    void lightTab(Tab tab);
    void showTab(Tab tab);
    void reload();
    int rowCount() const;
    void fillRow(engine::TableViewCell& cell, int index);
    void fillFriendRequest(engine::Node* frame, int index, bool reusedCell);

    bool ccTouchBegan(const engine::Touch& touch) override;

    Sheet sheet_{"MessageCenter"};
    Tab currentTab_ = TAB_FRIEND_REQUESTS;
    engine::TableView* table_ = nullptr;
    /// The cells that have held a row before; the table keeps every cell that it has made while it lives.
    std::set<const engine::TableViewCell*> filledCells_;
};

}  // namespace jinhua
