#pragma once

#include "engine/widgets/TableView.h"
#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

class RoleInfo;

/// The list of the player's friends, each with a button for a chat and one for a gift. It centres itself on
/// the screen, over the dimmer that the lobby lays behind it, and takes that dimmer away when it closes.
class QueryFriend : public Panel {
public:
    QueryFriend();
    static engine::Ref<QueryFriend> create() { return engine::make<QueryFriend>(); }

private:
    void fillRow(engine::TableViewCell& cell, int index);
    void TalkMenuEvent();
    void GiftMenuEvent(const RoleInfo& receiver);
    void close();

    Sheet sheet_{"Friends"};
};

}  // namespace jinhua
