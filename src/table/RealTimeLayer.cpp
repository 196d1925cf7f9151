/*
 * Shows the panel for betting on a hand type and refreshes it each frame from the control center's
 * fields. The constructor builds the board, cards, jackpot digits and type buttons, then schedules
 * update(), which redraws clock, jackpot and buttons and turns the cards when the result state
 * changes. A tap on a type sends a request and locks the buttons until a reply or a new result
 * state comes in. Building and refreshing are linked by tags alone, so a child must keep the tag
 * that the refreshing methods look up.
 */
#include "table/RealTimeLayer.h"

#include "screens/common/Screen.h"
#include "table/JHLayer.h"
#include "table/SideBetRules.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_WINDOW = 1,
    TAG_BOARD = 2,
    TAG_TOAST = 123,

    // On the board.
    TAG_RESULT = 100,
    // The three cards take 101 to 103, so hand types must lie between 1 and 6: their buttons then
    // get 104 to 109 and stay clear of the clock caption at 110.
    TAG_FIRST_CARD = 101,
    TAG_TYPE_BUTTON = 103,  ///< + the hand type
    TAG_CLOCK_CAPTION = 110,
    TAG_CLOCK = 111,
    TAG_BET_NUM = 112,
    TAG_CARRIED = 113,
    TAG_UNITS_DIGIT = 114,

    // On a type's button, and on its picture.
    TAG_TYPE_PICTURE = 100,
    TAG_GLOW = 0,
    TAG_BADGE = 1,
    TAG_BLAST = 3,
    // May equal TAG_BADGE because it sits on the badge itself; tags need to differ only among
    // siblings.
    TAG_BADGE_COUNT = 1,
};

constexpr ToastStyle kToast{TAG_TOAST, {480, 420}, 20, 2};
constexpr Color kAmber{245, 205, 29};
constexpr int kJackpotDigits = 9;
constexpr int kBright = 255;
constexpr int kDim = 128;
constexpr const char* kCardBack = "shishicai_zhujunhaoyun.png";

void refreshTableCoins() {
    if (JHLayer* const table = JHLayer::running()) table->setPlayerChipCountShow(0, true);
}

}  // namespace

void addCountBadge(Node* parent, Vec2 position, int tag) {
    Sprite* const badge = addSprite(parent, "counter_bg.png", position, tag);
    addLabel(badge, "", bold(26), badge->centre() + Vec2(-2, 2), TAG_BADGE_COUNT)
        ->setMaxWidth(badge->width() - 6);
    badge->setVisible(false);
}

// The badge must come from addCountBadge, which gives it the label looked up here.
void showCount(Node* badge, int count) {
    badge->setVisible(count > 0);
    setText(badge->childAs<Label>(TAG_BADGE_COUNT), std::to_string(count));
}

RealTimeLayer::RealTimeLayer() {
    observe(MSG_SSC_SELECT_TYPE, &RealTimeLayer::respSelectType);
    observe(MSG_SSC_RESULT, &RealTimeLayer::respSSCResult);

    add(ColorLayer::create({0, 0, 0, 160}));
    Sprite* const window = addSprite(this, "hudongbiaoqing_mianban.png", centre(), TAG_WINDOW);
    addLabel(window, format("请选择一个牌型进行押注，每次押注消耗%d金币", controlCenter().sscBetPrice),
             bold(24, {116, 174, 198}), {window->width() / 2, 45});
    // The buttons hang on the board, and both update calls look up children by tag, so this order
    // matters.
    initBoard();
    initTypeButtons();
    updateJackpot();
    updateTypeButtons();
    schedule("update", 0, [this](float) { update(); });
}

void RealTimeLayer::initBoard() {
    // Opened during a shown result, the board starts with its faces up. status_ is still
    // SSC_RESULT_NONE then, so the first update() runs updateResultByStatus, which fills in the
    // winning type's name.
    const bool drawn = controlCenter().sscResultState == SSC_RESULT_SHOWN;
    board_ = addSprite(this, "shishicai.png", centre() + Vec2(0, 100), TAG_BOARD);
    addLabel(board_, drawn ? "正在开奖" : "未开奖", bold(24), {157, 244}, TAG_RESULT, anchor::kBottomLeft);
    addLabel(board_, "倒计时:", bold(24), {685, 244}, TAG_CLOCK_CAPTION, anchor::kBottomRight);
    addLabel(board_, "00:00", bold(28, kAmber), {690, 242}, TAG_CLOCK, anchor::kBottomLeft);
    addLabel(board_, "", bold(24), {30, 145}, TAG_BET_NUM, anchor::kBottomLeft)->setMaxWidth(176);
    addLabel(board_, "", bold(28, kAmber), {30, 86}, TAG_CARRIED, anchor::kBottomLeft)->setMaxWidth(176);
    for (int i = 0; i < kCardsInHand; ++i) {
        Sprite* const card = addSprite(board_, kCardBack, {280 + 119 * i, 143}, TAG_FIRST_CARD + i);
        if (drawn) fanZhuan1(card);
    }
    for (int place = 0; place < kJackpotDigits; ++place) {
        // Digits are laid from right to left: the units at x 506, the ninth digit at 506 - 37 * 8
        // = 210.
        addSprite(board_, "shishicai_0.png", {506 - 37 * place, 38}, TAG_UNITS_DIGIT + place);
    }
}

