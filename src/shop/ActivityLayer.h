#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

enum ActivityPage : int { ACTIVITY_PAGE_LIST = 1, ACTIVITY_PAGE_CONTENT = 2, ACTIVITY_PAGE_RULES = 3 };

class LobbyLayer;

/// The operator's web activities. It closes itself, and holds back the lobby's refreshes while it is open.
class ActivityLayer : public Panel {
public:
    ActivityLayer(int /*page*/, LobbyLayer* /*parent*/) {}
    static engine::Ref<ActivityLayer> create(int page, LobbyLayer* parent) {
        return engine::make<ActivityLayer>(page, parent);
    }
};

}  // namespace jinhua
