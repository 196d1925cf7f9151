#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// The own profile and the bag.
class selfInformationPanel : public Panel {
public:
    selfInformationPanel();
    static engine::Ref<selfInformationPanel> create() { return engine::make<selfInformationPanel>(); }
};

}  // namespace jinhua
