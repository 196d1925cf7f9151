#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// The notice board in the middle of the screen: a text and a button or two. It is modal, and only a
/// button closes it.
class Prompt : public Panel {
public:
    struct Choice {
        std::string picture;       ///< pressed, it shows its "_down" picture
        engine::Vec2 position;     ///< on the board
        Buttons::Callback action;  ///< runs once the prompt has closed; may be left out
    };

    /// Adds a prompt to `host` in place of any child with that tag.
    static Prompt* open(engine::Node* host, int tag, const std::string& text,
                        const std::vector<Choice>& choices, int touchPriority = kPriority);

    Prompt(const std::string& text, const std::vector<Choice>& choices, int touchPriority);

    engine::Sprite* board() const { return board_; }

private:
    engine::Sprite* board_;
};

}  // namespace jinhua
