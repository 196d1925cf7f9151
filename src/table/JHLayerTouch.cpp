// Touches on the card table itself. The first match acts, so the order matters. The pop-up panels take
// their own touches.

#include <algorithm>

#include "screens/common/HornStrip.h"
#include "screens/common/LaBaLayer.h"
#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

using BaseUtil::PointInSpriteFrame;

namespace {

// Caps the taps that pressCompare acts on, counting those that merely bring up the arrows.
constexpr int kMostCompareTaps = 2;
constexpr float kChartSeconds = 0.5f;

}  // namespace

bool JHLayer::ccTouchBegan(const Touch& touch) {
    ccTouchesBegan(touch.location);
    return true;
}

void JHLayer::ccTouchEnded(const Touch& touch) {
    ccTouchesEnded(touch.location);
}

void JHLayer::ccTouchCancelled(const Touch&) {
    restorePressed();
}

bool JHLayer::hits(int tag, Vec2 point) const {
    return PointInSpriteFrame(child(tag), point);
}

bool JHLayer::hitsEnabled(int tag, Vec2 point) const {
    // Opacity doubles as the enabled state: a button drawn at anything but BUTTON_ON does not
    // react. Changing an opacity for looks alone would therefore also switch the button off.
    return hits(tag, point) && child(tag)->opacity() == rules::BUTTON_ON;
}

/// A panel may also have opened by itself while the finger was down.
bool JHLayer::isCovered() const {
    // The raise panel is not listed because the touch methods deal with it themselves. A new panel
    // that should shield the table must be added here, or taps will reach the buttons beneath it.
    constexpr int kCovers[] = {TAG_COMPARE_PANEL, TAG_LIANG_PAI_PANEL, TAG_JH_REAL_TIME,  TAG_TASK_PANEL,
                               TAG_CHAT_LAYER,    TAG_FAST_BUY_PANEL,  TAG_JH_PLAYER_INFO};
    return std::ranges::any_of(kCovers, [this](int tag) { return child(tag) != nullptr; });
}

void JHLayer::showPressed(int tag, const PressLook& look) {
    // Applying a look returns the function that undoes it, kept until restorePressed. The tag must
    // name an existing sprite, which the callers ensure by testing for a hit first.
    restorePressed_ = look(*childAs<Sprite>(tag));
    pressedTag_ = tag;
}

void JHLayer::restorePressed() {
    pressedTag_ = kNoTag;
    // The stored function is taken out before it runs, so a second call finds nothing to undo.
    if (const auto restore = std::exchange(restorePressed_, nullptr)) restore();
}

// The back key

/// The back key closes what lies on top of the table, one panel at a time, as users of a phone expect; on
/// the bare table it does nothing, so that nobody leaves a hand by a slip.
// The back key does nothing at the table: a player leaves it only by its own button, and closes a panel by
// the panel's close button.
void JHLayer::keyBackClicked() {}

// The finger goes down

void JHLayer::ccTouchesBegan(Vec2 point) {
    // There is room for one pressed look only, so the former button gets its own look back before
    // another can be pressed.
    restorePressed();
    initBtnAnimationLight(point);
    if (isCovered() || compareBusy) return;

    if (hits(TAG_BTN_FAST_BUY, point)) return showPressed(TAG_BTN_FAST_BUY);
    if (hits(TAG_BTN_TASK, point)) return showPressed(TAG_BTN_TASK, press::picture("renwu_kaiqi.png"));
    if (hits(TAG_BTN_CHAT, point)) return showPressed(TAG_BTN_CHAT, press::scale());
    if (hits(TAG_BTN_LEAVE, point)) return showPressed(TAG_BTN_LEAVE);
    if (hits(TAG_BTN_CHANGE_TABLE, point)) return showPressed(TAG_BTN_CHANGE_TABLE);
    // While the raise panel is open, the action buttons under it take no press; the release then
    // goes to releaseOnRaisePanel.
    if (!child(TAG_RAISE_PANEL)->isVisible()) pressActionButton(point);
}

