#pragma once

#include <string>

#include "engine/widgets/EditBox.h"
#include "model/GameTypes.h"
#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// Makes a new account choose its nickname and sex. Only the server's consent closes it.
class SetNameLayer : public Panel {
public:
    SetNameLayer();
    static engine::Ref<SetNameLayer> create() { return engine::make<SetNameLayer>(); }

private:
    void confirm();
    void reqModifyInfo(const std::string& name, Sex sex);
    void respModifyInfo(const engine::Value& reply);
    void reminderWordShowForOneSecond(const std::string& text);
    void removeFromFather();

    Sheet sheet_{"SetName"};
    engine::EditBox* nameBox_;
    Sex sexChoice_ = SEX_FEMALE;
};

}  // namespace jinhua
