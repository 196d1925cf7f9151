// The money on the card table: the chips in the pot, the amounts, and the effects of a large stake.

#include <algorithm>

#include "model/CoinText.h"
#include "screens/common/Screen.h"
#include "table/JHLayer.h"
#include "toolkit/BaseNumber.h"

namespace jinhua {

using namespace engine;

namespace {

// A chip's tag is TAG_CHIP plus its number. One chip more than this would take the tag
// TAG_BTN_LEAVE, and a search by tag could then find the wrong node.
constexpr int kMostChips = TAG_BTN_LEAVE - TAG_CHIP;

}  // namespace

// Chips

void JHLayer::initChipNode() {
    removeChild(TAG_CHIP_NODE);
    add(Node::create(), TAG_CHIP_NODE);
}

// The result is a list of its own that holds references, so removeChip() can take nodes off the
// table while it loops without disturbing children().
std::vector<Ref<Node>> JHLayer::chips() const {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& node : children()) {
        if (node->tag() >= TAG_CHIP && node->tag() < TAG_CHIP + kMostChips) found.push_back(node);
    }
    return found;
}

void JHLayer::initChipAndShow(int seat, int amount) {
    const int bet = controlCenter().currentBet;
    log::debug("dizhu=%d", bet);
    throwChips(seat, bet, rules::chipCount(amount, bet));
}

void JHLayer::throwChips(int seat, int stake, int64_t count) {
    const std::string picture = rules::chipPicture(controlCenter().roomType, stake);
    // chipCounter runs on from call to call and gives each chip its tag and landing point. When it
    // reaches kMostChips the remaining chips are dropped, but the sound and the amount below still
    // follow.
    for (; count > 0 && chipCounter < kMostChips; --count, ++chipCounter) {
        if (picture.empty()) continue;
        const Vec2 target = rules::chipLandingPoint(chipCounter, BaseUtil::randNum1(3));
        Sprite* const chip = addSprite(this, picture, target, TAG_CHIP + chipCounter);
        if (isSeat(seat)) {
            chip->setPosition(seatLayouts[seat].avatarPos);
            // The chips beneath are compared by position, so this has to wait until the chip has
            // arrived. Chips without a seat are created on their target and can be compared at
            // once.
            BaseUtil::RunAction_MoveTo(chip, 0.2f, target, [this, chip] { hideChipsUnder(chip); });
        } else {
            hideChipsUnder(chip);
        }
    }
    playSound("music/pay.mp3");
    setPlayerBetCountShow(seat);
}

/// There are only some fifty landing points, so most chips of a full pot need not be drawn.
void JHLayer::hideChipsUnder(const Node* chip) {
    for (Node* other : chips()) {
        // Tags rise in the order of throwing, so this hides earlier chips at exactly the same
        // point. One still in flight is elsewhere and stays visible. Hidden chips keep their tags
        // and still belong to the pot.
        if (other->tag() < chip->tag() && other->position() == chip->position()) other->setVisible(false);
    }
}

void JHLayer::layOutPot() {
    const rules::ChipHeap heap = rules::potChips(controlCenter().roomType, controlCenter().pot);
    // A pot that is already there comes from no seat, so its chips appear where they lie instead
    // of flying in.
    if (heap.count > 0) throwChips(kNoSeat, heap.unit, heap.count);
}

void JHLayer::removeChip() {
    // The winner is used up by this call. If none is set, the chips simply disappear.
    const int winner = std::exchange(chipWinnerSeat, kNoSeat);
    for (Node* chip : chips()) {
        if (!isSeat(winner)) {
            chip->removeFromParent();
            continue;
        }
        // With its old tag, a chip on its way to the winner would be found by chips() again and
        // could share that tag with a chip of the next pot.
        chip->setTag(kNoTag);  // no longer part of the pot
        chip->stopAllActions();
        BaseUtil::RunAction_MoveTo(chip, 0.8f, seatLayouts[winner].avatarPos,
                                   whenDone(chip, DONE_REMOVE_SELF));
    }
}

// Amounts

