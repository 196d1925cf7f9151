// The cards on the table: dealing, looking, folding and showing.

#include <algorithm>

#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr Vec2 kOwnOpenCards[kCardsInHand] = {{452, 160}, {530, 160}, {604, 160}};
constexpr float kRevealedSpread = 20;
constexpr float kHalfFlipSeconds = 0.3f;

// Pictures 8 and 9 alternate to draw out the shuffle before it closes on picture 1. The 21 entries
// at 0.1 seconds each last about 2.1 seconds.
std::vector<std::string> shufflePictures() {
    std::vector<std::string> pictures;
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 10, 11, 12, 1}) {
        pictures.push_back(format("xipai_%d.png", number));
    }
    return pictures;
}

// An invalid card leaves the sprite's picture as it is, so a card that is not known goes on
// showing its back.
void showFace(Sprite* sprite, const PokerCard& card, bool small = false) {
    // Another seat's faces are drawn smaller of their own, so that at full scale they clear its stake box.
    if (card.isValid()) sprite->setPicture(small ? "xiaopai_" + card.frameName() : card.frameName());
}

}  // namespace

// For a number that is not a seat the loop does not start and the list is empty, so callers that
// loop over it do nothing. Callers that index the list must have checked the seat first.
std::vector<Sprite*> JHLayer::cardsOf(int seat) const {
    std::vector<Sprite*> cards;
    for (int index = 0; isSeat(seat) && index < kCardsInHand; ++index) {
        cards.push_back(childAs<Sprite>(cardTag(seat, index)));
    }
    return cards;
}

// Index 1 lies on the seat's cardsPos and the others to either side: with a spread of 20, card 0
// is 20 to the left and card 2 is 20 to the right. The seat is not checked here.
Vec2 JHLayer::cardPlace(int seat, int index, float spread) const {
    return seatLayouts[seat].cardsPos + Vec2(spread * static_cast<float>(index - 1), 0);
}

const char* JHLayer::cardBack(int seat, bool greyed) {
    if (seat == controlCenter().seatNum) return greyed ? "pai_beimian_qipai.png" : "pai_beimian.png";
    return greyed ? "xiaopai_beimian_qipai.png" : "xiaopai_beimian.png";
}

bool JHLayer::knowsOwnCards() const {
    return ownLooked && std::ranges::all_of(selfCards, &PokerCard::isValid);
}

void JHLayer::makeCards() {
    // The cards of all seats form one unbroken run of tags, and each starts hidden on the deck,
    // from where launchPoker() shows and moves them one by one.
    for (int tag = TAG_CARD; tag < TAG_CARD + kSeatCount * kCardsInHand; ++tag) {
        replaceSprite("xiaopai_beimian.png", kDeckPos, tag)->setVisible(false);
    }
}

// Ends a deal, flip or flight halfway and undoes the scale and turn it left behind, so that the
// caller starts from a known state. Position, picture and visibility are kept.
void JHLayer::stillCards(int seat) {
    for (Sprite* card : cardsOf(seat)) {
        card->stopAllActions();
        card->setScale(1);
        card->setRotation(0);
        card->setRotationY(0);
        card->setOrbit(0);
    }
}

void JHLayer::layCards(int seat, float spread) {
    stillCards(seat);
    for (int index = 0; Sprite * card : cardsOf(seat)) {
        card->setVisible(true);
        card->setPosition(cardPlace(seat, index++, spread));
    }
}

void JHLayer::setCardBacks(int seat, const char* picture) {
    for (Sprite* card : cardsOf(seat)) card->setPicture(picture);
}

void JHLayer::setCardFaces(int seat, const PokerHand& hand) {
    const bool small = seat != controlCenter().seatNum;
    for (int index = 0; Sprite * card : cardsOf(seat)) showFace(card, hand[index++], small);
}

void JHLayer::hideCards(int seat) {
    for (Sprite* card : cardsOf(seat)) card->setVisible(false);
}

// The deal

