/*
 * Builds a message plate and shows it for a limited time as one action sequence: grow or a zero
 * delay, hold, then remove and report.
 */
#include "toolkit/Toast.h"

#include "engine/scene/Build.h"

namespace jinhua {

using namespace engine;

Ref<Sprite> makeToast(const std::string& text, float fontSize) {
    Ref<Sprite> plate = Sprite::create("other/tankuang_weikaifang.png");
    // The text box is 40 narrower and 12 lower than the plate, so that long texts keep off its
    // border.
    addLabel(plate, text, bold(fontSize), plate->centre())
        ->setBox({plate->width() - 40, plate->height() - 12}, HAlign::Centre, VAlign::Centre);
    return plate;
}

Sprite* showToast(Node* parent, const ToastStyle& style, const std::string& text,
                  std::function<void()> onGone) {
    // The tag finds the toast still showing, so a screen's messages replace each other instead of
    // piling up.
    parent->removeChild(style.tag);
    Sprite* const toast = addAt(parent, makeToast(text, style.fontSize), style.position, style.tag);

    const bool pops = style.popToScale > 0;
    if (pops) toast->setScale(0.1f);
    toast->runAction(act::sequence({pops ? act::scaleTo(0.2f, style.popToScale) : act::delay(0),
                                    act::delay(style.seconds), act::call([toast, onGone = std::move(onGone)] {
                                        toast->removeFromParent();
                                        if (onGone) onGone();
                                    })}));
    return toast;
}

}  // namespace jinhua