// Some buttons act here, as the finger goes down: look, follow, follow to the end, compare, all
// in, show cards and the chart. Raise, fold and ready only change their look and act in
// releaseOnButtons, so sliding off them cancels the tap.
void JHLayer::pressActionButton(Vec2 point) {
    if (hitsEnabled(TAG_BTN_RAISE, point)) {
        showPressed(TAG_BTN_RAISE);
    } else if (hitsEnabled(TAG_BTN_FOLD, point)) {
        showPressed(TAG_BTN_FOLD);
    } else if (hitsEnabled(TAG_BTN_LOOK, point)) {
        showPressed(TAG_BTN_LOOK);
        if (controlCenter().roundCount < rules::kFirstLookRound) return;
        // Switched off before the request, so that a second tap no longer passes hitsEnabled. In
        // rounds before kFirstLookRound the button shows the press and nothing is sent.
        child(TAG_BTN_LOOK)->setOpacity(rules::BUTTON_OFF);
        reqSelfAction(ACTION_KANPAI);
    } else if (hits(TAG_BTN_FOLLOW_TO_END, point) && buttonStates().followToEnd != rules::BUTTON_OFF) {
        pressFollowToEnd();
    } else if (hitsEnabled(TAG_BTN_COMPARE, point) && actionArmed) {
        pressCompare();
    } else if (hitsEnabled(TAG_BTN_FOLLOW, point) && actionArmed) {
        log::debug("Test:-----------btnFollow----");
        showPressed(TAG_BTN_FOLLOW);
        spendTurn(ACTION_GENZHU, 0);
    } else if (hits(TAG_BTN_ALL_IN, point)) {
        pressAllIn();
    } else if (hits(TAG_BTN_LIANG_PAI, point)) {
        removeChild(TAG_BTN_LIANG_PAI);
        reqSelfLiangPai();
        LiangPaiShow(controlCenter().liangPaiCards);
    } else if (hits(TAG_BTN_CHART, point)) {
        showPressed(TAG_BTN_CHART, press::scale());
        Node* const chart = child(TAG_CHART);
        // The chart opens only from rest at x 0, so a tap during its slide does not start another.
        if (chart->x() == 0) BaseUtil::RunAction_MoveTo(chart, kChartSeconds, {chart->width(), chart->y()});
    } else if (hits(TAG_BTN_READY, point)) {
        showPressed(TAG_BTN_READY, press::scale());
    }
}

void JHLayer::spendTurn(ActionMode mode, int number) {
    reqSelfAction(mode, number);
    // Follow, compare and raise all test this flag, so once a move is spent a further tap on them
    // sends nothing until the flag is set again.
    actionArmed = false;
}

void JHLayer::pressFollowToEnd() {
    showPressed(TAG_BTN_FOLLOW_TO_END);
    rules::ActionButtons states = buttonStates();
    states.followToEnd = states.followToEnd == rules::BUTTON_TICKED ? rules::BUTTON_ON : rules::BUTTON_TICKED;
    setButtonStates(states);
    // Ticked during the player's own turn, it sends the follow at once.
    if (followToEnd && controlCenter().actingSeat == controlCenter().seatNum) reqSelfAction(ACTION_GENZHU);
}

void JHLayer::pressCompare() {
    if (compareTaps >= kMostCompareTaps) return;
    ++compareTaps;
    const int players = numbelInGameNotLose();
    log::debug("---umbelInGameNotLose()---=%d", players);
    showPressed(TAG_BTN_COMPARE);

    // With three or more in the hand the player must pick a rival, and the turn is spent in
    // releaseOnArrows. With two there is only one choice, so the comparison goes out immediately;
    // with fewer, nothing is sent.
    if (players > 2) return showCompareArrows();
    if (const std::vector<int> rivals = rivalSeats(); players == 2) {
        log::debug("Test:-----------btnPK----");
        spendTurn(ACTION_BIPAI, rivals.empty() ? kNoSeat : rivals.front());
    }
}

void JHLayer::pressAllIn() {
    showPressed(TAG_BTN_ALL_IN);
    // Once an all-in has been seen, the same button answers it with a comparison against the first
    // rival; without a rival nothing is sent.
    if (!allInSeen) return reqSelfAction(ACTION_QUANYA);
    if (const std::vector<int> rivals = rivalSeats(); !rivals.empty())
        reqSelfAction(ACTION_BIPAI, rivals.front());
}

// The finger comes up

void JHLayer::ccTouchesEnded(Vec2 point) {
    restorePressed();
    // A fully opened chart takes the whole release: it slides back and nothing beneath reacts.
    // After a quick tap on its button the chart is still on its way, so that same release does not
    // close it.
    if (Node* const chart = child(TAG_CHART); chart->x() == chart->width()) {
        return BaseUtil::RunAction_MoveTo(chart, kChartSeconds, {0, chart->y()});
    }
    if (isCovered()) return;
    if (choosingCompareTarget) return releaseOnArrows(point);
    if (child(TAG_RAISE_PANEL)->isVisible()) return releaseOnRaisePanel(point);
    // The horn is tried even during a comparison, but the buttons are not.
    if (!releaseOnHorn(point) && !compareBusy) releaseOnButtons(point);
}

void JHLayer::releaseOnArrows(Vec2 point) {
    // The arrows' tags are offset by seat, so the arrow that was hit names the rival directly. A
    // release beside them all changes nothing, and the choice stays open.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!hits(TAG_COMPARE_ARROW + seat, point)) continue;
        removeCompareArrows();
        return spendTurn(ACTION_BIPAI, seat);
    }
}

