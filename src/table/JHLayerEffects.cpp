// What follows each of the card table's animations.

#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

namespace {

/// A run of codes that only remove a child each.
struct Removal {
    // Code firstCode + n removes the child with tag firstTag + n, for n from 0 to count - 1. For
    // example, DONE_FOLD_WORD + 2 removes TAG_FOLD_WORD + 2.
    int firstCode;
    int firstTag;
    int count = 1;
};

// The table is searched before the switch in ActionCallFun() and the first match wins. A range
// that overlapped another one or a case of the switch would hide it, so codes must be spaced by
// the counts given here.
constexpr Removal kRemovals[] = {
    {DONE_WIN_LABEL, TAG_WIN_LABEL},
    {DONE_LOSS_LABEL, TAG_LOSS_LABEL, kSeatCount},
    {DONE_FOLLOW_WORD, TAG_FOLLOW_WORD, kSeatCount},
    {DONE_RAISE_WORD, TAG_RAISE_WORD, kSeatCount},
    {DONE_LOOK_WORD, TAG_LOOK_WORD, kSeatCount},
    {DONE_FOLD_WORD, TAG_FOLD_WORD, kSeatCount},
    {DONE_LIANG_PAI_OUT, TAG_LIANG_PAI_PANEL},
    {DONE_PROP, TAG_PROP_AK, TAG_PROP_ZHADAN - TAG_PROP_AK + 1},
    {DONE_ENTRANCE, TAG_ENTRANCE},
    {DONE_ALL_IN_PAUSE, TAG_ALL_IN_EFFECT},
    {DONE_BUBBLE, TAG_BUBBLE, kSeatCount},
    {DONE_GIFT_PAUSE, TAG_GIFT},
    {DONE_BTN_LIGHT, TAG_BTN_LIGHT},
    {DONE_RELIEF_NOTICE, TAG_RELIEF_NOTICE},
};

constexpr Vec2 kOffRight{1440, 320};

}  // namespace

// The node is captured as a plain pointer. The callers pass the node that runs the action itself;
// handing over a different one would need care that it still exists when the action ends.
std::function<void()> JHLayer::whenDone(Node* node, int code) {
    return [this, node, code] { ActionCallFun(node, code); };
}

Sprite* JHLayer::playFrames(int tag, std::vector<std::string> pictures, float secondsPerFrame, Vec2 position,
                            int code) {
    // The first picture must be read before the list is moved into the animation below, and the
    // list must not be empty.
    Sprite* const sprite = replaceSprite(pictures.front(), position, tag);
    sprite->runAction(act::sequence(
        {act::animate(std::move(pictures), secondsPerFrame), act::call(whenDone(sprite, code))}));
    return sprite;
}

void JHLayer::ActionCallFun(Node* node, int code) {
    // A null node ends here, so the result of child() can be passed in without a check.
    if (!node) return;
    for (const Removal& removal : kRemovals) {
        if (code >= removal.firstCode && code < removal.firstCode + removal.count) {
            return removeChild(removal.firstTag + code - removal.firstCode);
        }
    }

    // The lambda captures by reference but is used only during this call; whenDone() keeps its own
    // copy of the node for later.
    const auto pause = [&](float seconds, int next) {
        BaseUtil::RunAction_DelayTime(node, seconds, whenDone(node, next));
    };
    switch (code) {
        case DONE_FLY_IN_LEFT_LOSES: return strikeLightning(true);
        case DONE_FLY_IN_RIGHT_LOSES: return strikeLightning(false);
        case DONE_LIGHTNING_LEFT_LOSES: return explode(true);
        case DONE_LIGHTNING_RIGHT_LOSES: return explode(false);
        case DONE_EXPLOSION: return sendCardsHome();
        case DONE_CARDS_HOME: {
            // The comparison counts as finished once the cards are home, although the banner still
            // needs half a second to slide away. checkOver() waits until it has.
            compareBusy = false;
            Node* const panel = child(TAG_COMPARE_PANEL);
            return BaseUtil::RunAction_MoveTo(panel, 0.5f, kOffRight, whenDone(panel, DONE_COMPARE));
        }
        case DONE_COMPARE: checkOver(); return removeChild(TAG_COMPARE_PANEL);

        case DONE_SHUFFLE:
            // The deck takes 0.5 seconds to reach kDeckPos, where makeCards() put the hidden
            // cards, and rests for another 0.5 before it is removed and the first card is dealt.
            node->setRotation(90);
            return BaseUtil::RunAction_MoveTo(node, 0.5f, kDeckPos, whenDone(node, DONE_DECK_MOVE));
        case DONE_DECK_MOVE: return pause(0.5f, DONE_DECK_PAUSE);
        case DONE_DECK_PAUSE: removeChild(TAG_SHUFFLE); return launchPoker();

        case DONE_LIANG_PAI_IN: return pause(3.0f, DONE_LIANG_PAI_PAUSE);
        case DONE_LIANG_PAI_PAUSE:
            return BaseUtil::RunAction_FadeAndMoveTo(node, 0.4f, kOffRight,
                                                     whenDone(node, DONE_LIANG_PAI_OUT));

        case DONE_KICK:
            // kickedSeat decides between the two endings: the own player is dealt with differently
            // from anyone else.
            if (kickedSeat == controlCenter().seatNum) {
                selfBeiTi();
            } else {
                palyerLeaveforThreeSeconds();
            }
            removeChild(TAG_KICK_CARD);
            return removeChild(TAG_KICK);
        // The sprite goes first and the sheet after it, so nothing on the table still uses the
        // sheet when it is released.
        case DONE_LEVEL_UP: removeChild(TAG_LEVEL_UP); return upgradeSheet_.reset();
        case DONE_YA_MAN:
            // This relies on the tags of the title, the number and the hundred lying between those
            // of the glow and the unit. A new part of the effect needs a tag inside that range.
            for (int tag = TAG_YA_MAN_GLOW; tag <= TAG_YA_MAN_UNIT; ++tag) removeChild(tag);
            return yaManSheet_.reset();
        case DONE_ALL_IN_ZOOM: return pause(1.0f, DONE_ALL_IN_PAUSE);
        case DONE_GIFT_FLIGHT: return pause(2.0f, DONE_GIFT_PAUSE);
        // removeChip() has taken the tag from these chips, so they are removed through the node
        // and not by a search for a tag.
        case DONE_REMOVE_SELF: return node->removeFromParent();
        case DONE_COIN_RAIN: return finishHand();
        // A code without a step of its own ends its chain here.
        default: return;
    }
}

}  // namespace jinhua
