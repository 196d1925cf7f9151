/*
 * Shows a two-button question over the running scene and reports the choice as a bool.
 * `showQuestionBox` adds the box, and either button removes it and then calls the stored answer
 * with true for confirm or false for cancel.
 */
#include "screens/common/QuestionBox.h"

#include "engine/Engine.h"
#include "screens/common/Panel.h"
#include "toolkit/BaseDraw.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_QUESTION_BOX = 100'000;
constexpr int kAboveTheSpinner = -300;

class QuestionBox : public Panel {
public:
    QuestionBox(const Question& question, DesktopHost::Answer answer)
        : Panel(kAboveTheSpinner), answer_(std::move(answer)) {
        addDimmer(this, 0.6f);
        Sprite* const board = addSprite(this, "desktop/box.png", centre());
        // Everything is placed from the board's own middle, so the title, the text and the pair of
        // buttons, 120 points to either side, stay centred if the picture's width changes.
        const float middle = board->width() / 2;
        addLabel(board, question.title, bold(32, {255, 221, 130}), {middle, board->height() - 48});
        addLabel(board, question.text, regular(24), {middle, 190})
            ->setBox({500, 150}, HAlign::Centre, VAlign::Centre);
        addChoice(board, "desktop/cancel.png", question.cancelCaption, middle - 120, false);
        addChoice(board, "desktop/confirm.png", question.confirmCaption, middle + 120, true);
    }

private:
    void addChoice(Sprite* board, const char* picture, const std::string& caption, float x, bool confirms) {
        Sprite* const button = addButton(board, picture, {x, 64}, kNoTag, press::down(), [this, confirms] {
            removeFromParent();
            answer_(confirms);
        });
        // The limit leaves 12 points free at each end of the button.
        addLabel(button, caption, bold(26), button->centre() + Vec2(0, 2))->setMaxWidth(button->width() - 24);
    }

    DesktopHost::Answer answer_;
};

}  // namespace

void showQuestionBox(const Question& question, DesktopHost::Answer answer) {
    // Without a running scene no box appears, and `answer` is not called.
    if (Scene* const scene = director().runningScene()) {
        scene->add(make<QuestionBox>(question, std::move(answer)), TAG_QUESTION_BOX);
    }
}

}  // namespace jinhua