std::string JHLayer::getShortererNum(int64_t value) {
    return shortCoinText(value);
}

void JHLayer::setChipCountShow(int64_t pot) {
    setText(childAs<Label>(TAG_POT_LABEL), getShortererNum(pot));
}

void JHLayer::setDanZhuCountShow(int stake) {
    setText(childAs<Label>(TAG_STAKE_LABEL), std::to_string(stake));
}

void JHLayer::setHuiHeCountShow(int round) {
    // A round beyond the last is shown as the last, so the first figure does not exceed the
    // second.
    setText(childAs<Label>(TAG_ROUND_LABEL),
            format("%d/%d", std::min(round, rules::kLastRound), rules::kLastRound));
}

void JHLayer::showHandFigures() {
    const ControlCenter& model = controlCenter();
    setHuiHeCountShow(model.roundCount);
    setChipCountShow(model.pot);
    setDanZhuCountShow(model.currentBet);
}

void JHLayer::setPlayerBetCountShow(int seat) {
    if (const PlayerInfo* player = controlCenter().getPlayerInfoBySeat(seat)) {
        setText(childAs<Label>(TAG_BET_BOX + seat, TAG_BET_LABEL), getShortererNum(player->betCount));
    }
}

void JHLayer::setPlayerChipCountShow(int seat, bool all) {
    for (const PlayerInfo* player : controlCenter().playerInfos) {
        // With all set, the seat is ignored and the coins of each player in the model are written.
        if (!all && player->seatNum != seat) continue;
        setText(childAs<Label>(TAG_AVATAR + player->seatNum, TAG_AVATAR_COINS),
                getShortererNum(player->getPlayerJB()));
    }
}

// All in (quan ya), and a full pot (ya man)

void JHLayer::initQuanYaEffect() {
    Sprite* const effect = replaceSprite("donghua_quanya.png", {480, 320}, TAG_ALL_IN_EFFECT);
    // The picture shrinks from four times its size to normal in 0.4 seconds; ActionCallFun() then
    // holds it for 1 second and removes it.
    effect->setScale(4);
    playSound("music/liwuboom.mp3");
    BaseUtil::RunAction_Scale(effect, 0.4f, 1, whenDone(effect, DONE_ALL_IN_ZOOM));
}

void JHLayer::initYaManTeXiao(int threshold) {
    if (child(TAG_ALL_IN_EFFECT)) return;
    // Ends an effect that is still running, so that its sprites are gone before the sheet is
    // replaced. Without one, child() gives null and ActionCallFun() returns at once.
    ActionCallFun(child(TAG_YA_MAN_GLOW), DONE_YA_MAN);
    yaManSheet_.emplace("YaMan");

    // Two pictures take turns, beginning and ending with the first: 15 frames of 0.2 seconds make
    // 3 seconds. The code at the end then clears the whole effect, not just the glow.
    std::vector<std::string> glow(15);
    for (size_t i = 0; i < glow.size(); ++i) glow[i] = i % 2 == 0 ? "yaman_001.png" : "yaman_002.png";
    playFrames(TAG_YA_MAN_GLOW, std::move(glow), 0.2f, {480, 380}, DONE_YA_MAN);
    playSound("music/yaman.mp3");
    BaseUtil::RunAction_MoveTo(addSprite(this, "yaman_003.png", {480, 800}, TAG_YA_MAN_TITLE), 0.2f,
                               {480, 420});

    constexpr float kLineY = 320;
    const rules::YaManLine line = rules::yaManLine(threshold);
    addAt(this, make<BaseNumber>(line.number, "other/yaman_004.png"), {line.numberX, kLineY},
          TAG_YA_MAN_NUMBER);
    // hundredX is optional: the extra picture is drawn only when the layout has a place for it,
    // and the unit's place comes from the same layout.
    if (line.hundredX) addSprite(this, "bai.png", {*line.hundredX, kLineY}, TAG_YA_MAN_HUNDRED);
    addSprite(this, "yaman_005.png", {line.unitX, kLineY}, TAG_YA_MAN_UNIT);
}

}  // namespace jinhua