void RealTimeLayer::initTypeButtons() {
    constexpr const char* kBase = "shishicai_yazhudibu.png";
    for (int type = PAIXING_BAOZI; type <= PAIXING_SANPAI; ++type) {
        MenuItem* const button = addMenuButton(
            board_, kBase, downPicture(kBase), {82 + 128 * (type - 1), -66},
            [this, type] { reqSelectType(type); }, TAG_TYPE_BUTTON + type);
        Sprite* const picture =
            addSprite(button, format("shishicai_paixing%d.png", type), button->centre(), TAG_TYPE_PICTURE);
        addCountBadge(picture, {picture->width() + 24, picture->height() + 20}, TAG_BADGE);
    }
}

void RealTimeLayer::onEnter() {
    // Cleared again in onExit.
    controlCenter().sscPanelOpen = true;
}

void RealTimeLayer::onExit() {
    Panel::onExit();
    controlCenter().sscPanelOpen = false;
}

void RealTimeLayer::onTouchEndedElsewhere(const Touch& touch) {
    if (!BaseUtil::PointInSpriteFrame(child(TAG_WINDOW), touch.location)) removeFromParent();
}

void RealTimeLayer::update() {
    const int state = controlCenter().sscResultState;
    updateClock();
    updateJackpot();
    // While a result is only asked for, the board keeps its last look. updateResultByStatus stores
    // the new state, so it runs once per change and not every frame. The buttons are updated after
    // it because it may lift their lock.
    if (state != SSC_RESULT_ASKED && state != getStatus()) updateResultByStatus(state);
    updateTypeButtons();
}

void RealTimeLayer::updateClock() {
    const ControlCenter& model = controlCenter();
    // Without a running round both labels keep their last text.
    if (model.sscRunning <= 0) return;
    // Empty once betting has closed, which selects the other caption and clock.
    const auto betting = rules::sscBettingClock(model.sscRoundTime);
    setText(board_->childAs<Label>(TAG_CLOCK_CAPTION), betting ? "押注倒计时:" : "下局开始时间:");
    setText(board_->childAs<Label>(TAG_CLOCK),
            betting ? *betting : rules::sscNextRoundClock(model.sscRoundTime));
}

void RealTimeLayer::updateJackpot() {
    const ControlCenter& model = controlCenter();
    setText(board_->childAs<Label>(TAG_BET_NUM), std::to_string(model.sscBetNum));
    setText(board_->childAs<Label>(TAG_CARRIED),
            std::to_string(rules::sscCarriedJackpot(model.sscJackpot, model.sscBetNum, model.sscBetPrice)));
    for (int place = 0; place < kJackpotDigits; ++place) {
        // A jackpot of 1205 gives bright 5, 0, 2 and 1 in places 0 to 3; the places beyond have no
        // digit and show a dim 0.
        const auto digit = rules::decimalDigit(model.sscJackpot, place);
        auto* const cell = board_->childAs<Sprite>(TAG_UNITS_DIGIT + place);
        cell->setPicture(format("shishicai_%d.png", digit.value_or(0)));
        cell->setOpacity(digit ? kBright : kDim);
    }
}

// The first bet of a round fixes its type. It is the count that tells, since a bet that was refused leaves
// its type in the model all the same.
void RealTimeLayer::updateTypeButtons() {
    const ControlCenter& model = controlCenter();
    for (int type = PAIXING_BAOZI; type <= PAIXING_SANPAI; ++type) {
        const bool chosen = type == model.selectType;
        const bool open = !betUnderWay_ && (chosen || model.sscBetCount <= 0);
        // Only the click depends on the result state. During a result an open button stays bright
        // but does not react.
        updatePaiXingEnable(type, open && model.sscResultState == SSC_RESULT_NONE);
        updatePaiXingOpacity(type, open ? kBright : kDim);
        updatePaiXingNum(type, chosen ? model.sscBetCount : 0);
    }
}

