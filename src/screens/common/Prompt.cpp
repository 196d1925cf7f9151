/*
 * Builds a notice board with one button for each choice, and closes itself before it runs the
 * chosen action.
 */
#include "screens/common/Prompt.h"

#include "engine/scene/Build.h"
#include "toolkit/BaseDraw.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int kBehindTheBoard = -2;

}  // namespace

Prompt* Prompt::open(Node* host, int tag, const std::string& text, const std::vector<Choice>& choices,
                     int touchPriority) {
    host->removeChild(tag);
    return host->add(make<Prompt>(text, choices, touchPriority), tag);
}

Prompt::Prompt(const std::string& text, const std::vector<Choice>& choices, int touchPriority)
    : Panel(touchPriority), board_(addSprite(this, "other/tishimianban.png", centre())) {
    // The board was already added in the initialiser list, so the dimmer needs its negative order
    // to lie under it.
    addDimmer(this, 0.4f, kBehindTheBoard);
    addLabel(board_, text, bold(30), {360, 360}, kNoTag, anchor::kTopLeft)->setBox({480, 120});

    // Buttons are tagged 1, 2 and so on, in the order of `choices`.
    int tag = 0;
    for (const Choice& choice : choices) {
        addButton(board_, choice.picture, choice.position, ++tag, press::down(),
                  [this, action = choice.action] {
                      removeFromParent();
                      if (action) action();
                  });
    }
}

}  // namespace jinhua
