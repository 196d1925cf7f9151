/*
 * Shows one picture with a close button in the top right corner.
 */
#include "screens/lobby/GameAbout.h"

#include "engine/scene/Build.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_PICTURE = 2, TAG_CLOSE = 7 };

}  // namespace

GameAbout::GameAbout() {
    addSprite(this, "guanyuwomen.jpg", {480, 320}, TAG_PICTURE);
    Sprite* const close = addButton(this, "guanyuwomen_guanbi.png", {}, TAG_CLOSE, press::down(), closing());
    // The button is placed after it is made, because its own width sets the inset.
    const float inset = close->width() / 2 + 10;
    close->setPosition({width() - inset, height() - inset});
}

}  // namespace jinhua
