// The end of a hand: who has won what, and the winner's reward.

#include "screens/common/Screen.h"
#include "table/CoinRain.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

namespace {

/// A hand counts as played once the player has made a move in it.
void reportHandPlayed() {
    ControlCenter& model = controlCenter();
    const PlayerInfo* const own = model.getOwnPlayerInfo();
    // A null own entry, as for someone who is not among the table's players, counts for nothing.
    // Both reward answers come through here, so a lost hand advances the task as a won one does.
    if (own && own->status == SEAT_IN_HAND && own->actionCount > 0) {
        model.updateTaskProcess(model.dailyTasks, DAILY_TASK_PLAY, 0);
    }
}

}  // namespace

void JHLayer::showReward(int winner) {
    removeChild(TAG_TURN_RING);
    accountAction(winner);
    resetButton();
}

void JHLayer::accountAction(int winner) {
    const ControlCenter& model = controlCenter();
    // The winner's label shows the whole pot, stake included: with 300 of a 900 pot being the
    // winner's own, it reads +900, not +600. Players whose status is no longer SEAT_IN_HAND get no
    // loss label.
    for (const PlayerInfo* player : model.playerInfos) {
        const int seat = player->seatNum;
        if (!isSeat(seat)) continue;
        if (seat == winner) {
            showRisingAmount("+" + getShortererNum(model.pot), seat, TAG_WIN_LABEL, DONE_WIN_LABEL);
            // The sign is for someone else's win; the own win is celebrated from respSelfReward.
            // The sprite placed here also drives runOtherWinSign, which counts its frames and then
            // finishes the hand.
            if (player->qjwyid != model.qjwyid) OtherPlayerWinRemind(seat);
        } else if (player->status == SEAT_IN_HAND) {
            // The seat is added to tag and code because several losers' labels rise at once; with
            // a shared tag each would remove the one before.
            showRisingAmount("-" + getShortererNum(player->betCount), seat, TAG_LOSS_LABEL + seat,
                             DONE_LOSS_LABEL + seat);
        }
    }
    for (const auto& [seat, hand] : model.seatCards) LookPoker(hand, seat, false);
    MoveButtonTo(kButtonsOut);
}

void JHLayer::showRisingAmount(const std::string& text, int seat, int tag, int code) {
    const Vec2 start = seatLayouts[seat].avatarPos;
    const Font font = bold(40, tag == TAG_WIN_LABEL ? Color{255, 225, 60} : kWhite);
    removeChild(tag);
    Label* const label = addLabel(this, text, font, start, tag);
    constexpr float kWidest = 164;
    label->setMaxWidth(kWidest);

    // An outline, because the amount passes over a photo of any colour.
    for (const Vec2 offset : {Vec2(2, 2), Vec2(2, -2), Vec2(-2, 2), Vec2(-2, -2)}) {
        // The outline labels are children of the amount, at depth -1, so they lie behind it and
        // travel and vanish with it.
        Label* const outline = label->add(Label::create(text, bold(font.size, {30, 16, 4})), -1, kNoTag);
        outline->setMaxWidth(kWidest);
        outline->setPosition(label->centre() + offset);
    }
    BaseUtil::RunAction_MoveTo(label, 2.0f, start + Vec2(0, 100), whenDone(label, code));
}

void JHLayer::OtherPlayerWinRemind(int seat) {
    playSound("music/pkmiss.mp3");
    replaceSprite("otherwin_1.png", seatLayouts[seat].avatarPos, TAG_OTHER_WIN);
}

void JHLayer::reqSelfReward() {
    controlCenter().send({MSG_SELF_REWARD}, false);
}

void JHLayer::respSelfReward(const Value&) {
    ControlCenter& model = controlCenter();
    selfPlayerWinRemind();
    replaceSprite("liangpai.png", kSideButtonPos, TAG_BTN_LIANG_PAI);
    log::debug("Test:---iTableStatus---%d", model.tableStatus);
    reportHandPlayed();
    model.updateTaskProcess(model.dailyTasks, DAILY_TASK_WIN, 0);
}

void JHLayer::respOtherReward(const Value&) {
    setPlayerChipCountShow(0, true);
    reportHandPlayed();
}

void JHLayer::selfPlayerWinRemind() {
    playSound("music/gamewin.mp3");
    removeChild(TAG_COIN_RAIN);
    // The rain starts at the top edge, 250 left of the middle: x is 390 on a table 1280 wide. Rain
    // still falling from an earlier win has been removed first, so the three seconds start afresh.
    CoinRain* const rain = addAt(this, make<CoinRain>(), {width() / 2 - 250, height()}, TAG_COIN_RAIN);
    BaseUtil::RunAction_DelayTime(rain, 3.0f, whenDone(rain, DONE_COIN_RAIN));
}

}  // namespace jinhua