void JHLayer::releaseOnRaisePanel(Vec2 point) {
    const rules::RoomStakes& room = rules::roomStakes(controlCenter().roomType);
    for (int index = 0; index < rules::kRaiseChipCount; ++index) {
        // The chips carry their index as tag, and the same index looks up the room's raise. A chip
        // not at BUTTON_ON is passed over, so tapping it closes the panel like a tap beside the
        // chips.
        const Node* const chip = child(TAG_RAISE_PANEL)->child(index);
        if (chip->opacity() != rules::BUTTON_ON || !PointInSpriteFrame(chip, point)) continue;
        actionArmed = false;
        if (room.raise(index) > 0) reqSelfAction(ACTION_JIAZHU, room.raise(index));
        return closeRaisePanel(480);
    }
    closeRaisePanel(710);
}

bool JHLayer::releaseOnHorn(Vec2 point) {
    // Any release that gets this far closes an open horn panel first, so a tap elsewhere on the
    // table dismisses it.
    cleanBroadcastEditAndShowLabaRoll();
    if (!hits(TAG_HORN_STRIP, point)) return false;
    const bool writes = PointInSpriteFrame(childAs<Sprite>(TAG_HORN_STRIP, TAG_HORN_BUTTON), point);
    if (writes) ticker_->setLineVisible(false);
    initBroadcastBgShow(writes ? LABA_MODE_SEND : LABA_MODE_LIST);
    // Only the write button ends the release here. A tap on the rest of the strip opens the list
    // and still goes on to the buttons.
    return writes;
}

void JHLayer::releaseOnButtons(Vec2 point) {
    if (hits(TAG_SSC_ICON, point)) {
        realTimeReward();
    } else if (hits(TAG_BTN_FAST_BUY, point)) {
        initFastBuyBgShow();
    } else if (hits(TAG_BTN_TASK, point)) {
        initTaskBgShow();
    } else if (hits(TAG_BTN_CHAT, point)) {
        openGameTalk();
    } else if (hits(TAG_BTN_LEAVE, point)) {
        if (!refusesToLeave()) reqExitRoom(EXIT_LIKAI);
    } else if (hits(TAG_BTN_CHANGE_TABLE, point)) {
        if (!refusesToLeave()) reqChangeRoom();
    } else if (hitsEnabled(TAG_BTN_FOLD, point)) {
        if (child(TAG_TURN_RING)) ownOut = true;  // without the ring, nothing is sent
        reqSelfAction(ACTION_QIPAI);
    } else if (hitsEnabled(TAG_BTN_RAISE, point) && actionArmed) {
        openRaisePanel();
    } else if (hits(TAG_BTN_READY, point)) {
        tapReady();
    } else {
        releaseOnSeats(point);
    }
}

bool JHLayer::refusesToLeave() {
    // runDealLock starts the lock when under three seconds of the ready clock remain and lets it
    // run to eight. The status test relies on the order of the seat states: those up to
    // SEAT_SEATED may leave at any time.
    if (dealLockTime <= 0 || getMePlayStatus() <= SEAT_SEATED) return false;
    reminderWordShowForOneSecond("马上开局，不要错失好牌哦");
    return true;
}

void JHLayer::tapReady() {
    const ControlCenter& model = controlCenter();
    if (model.roomType == ROOM_XINSHOU) {
        log::debug("Test:---iTableStatus---%d", model.tableStatus);
        log::debug("Test:---getJinBi()---%lld", model.getJinBi());
    }
    const std::optional<int64_t> needed = rules::roomStakes(model.roomType).readyCoins;
    if (!needed) return;
    // Coins are checked before the running hand, so a player who is short gets the offer in either
    // case. With 500 needed, 499 brings the offer and 500 passes.
    if (model.getJinBi() < *needed) return offerCoins();
    if (handRuns()) return reminderWordShowForOneSecond("有玩家网络异常，请稍后或换桌游戏");
    reqHandUp();
}

void JHLayer::releaseOnSeats(Vec2 point) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The gift button belongs to the avatar's sprite, so it is tried before the avatar;
        // otherwise a tap on it could open the profile. It works on the own seat too, whereas the
        // own avatar opens nothing.
        if (PointInSpriteFrame(childAs<Sprite>(TAG_AVATAR + seat, TAG_AVATAR_GIFT_BUTTON), point)) {
            return openGameAnimation(seat);
        }
        if (seat != controlCenter().seatNum && hits(TAG_AVATAR + seat, point)) {
            return reqOnLineRoleInfo(seatLayouts[seat].playerId);
        }
    }
}

}  // namespace jinhua
