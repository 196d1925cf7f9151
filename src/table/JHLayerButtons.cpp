// The action buttons of the card table, its raise panel and its compare arrows.

#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

using rules::ActionButtons;

namespace {

// A row ties a button's tag and picture to the field of ActionButtons that holds its state, so
// reading, writing and sliding the buttons are loops over one table. A new button needs a row here
// and a field there.
struct ActionButton {
    int tag;
    const char* picture;
    float x;
    // As a pointer to member, this names a field without an object; states.*button.state then
    // reaches that field in whichever ActionButtons is at hand.
    int ActionButtons::*state;
};

// The x values are left edges, because the sprites are anchored at the bottom left. MoveButtonTo()
// reads them again, so a slide ends in the same column and changes only the height.
constexpr ActionButton kActionButtons[] = {
    {TAG_BTN_FOLD, "qipaianniu.png", -6, &ActionButtons::fold},
    {TAG_BTN_LOOK, "kanpaianniu.png", 136, &ActionButtons::look},
    {TAG_BTN_COMPARE, "bipaianniu.png", 302, &ActionButtons::compare},
    {TAG_BTN_RAISE, "jiazhuanniu.png", 466, &ActionButtons::raise},
    {TAG_BTN_FOLLOW, "genzhuanniu.png", 630, &ActionButtons::follow},
    {TAG_BTN_FOLLOW_TO_END, "gendaodianniu.png", 796, &ActionButtons::followToEnd},
};

constexpr float kRaisePanelHiddenY = -400;
constexpr float kRaisePanelSeconds = 0.2f;

}  // namespace

// This must run before buttonStates() or setButtonStates(), which use the children made here
// without a null check. The closing resetButton() reaches the tick box, the panel and its chips as
// well, so it has to stay last.
void JHLayer::initActionButtons() {
    for (const ActionButton& button : kActionButtons) {
        addSprite(this, button.picture, {button.x, kButtonsOut}, button.tag, anchor::kBottomLeft);
    }
    Node* const toEnd = child(TAG_BTN_FOLLOW_TO_END);
    // The box is a child of the button, placed relative to its centre, so it slides along with the
    // button.
    addSprite(toEnd, "gendaodi_bugouxuan.png", toEnd->centre() - Vec2(40, 0), TAG_TICK_BOX);

    Sprite* const panel = addSprite(this, "jiazhu_mianban.png", {480, kRaisePanelHiddenY}, TAG_RAISE_PANEL);
    const char* const chipSet = rules::roomStakes(controlCenter().roomType).chipSet;
    for (int chip = 0; chip < rules::kRaiseChipCount; ++chip) {
        // Inside the panel a chip's tag is its index, which is how the state loops find it. Chip 0
        // takes picture number 2 at x 200, chip 1 takes number 3 at x 400.
        addSprite(panel, format("dachouma_%s%d.png", chipSet, chip + 2), {200 * (chip + 1), 94}, chip);
    }
    resetButton();
}

// A button's state is kept as the opacity of its sprite: setButtonStates() writes it and this
// reads it back. Fading one of these sprites for show would therefore change what the rules are
// told.
ActionButtons JHLayer::buttonStates() const {
    ActionButtons states;
    for (const ActionButton& button : kActionButtons) states.*button.state = child(button.tag)->opacity();
    for (int chip = 0; chip < rules::kRaiseChipCount; ++chip) {
        states.chips[chip] = child(TAG_RAISE_PANEL)->child(chip)->opacity();
    }
    return states;
}

void JHLayer::setButtonStates(const ActionButtons& states) {
    for (const ActionButton& button : kActionButtons) {
        child(button.tag)->setOpacity(states.*button.state);
        // A finger still on a button that has just been switched off must not keep it looking pressed.
        if (states.*button.state == rules::BUTTON_OFF && pressedTag_ == button.tag) restorePressed();
    }
    // The box, the button and the automatic follow always agree, whatever switched the button.
    followToEnd = states.followToEnd == rules::BUTTON_TICKED;
    showTick(followToEnd);
    for (int chip = 0; chip < rules::kRaiseChipCount; ++chip) {
        child(TAG_RAISE_PANEL)->child(chip)->setOpacity(states.chips[chip]);
    }
    if (states.raise == rules::BUTTON_OFF) closeRaisePanel(480);
}

