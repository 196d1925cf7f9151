#pragma once

#include <string>

#include "engine/widgets/EditBox.h"
#include "screens/common/Panel.h"

namespace jinhua {

/// The form on which the winner of a real prize leaves a name, a phone number and a QQ number. No screen
/// opens it yet.
class InfoEditLayer : public Panel {
public:
    InfoEditLayer();
    static engine::Ref<InfoEditLayer> create() { return engine::make<InfoEditLayer>(); }

    /// The toast.
    void initMessageBoxShowForTwoSecond(const std::string& text);

private:
    void submit();
    void reqHttpInfo(const std::string& phone, const std::string& name, const std::string& qq);

    engine::Sprite* sendButton_ = nullptr;
    engine::EditBox* nameBox_ = nullptr;
    engine::EditBox* phoneBox_ = nullptr;
    engine::EditBox* qqBox_ = nullptr;
};

}  // namespace jinhua