void RealTimeLayer::updateResultByStatus(int status) {
    setStatus(status);
    // A new state also ends the wait for a reply, so a bet that got no answer does not lock the
    // buttons for good.
    betUnderWay_ = false;
    const bool drawn = status == SSC_RESULT_SHOWN;
    auto* const result = board_->childAs<Label>(TAG_RESULT);
    if (drawn) {
        const std::string name = paiXingName(controlCenter().sscWinType);
        if (!name.empty()) result->setText(name);
        refreshTableCoins();
        // Two frames of 0.2 seconds, 100 times, glow for about 40 seconds unless the next state
        // removes them sooner.
        playOnWinningType(TAG_GLOW, "guang_%d.png", 2, 0.2f, 100);
    } else {
        result->setText("未开奖");
        // Clears every type, so it does not matter whether sscWinType still names the old winner.
        for (int type = PAIXING_BAOZI; type <= PAIXING_SANPAI; ++type) {
            typePicture(type)->removeChild(TAG_GLOW);
            typePicture(type)->removeChild(TAG_BLAST);
        }
    }

    for (int i = 0; i < kCardsInHand; ++i) {
        auto* const card = board_->childAs<Sprite>(TAG_FIRST_CARD + i);
        const auto turn = [this, card, drawn] { drawn ? fanZhuan1(card) : fanZhuan2(card); };
        // A turn still under way would otherwise go on beside the new one and could swap the
        // picture late.
        card->stopAllActions();
        // The picture changes at 90 degrees, when the card is seen edge-on. The second half starts
        // at 270 and ends at 360, so the new picture is not mirrored.
        card->runAction(act::sequence({act::orbit(0.3f, 0, 90), act::call(turn), act::orbit(0.3f, 270, 90)}));
    }
}

void RealTimeLayer::fanZhuan1(Sprite* card) {
    // The card's tag gives its index, so only the cards made in initBoard may be passed. A card
    // that is not valid leaves the picture as it was.
    const PokerCard& face = controlCenter().sscCards[static_cast<size_t>(card->tag() - TAG_FIRST_CARD)];
    if (face.isValid()) card->setPicture(face.frameName());
}

void RealTimeLayer::fanZhuan2(Sprite* card) {
    card->setPicture(kCardBack);
}

void RealTimeLayer::updatePaiXingEnable(int type, bool on) {
    board_->childAs<Menu>(TAG_TYPE_BUTTON + type)->setEnabled(on);
}

void RealTimeLayer::updatePaiXingOpacity(int type, int opacity) {
    // The picture's parent is the button, so this reaches the button's direct children. The type
    // must be a hand type, since typePicture gives null for others.
    for (const Ref<Node>& layer : typePicture(type)->parent()->children()) layer->setOpacity(opacity);
}

void RealTimeLayer::updatePaiXingNum(int type, int count) {
    showCount(typePicture(type)->child(TAG_BADGE), count);
}

Sprite* RealTimeLayer::typePicture(int type) const {
    if (type < PAIXING_BAOZI || type > PAIXING_SANPAI) return nullptr;
    // The menu and the item inside it carry the same tag, hence the repeated step before the
    // picture.
    return board_->childAs<Sprite>(TAG_TYPE_BUTTON + type, TAG_TYPE_BUTTON + type, TAG_TYPE_PICTURE);
}

void RealTimeLayer::playOnWinningType(int tag, const char* pattern, int frames, float secondsPerFrame,
                                      int times) {
    Sprite* const picture = typePicture(controlCenter().sscWinType);
    // The model may hold no winning type, and then nothing is played.
    if (!picture) return;
    const auto pictures = pictureSeries(pattern, 1, frames);
    // A second call with the same tag replaces the running animation instead of stacking another
    // on it.
    picture->removeChild(tag);
    addSprite(picture, pictures.front(), picture->centre(), tag)
        ->runAction(
            act::sequence({act::repeat(act::animate(pictures, secondsPerFrame), times), act::removeSelf()}));
}

void RealTimeLayer::reqSelectType(int type) {
    ControlCenter& model = controlCenter();
    // The level is the limit on bets per round: at level 3 the fourth tap only brings up the
    // message.
    if (model.sscBetCount >= model.level) {
        return reminderWordShowForOneSecond("您的押注数目已达到最大数，请提高自己的等级");
    }
    if (model.getJinBi() < model.sscBetPrice)
        return reminderWordShowForOneSecond("非常抱歉,金币不足,请先充值");
    // Too late for this round; the tap is dropped without a message.
    if (model.sscRoundTime >= kSscBettingSeconds) return;

    // Set before the refresh, so the buttons go dim and dead at once and a second tap cannot send
    // another bet.
    betUnderWay_ = true;
    updateTypeButtons();
    model.send({MSG_SSC_SELECT_TYPE, {{"type", type}}}, false);
}

// The reply's content is not read here. The bet count shown comes from the model at the next
// update().
void RealTimeLayer::respSelectType(const Value&) {
    betUnderWay_ = false;
    refreshTableCoins();
}

void RealTimeLayer::respSSCResult(const Value& reply) {
    // The blast is for a won bet only, while the glow marks the winning type for everyone. It runs
    // once, for 9 * 0.1 = 0.9 seconds.
    if (reply.contains("iFailCode") && reply["iFailCode"].asInt() == BET_WON) {
        playOnWinningType(TAG_BLAST, "shishibaozha_%d.png", 9, 0.1f, 1);
    }
}

void RealTimeLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

}  // namespace jinhua