void JHLayer::faPai() {
    // xiPaiAction() sets this flag, so a second call during the same deal cannot take the stakes
    // from the players again.
    if (dealStarted) return;
    removeChild(TAG_BTN_READY);
    removeChild(TAG_READY_CLOCK);

    const ControlCenter& model = controlCenter();
    const int ante = rules::roomStakes(model.roomType).ante();
    playSeats.clear();
    for (PlayerInfo* player : model.playerInfos) {
        if (player->status <= SEAT_SEATED || !isSeat(player->seatNum)) continue;
        playSeats.push_back(player->seatNum);
        // Without an ante, betCount keeps the value the model already holds, and that amount is
        // what the next line takes from the coins.
        if (ante > 0) player->betCount = ante;
        player->subPlayerJB(player->betCount);
        if (ante > 0) initChipAndShow(player->seatNum, ante);
    }
    // The count of players is known only after the loop above. If the rules give no threshold for
    // this room and count, the old one stays.
    yaManThreshold =
        rules::yaManThreshold(model.roomType, static_cast<int>(playSeats.size())).value_or(yaManThreshold);
    xiPaiAction();
    removeFromSeats(TAG_READY_MARK);
}

void JHLayer::xiPaiAction() {
    dealStarted = true;
    dealLockTime = 1.0f;
    // DONE_SHUFFLE starts a chain in ActionCallFun(): the deck turns, moves aside and rests, and
    // then launchPoker() deals the first card.
    playFrames(TAG_SHUFFLE, shufflePictures(), 0.1f, {480, 320}, DONE_SHUFFLE);
}

void JHLayer::launchPoker() {
    if (skipDealAnimation) return BackInGamIngCleanPoker();
    const int players = static_cast<int>(playSeats.size());
    // Fewer than two players get no cards, and once the counter has reached the last card a
    // further call does nothing.
    if (players < 2 || dealCounter >= players * kCardsInHand) return;

    // Each call deals one card, round the table. With 3 players, counter 4 gives 4 % 3 = 1 and 4 /
    // 3 = 1, so the second player gets the second card.
    const int seat = playSeats[dealCounter % players];
    const int index = dealCounter / players;
    Sprite* const card = cardsOf(seat)[index];
    card->setVisible(seatLayouts[seat].seat == seat);
    card->setPicture(cardBack(seat, false));

    const Vec2 target = cardPlace(seat, index, kCardSpread);
    // The counter goes up before the flight starts, so the call made on landing already finds the
    // next card.
    if (++dealCounter < players * kCardsInHand) {
        return RunAction_RotateAndMoveTo(card, 0.2f, target, [this] { launchPoker(); });
    }
    // The last card flies longer and has no follow-up; faPaiOver() runs at once, while that card
    // is still in the air.
    RunAction_RotateAndMoveTo(card, 0.4f, target, {});
    faPaiOver();
}

void JHLayer::RunAction_RotateAndMoveTo(Node* node, float seconds, Vec2 point, std::function<void()> done) {
    playSound("music/hkcard.mp3");
    BaseUtil::RunAction_RotateTo(node, seconds, 360);
    BaseUtil::RunAction_MoveTo(node, seconds, point, std::move(done));
}

void JHLayer::faPaiOver() {
    reqGamingRoom();
    MoveButtonTo(kButtonsIn);
    buttonsIn = true;
    allInSeen = false;
}

void JHLayer::launchPokerOverCheck() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const PlayerInfo* const player = controlCenter().getPlayerInfoBySeat(seat);
        // A player who is out of the hand but still has the status SEAT_IN_HAND keeps the cards,
        // which BackGamelaunchPoker() then shows with greyed backs.
        if (!player || player->status != SEAT_IN_HAND) hideCards(seat);
    }
}

// A hand that is under way, laid out at once

void JHLayer::BackGamelaunchPoker() {
    launchPokerOverCheck();
    for (const PlayerInfo* player : controlCenter().playerInfos) {
        if (player->status != SEAT_IN_HAND) continue;
        layCards(player->seatNum, kCardSpread);
        setCardBacks(player->seatNum, cardBack(player->seatNum, !player->isStillInHand()));
    }
}

