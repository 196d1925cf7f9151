#pragma once

#include "shop/ContactForm.h"

namespace jinhua {

/// The form that asks where a prize of the voucher exchange should go.
class DuiHuanEditLayer : public ContactForm {
public:
    /// Gets details that have passed the checks; the form then closes.
    using Send = std::function<void(const Contact&)>;

    explicit DuiHuanEditLayer(Send send);
    static engine::Ref<DuiHuanEditLayer> create(Send send) {
        return engine::make<DuiHuanEditLayer>(std::move(send));
    }

private:
    void send(const Contact& contact) override;
    /// In the lobby's toast, or in a bubble of its own when the shop lies on another screen.
    void complain(const std::string& text) override;
    void reminderWordShowForOneSecond(const std::string& text);

    Send send_;
};

}  // namespace jinhua
