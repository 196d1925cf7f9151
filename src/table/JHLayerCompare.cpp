// Two hands are compared: they fly onto a banner, lightning strikes between them, and the loser's blows up.

#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsPerFrame = 0.1f;
constexpr float kCardsY = 330;

/// The banner lies under every card; it is slim enough to pass between the cards of the side seats, and the
/// compared ones fly over the others.
constexpr int kBannerZ = TAG_COMPARE_PANEL;
// Cards at rest have their tag as z, so the first number past the last card tag lifts the compared
// ones above all the others.
constexpr int kComparedCardZ = TAG_CARD + kSeatCount * kCardsInHand;
/// Out beyond the cards of the side seats, which the avatars' height would otherwise reach.
constexpr float kAvatarMargin = 110;

constexpr float cardsX(bool left) {
    return left ? 320 : 640;
}

void setZ(const Ref<Node>& node, int z) {
    if (node->z() == z) return;
    Node* const parent = node->parent();
    // The node is taken off and added again with the new z and its old tag. The caller's reference
    // keeps it alive in between, when no parent holds it.
    node->removeFromParent();
    parent->add(node, z, node->tag());
}

}  // namespace

void JHLayer::TwoPlayerPKAction(int winner, int loser) {
    // A comparison still under way is settled first: its cards are turned back and sent home and
    // its loser is marked. Only then may its banner go. Both calls reset the pk seats, so they
    // must come before the new seats are stored.
    sendCardsHome();
    removeCompare();
    if (!handRuns() || !isSeat(winner) || !isSeat(loser)) return;
    pkWinnerSeat = winner;
    pkLoserSeat = loser;

    Sprite* const panel = add(Sprite::create("bipai_mianban.png"), kBannerZ, TAG_COMPARE_PANEL);
    panel->setPosition({-480, 320});
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const bool compared = seat == winner || seat == loser;
        for (int index = 0; Sprite * card : cardsOf(seat)) {
            // The compared cards are raised in the order of their index. The others get their tag
            // as z again, which also undoes the lift from an earlier comparison.
            setZ(card, compared ? kComparedCardZ + index++ : card->tag());
        }
    }
    // The losing side is not stored in a member. It travels in the done codes, from the flight
    // through the lightning to the explosion.
    const bool leftLoses = rules::compareLeftSeat(winner, loser, controlCenter().seatNum) == loser;
    bringToCompare(panel, winner, !leftLoses);
    bringToCompare(panel, loser, leftLoses);

    playSound("music/pkbg.mp3");
    BaseUtil::RunAction_MoveTo(panel, kFlightSeconds, {480, 320},
                               whenDone(panel, leftLoses ? DONE_FLY_IN_LEFT_LOSES : DONE_FLY_IN_RIGHT_LOSES));
}

void JHLayer::bringToCompare(Sprite* panel, int seat, bool left) {
    // If the player is no longer in the model, an avatar for kNoUser is shown, so the comparison
    // can still run.
    const PlayerInfo* const player = controlCenter().getPlayerInfoBySeat(seat);
    const Ref<Sprite> avatar =
        player ? makeAvatar(player->qjwyid, player->sex) : makeAvatar(kNoUser, SEX_FEMALE);
    // The place is measured from the panel's own left or right edge, and as a child of the panel
    // the avatar flies in with it.
    addAt(panel, avatar, {left ? kAvatarMargin : panel->width() - kAvatarMargin, panel->height() / 2 + 10})
        ->setScale(1.3f);

    // sendCardsHome() may just have sent these cards on their way, so that movement must stop
    // before the new flight starts.
    stillCards(seat);
    setCardBacks(seat, "pai_beimian.png");
    for (int offset = -20; Sprite * card : cardsOf(seat)) {
        BaseUtil::RunAction_MoveTo(card, kFlightSeconds, Vec2(cardsX(left), kCardsY) + Vec2(offset, 0));
        offset += 20;
    }
}

void JHLayer::strikeLightning(bool leftLoses) {
    std::vector<std::string> pictures;
    // The strokes repeat to lengthen the flash: 15 pictures of 0.1 seconds last 1.5 seconds.
    for (const int number : {1, 2, 3, 4, 5, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1}) {
        pictures.push_back(format("bipai_shandian_%03d.png", number));
    }
    playSound("music/pklight.mp3");
    playFrames(TAG_LIGHTNING, std::move(pictures), kSecondsPerFrame, {470, 320},
               leftLoses ? DONE_LIGHTNING_LEFT_LOSES : DONE_LIGHTNING_RIGHT_LOSES);
}

void JHLayer::explode(bool leftLoses) {
    playSound("music/pkboom.mp3");
    removeChild(TAG_LIGHTNING);
    // cardsX() gives the side of the loser: 320 if the left hand loses, otherwise 640.
    playFrames(TAG_EXPLOSION, pictureSeries("bipai_baozha_%03d.png", 1, 10), kSecondsPerFrame,
               {cardsX(leftLoses), kCardsY}, DONE_EXPLOSION);
}

void JHLayer::sendCardsHome() {
    removeChild(TAG_EXPLOSION);
    // The seats are taken and cleared in one step, so a second call finds none and returns. That
    // lets TwoPlayerPKAction() call this even when nothing is being compared.
    const int winner = std::exchange(pkWinnerSeat, kNoSeat);
    const int loser = std::exchange(pkLoserSeat, kNoSeat);
    if (!isSeat(winner)) return;

    const int ownSeat = controlCenter().seatNum;
    for (const int seat : {winner, loser}) {
        // Only the own hand is opened again, and only if it won, was looked at and is fully known.
        // The loser's cards get greyed backs.
        const bool open = seat == ownSeat && seat != loser && knowsOwnCards();
        stillCards(seat);
        setCardBacks(seat, cardBack(seat, seat == loser));
        if (open) setCardFaces(seat, selfCards);
        for (int index = 0; Sprite * card : cardsOf(seat)) {
            const Vec2 home = cardPlace(seat, index++, open ? kOpenCardSpread : kCardSpread);
            BaseUtil::RunAction_MoveTo(card, kFlightSeconds, home);
        }
    }
    initTaoTaiStateShow(loser);
    if (loser == ownSeat) MoveButtonTo(kButtonsOut);

    // The banner keeps the time, because a message may stop a card at any moment.
    Node* const panel = child(TAG_COMPARE_PANEL);
    BaseUtil::RunAction_DelayTime(panel, kFlightSeconds, whenDone(panel, DONE_CARDS_HOME));
}

void JHLayer::removeCompare() {
    for (const int tag : {TAG_COMPARE_PANEL, TAG_LIGHTNING, TAG_EXPLOSION}) removeChild(tag);
    // With the seats forgotten, a later sendCardsHome() leaves the cards where they are.
    pkWinnerSeat = pkLoserSeat = kNoSeat;
}

}  // namespace jinhua