// The facts come from the model and from the table's own flags, rules::judgeButtons() decides on
// them, and the lines below carry out its verdict. The present button states go in too, so they
// must be read before setButtonStates() overwrites them.
void JHLayer::applyButtonRules(bool resynced) {
    const ControlCenter& model = controlCenter();
    // This is null when the model has no entry for the own player; inHand is then false.
    const PlayerInfo* const own = model.getOwnPlayerInfo();
    const rules::TurnFacts facts{.ownTurn = model.actingSeat == model.seatNum,
                                 .resynced = resynced,
                                 .roomType = model.roomType,
                                 .round = model.roundCount,
                                 .bet = model.currentBet,
                                 .coins = model.getJinBi(),
                                 .playersInHand = numbelInGameNotLose(),
                                 .inHand = own && own->isStillInHand(),
                                 .looked = ownLooked,
                                 .folded = ownOut,
                                 .allInSeen = allInSeen};
    const rules::ButtonVerdict verdict = rules::judgeButtons(buttonStates(), facts);

    setButtonStates(verdict.buttons);
    if (verdict.hint) ButtonActionPromptShowForOneSecond(verdict.hint);
    if (verdict.slideOut) MoveButtonTo(kButtonsOut);
    if (!facts.ownTurn) removeChild(TAG_BTN_ALL_IN);
    // The verdict may offer all-in again while the button is still up; the test for the child
    // prevents a second one with the same tag.
    if (verdict.offerAllIn && !child(TAG_BTN_ALL_IN)) initButtonQuanYa();
}

void JHLayer::resetButton() {
    // A default ActionButtons goes through the same path as a verdict, so the tick, followToEnd
    // and the raise panel are brought into line as well.
    setButtonStates({});
}

void JHLayer::showTick(bool ticked) {
    setPicture(childAs<Sprite>(TAG_BTN_FOLLOW_TO_END, TAG_TICK_BOX),
               ticked ? "gendaodi_gouxuan.png" : "gendaodi_bugouxuan.png");
}

void JHLayer::MoveButtonTo(int y) {
    for (const ActionButton& button : kActionButtons) {
        Node* const sprite = child(button.tag);
        // A slide that is still running has to end first, or two moves would pull the sprite
        // towards different heights.
        sprite->stopAllActions();
        BaseUtil::RunAction_MoveTo(sprite, 0.5f, {button.x, y});
    }
}

void JHLayer::initButtonQuanYa() {
    // std::exchange sets the flag and returns its old value, so the hint comes once until the flag
    // is cleared. It does not depend on handRuns(), unlike the button itself.
    if (!std::exchange(quanYaHintShown, true)) ButtonActionPromptShowForOneSecond("biaoyu_kanpaitishi4.png");
    if (handRuns()) addSprite(this, "quanya.png", kSideButtonPos, TAG_BTN_ALL_IN);
}

void JHLayer::openRaisePanel() {
    Node* const panel = child(TAG_RAISE_PANEL);
    panel->setVisible(true);
    panel->stopAllActions();
    BaseUtil::RunAction_MoveTo(panel, kRaisePanelSeconds, {480, 100});
}

void JHLayer::closeRaisePanel(float towardsX) {
    Node* const panel = child(TAG_RAISE_PANEL);
    if (!panel->isVisible()) return;
    // The panel vanishes at once and the move merely takes it back below the table, to the point
    // from which the next openRaisePanel() slides it up. A panel already hidden is left alone by
    // the test above.
    panel->setVisible(false);
    panel->stopAllActions();
    BaseUtil::RunAction_MoveTo(panel, kRaisePanelSeconds, {towardsX, kRaisePanelHiddenY});
}

std::vector<int> JHLayer::rivalSeats() {
    std::vector<int> seats;
    for (const PlayerInfo* player : controlCenter().playerInfos) {
        const int seat = player->seatNum;
        if (player->isStillInHand() && isSeat(seat) && seat != controlCenter().seatNum) seats.push_back(seat);
    }
    return seats;
}

void JHLayer::showCompareArrows() {
    for (const int seat : rivalSeats()) {
        // One arrow already in place means that the choice is open, so the loop ends instead of
        // laying a second set over the first.
        if (child(TAG_COMPARE_ARROW + seat)) break;
        Sprite* const arrow =
            addSprite(this, "zhixiang.png", seatLayouts[seat].cardsPos, TAG_COMPARE_ARROW + seat);
        arrow->setScale(2.5f);
        BaseUtil::RunAction_FadeInOutLoop(arrow, 0.4f);
        // Set inside the loop, the flag stays as it was when there is no rival to choose.
        choosingCompareTarget = true;
    }
}

void JHLayer::removeCompareArrows() {
    removeFromSeats(TAG_COMPARE_ARROW);
    choosingCompareTarget = false;
}

}  // namespace jinhua
