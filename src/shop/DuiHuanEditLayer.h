#pragma once

#include "engine/widgets/EditBox.h"
#include "screens/common/Panel.h"
#include "shop/Contact.h"

namespace jinhua {

/// The form that asks where a prize of the voucher exchange should go.
class DuiHuanEditLayer : public Panel {
public:
    /// Gets details that have passed the checks; the form then closes.
    using Send = std::function<void(const Contact&)>;

    explicit DuiHuanEditLayer(Send send);
    static engine::Ref<DuiHuanEditLayer> create(Send send) {
        return engine::make<DuiHuanEditLayer>(std::move(send));
    }

private:
    void confirm();
    /// In the lobby's toast, or in a bubble of its own when the shop lies on another screen.
    void complain(const std::string& text);
    void reminderWordShowForOneSecond(const std::string& text);

    Send send_;
    engine::EditBox* nameBox_;
    engine::EditBox* phoneBox_;
    engine::EditBox* qqBox_;
};

}  // namespace jinhua
