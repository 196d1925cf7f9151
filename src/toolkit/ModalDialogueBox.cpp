/*
 * Builds a board with a message and one button. Pressing the button runs the caller's callback
 * first, while the box still has its parent, and then removes the box.
 */
#include "toolkit/ModalDialogueBox.h"

#include "engine/scene/Build.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_MENU = 2;

}  // namespace

ModalDialogueBox::ModalDialogueBox(const std::string& text, std::function<void()> onClosed)
    : onClosed_(std::move(onClosed)) {
    enableTouch(priority::kMenu + 1);
    Sprite* const board = addSprite(this, "faces_bg.png", {});
    // Places are fractions of the board: at a height of 600 the text sits at 400 and the button at
    // 100.
    const auto [width, height] = board->size();
    addLabel(board, text, regular(28), {width / 2, height * 2 / 3});
    MenuItem* const ok = addMenuButton(
        board, "btn_open_norm.png", "btn_open_click.png", {width / 2, height / 6}, [this] { callback(); },
        TAG_MENU);
    addLabel(ok, "确定", regular(28), ok->centre());
}

void ModalDialogueBox::callback() {
    if (onClosed_) onClosed_();
    removeFromParent();
}

}  // namespace jinhua
