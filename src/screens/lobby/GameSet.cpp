/*
 * Lays out five switches, each tied by reference to a live flag of the music player or the model.
 * A press changes that flag at once, and the panel keeps no copy of its own to apply later.
 */
#include "screens/lobby/GameSet.h"

#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_BACKGROUND = 2,
    TAG_MUSIC = 3,
    TAG_SOUND = 4,
    TAG_THIRD = 5,
    TAG_FOURTH = 6,
    TAG_PICTURES = 7,
    TAG_BACK = 8
};

const char* switchPicture(bool on) {
    return on ? "shezhi_2.png" : "shezhi_3.png";
}

void click() {
    BaseMusic::Instance()->SoundControl("sound_button_click.mp3");
}

}  // namespace

GameSet::GameSet() {
    addSprite(this, "shezhi_1.png", {480, 320}, TAG_BACKGROUND);
    addBackButton(this, TAG_BACK, closing());

    BaseMusic& music = *BaseMusic::Instance();
    const PressLook stretch = press::scale(1, 1.1f);
    addSwitch(TAG_SOUND, 420, music.soundOn, stretch, click);
    // Switched on again, the music waits for the next screen that starts its own.
    addSwitch(TAG_MUSIC, 330, music.musicOn, stretch, [&music] {
        click();
        music.MusicStop();
    });
    addSwitch(TAG_THIRD, 240, music.switch3On, stretch);
    addSwitch(TAG_FOURTH, 150, music.switch4On, stretch);
    addSwitch(TAG_PICTURES, 50, controlCenter().picDownload, press::none());
}

// The handler holds the flag by reference, so the flag must outlive the switch. `turningOff` may
// be empty; otherwise it runs only when the flag is on, and before it changes, so the sound switch
// asks for its click while the sound is still on.
void GameSet::addSwitch(int tag, float y, bool& flag, PressLook look, std::function<void()> turningOff) {
    Sprite* const toggle = addSprite(this, switchPicture(flag), {530, y}, tag, anchor::kBottomLeft);
    buttons_.add(toggle, std::move(look), [toggle, &flag, turningOff = std::move(turningOff)] {
        if (flag && turningOff) turningOff();
        flag = !flag;
        toggle->setPicture(switchPicture(flag));
    });
}

}  // namespace jinhua