void JHLayer::BackInGamIngCleanPoker() {
    if (!handRuns()) return;
    // Backs are laid for all seats in the hand first; the loop below only adds what differs, such
    // as open cards, marks and the clock.
    BackGamelaunchPoker();

    const ControlCenter& model = controlCenter();
    for (const PlayerInfo* player : model.playerInfos) {
        const int seat = player->seatNum;
        if (player->status != SEAT_IN_HAND) continue;
        // Both ways out of this branch skip the rest of the loop, so neither the marks nor the
        // turn clock are started here for the own player.
        if (player->qjwyid == model.qjwyid) {
            if (!player->isStillInHand() || !knowsOwnCards()) continue;
            layCards(seat, kOpenCardSpread);
            setCardFaces(seat, selfCards);
            continue;
        }
        if (!player->isStillInHand()) {
            initQiPaiAndShow(seat);
        } else if (player->actionFlags & SEAT_FLAG_LOOKED) {
            initKanPaiAndShow(seat);
        }
        if (seat == model.actingSeat) initTimeProgress(model.turnTimeLeft, seat);
    }
}

// Looking and folding

void JHLayer::LookPoker(const PokerHand& hand, int seat, bool flip) {
    if (!isSeat(seat) || seatLayouts[seat].seat != seat) return;
    layCards(seat, kRevealedSpread);
    if (seat == controlCenter().seatNum) {
        // layCards() has already ended any movement and shown the cards; the own ones are then
        // moved to their fixed places, further apart than the spread.
        for (int index = 0; Sprite * card : cardsOf(seat)) card->setPosition(kOwnOpenCards[index++]);
    }
    // The flip takes its faces from selfCards and not from hand, so it suits only the own seat and
    // needs selfCards filled beforehand.
    if (flip) {
        pokerOverturnEffect(seat, 0);
    } else {
        setCardFaces(seat, hand);
    }
}

void JHLayer::pokerOverturnEffect(int seat, int index) {
    if (index >= kCardsInHand) return;
    Sprite* const card = cardsOf(seat)[index];
    // The two orbits add up to 180 degrees, so a card that starts mirrored ends with its face the
    // right way round.
    card->setRotationY(180);
    card->runAction(act::sequence({act::orbit(kHalfFlipSeconds, 0, 90),
                                   act::call([this, seat, index] { pokerUpdataTexture(seat, index); }),
                                   act::orbit(kHalfFlipSeconds, 90, 90)}));
}

void JHLayer::pokerUpdataTexture(int seat, int index) {
    showFace(cardsOf(seat)[index], selfCards[index]);
    pokerOverturnEffect(seat, index + 1);
}

void JHLayer::AbandonPoker(int seat) {
    // An own hand that has been looked at is not covered with backs again.
    if (seat == controlCenter().seatNum && ownLooked) return initQiPaiAndShow(seat);
    setCardBacks(seat, cardBack(seat, true));
}

// A winner shows the hand (liang pai)

void JHLayer::reqSelfLiangPai() {
    controlCenter().send({MSG_SELF_LIANG_PAI}, false);
}

void JHLayer::LiangPaiShow(const PokerHand& hand) {
    constexpr int kTagLaugh = 1;
    Sprite* const panel = replaceSprite("liangpai_mianban.png", {-480, 320}, TAG_LIANG_PAI_PANEL);
    const float middle = panel->height() / 2;
    BaseUtil::RunAction_FadeOutInLoop(addSprite(panel, "liangpai_hahaha.png", {730, middle + 20}, kTagLaugh),
                                      0.6f);
    for (int index = 0; index < kCardsInHand; ++index) {
        const Vec2 place{440 + 80 * index, middle};
        // A card that was not sent as valid keeps the back it is created with, because showFace()
        // then changes nothing.
        showFace(addSprite(panel, "pai_beimian.png", place, TAG_LIANG_PAI_PANEL + 1 + index), hand[index]);
    }
    // The code at the end of the slide leads on to a pause of 3 seconds, the exit to the right and
    // the removal of the panel.
    BaseUtil::RunAction_MoveTo(panel, 0.4f, {480, 320}, whenDone(panel, DONE_LIANG_PAI_IN));
}

}  // namespace jinhua
