#pragma once

#include "engine/widgets/EditBox.h"
#include "screens/common/Panel.h"
#include "shop/Contact.h"

namespace jinhua {

/// The base of the forms that ask a winner for a name, a phone number and a QQ number.
class ContactForm : public Panel {
protected:
    /// The name is the middle one of the three fields, at that height of the board.
    explicit ContactForm(float nameY);

    /// Gets details that have passed the checks.
    virtual void send(const Contact& contact) = 0;
    virtual void complain(const std::string& text) = 0;

    engine::Sprite* board_;
    engine::Sprite* sendButton_;
    engine::EditBox* nameBox_;

private:
    void confirm();

    engine::EditBox* phoneBox_;
    engine::EditBox* qqBox_;
};

}  // namespace jinhua
