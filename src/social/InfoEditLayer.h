#pragma once

#include <string>

#include "shop/ContactForm.h"

namespace jinhua {

/// The form on which the winner of a real prize leaves a name, a phone number and a QQ number. No screen
/// opens it yet.
class InfoEditLayer : public ContactForm {
public:
    InfoEditLayer();
    static engine::Ref<InfoEditLayer> create() { return engine::make<InfoEditLayer>(); }

    /// The toast.
    void initMessageBoxShowForTwoSecond(const std::string& text);

private:
    void send(const Contact& contact) override { reqHttpInfo(contact.phone, contact.name, contact.qq); }
    void complain(const std::string& text) override { initMessageBoxShowForTwoSecond(text); }
    void reqHttpInfo(const std::string& phone, const std::string& name, const std::string& qq);
};

}  // namespace jinhua
