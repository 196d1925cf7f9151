#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// Another player's profile.
class playerInformationPanel : public Panel {
public:
    playerInformationPanel(int64_t roleId, bool withInfo, bool showKick);
    static engine::Ref<playerInformationPanel> create(int64_t roleId, bool withInfo, bool showKick) {
        return engine::make<playerInformationPanel>(roleId, withInfo, showKick);
    }
};

}  // namespace jinhua
