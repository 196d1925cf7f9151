#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// A form for the nickname, the signature and the phone number. No screen opens it yet, and either of its
/// buttons only closes it.
class UpdataInfoLayer : public Panel {
public:
    UpdataInfoLayer();
    static engine::Ref<UpdataInfoLayer> create() { return engine::make<UpdataInfoLayer>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }
};

}  // namespace jinhua
