/*
 * Builds the fruit machine's screen and keeps it in step with the messages it observes. Nodes are
 * added under fixed tags, and later updates find them again by these tags. Buttons and touches
 * open panels or send requests; the answers come back as observed messages, whose handlers show a
 * toast, refresh the balance, close a panel or leave for another scene.
 */
#include "minigame/FruitMachine.h"

#include "minigame/FruitLayout.h"
#include "minigame/FruitMachineTalk.h"
#include "model/CoinText.h"
#include "screens/common/Photos.h"
#include "screens/common/QuickBuyPanel.h"
#include "screens/common/Screen.h"
#include "toolkit/BaseNumber.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;
using namespace fruit;

namespace {

constexpr ToastStyle kToast = {TAG_TOAST, {480, 320}, 22, 2.0f};
constexpr float kChatCoolDownSeconds = 10;
constexpr const char* kPrizeNames[spin::kPrizeLamps] = {"小三元", "对对碰", "单点", "开火车", "大三元"};
constexpr const char* kUnlitDigit = "dumiao_wushuzi.png";

std::string clockDigit(int digit, bool lit) {
    return lit ? format("dumiao_shuzi%d.png", digit) : kUnlitDigit;
}

}  // namespace

Ref<Scene> FruitMachine::scene() {
    return Scene::holding(create(), TAG_FRUIT_MACHINE_LAYER);
}

FruitMachine::FruitMachine() {
    observe(MSG_SGJ_SELECT_TYPE, &FruitMachine::respSelectType);
    observe(MSG_SGJ_INFO, &FruitMachine::respSGJInfo);
    observe(MSG_SGJ_RESULT, &FruitMachine::respSGJResult);
    // The request that reqSelfLaBa sends has this same message id, so the panel closes on the
    // reply, not on sending.
    observe(MSG_SELF_LA_BA, [this](const Value&) { cleanBroadcastEditAndShowLabaRoll(); });
    observe(MSG_BUY_GOODS, &FruitMachine::respBuyGoods);
    observe(MSG_JI_FEI_RESULT, &FruitMachine::respJiFei);
    observe(MSG_EXIT_FRUIT_MACHINE, &FruitMachine::respExitFruitMachine);
    // A state that comes during a spin brings no bets, and those of the last visit are not this round's.
    controlCenter().sgjTotalBets = {};
    InitRes();
}

// The order matters: initBetPlaces hangs its unit marks on the cabinet, and showBets comes once
// the nodes for the numbers exist.
void FruitMachine::InitRes() {
    addAt(this, make<BaseFillRect>(548, 548, 0, 104, 176, 1), {210, 0}, TAG_UNLIT_GLASS);
    // The lamp glows from behind the cabinet, while the leading frame lies in front of it; both
    // start at lampCell_.
    addSprite(this, "fangkuai_light.png", cellCentre(lampCell_), TAG_LAMP);
    addSprite(this, "laohuji_bj.png", centre(), TAG_CABINET);
    addSprite(this, "fangkuai_xuanzhong.png", cellCentre(lampCell_), TAG_LEADING_FRAME);
    initTopBar();
    initBetPlaces();
    initCentre();
    showBets();

    waitTimeRunSchedule();
    schedule("run", 1.0f / 30, [this](float seconds) { run(seconds); });
}

void FruitMachine::initTopBar() {
    addButton(this, "chouma_liaotianannui.png", {750, 592}, TAG_CHAT_BUTTON, press::down(),
              [this] { add(FruitMachineTalk::create(*this), TAG_SGJ_TALK); });
    addButton(this, "chouma_goumaiannui.png", {830, 592}, TAG_QUICK_BUY_BUTTON, press::down(),
              [this] { initFastBuyBgShow(); });
    addButton(this, "laohuji_tuichu.png", {width() - 10, height() - 10}, TAG_EXIT_BUTTON, press::down(),
              [this] { reqExitFruitMachine(); })
        ->setAnchor(anchor::kTopRight);

    showPhoto(addSprite(this, "fangkuai.jpg", {6, height() - 6}, TAG_PHOTO, anchor::kTopLeft),
              controlCenter().qjwyid);
    addLabel(this, "", bold(20), {126, 616}, TAG_COINS, anchor::kLeft)->setMaxWidth(112);
    addLabel(this, "", bold(20), {126, 574}, TAG_DIAMONDS, anchor::kLeft)->setMaxWidth(112);

    addSprite(this, "laohuji_laba.png", {480, 592}, TAG_HORN);
    strip_ = addAt(this, HornStrip::create({390, 50}, 400), {310, 574}, TAG_HORN_STRIP);
}

void FruitMachine::initBetPlaces() {
    // The tag ranges adjoin: eight buttons fill 58 to 65, own bets 66 to 73 and totals 74 to 81,
    // so a ninth fruit would collide.
    for (int i = 0; i < kFruitCount; ++i) {
        Sprite* const button =
            addButton(this, "chouma_annui.png", fruitButtonCentre(i), TAG_FIRST_FRUIT_BUTTON + i,
                      press::picture("chouma_annuidown.png"), [this, i] { bet(i); });
        addSprite(button, format("fruit_%d.png", i + 1), button->centre() + Vec2(0, 10));
        add(make<BaseNumber>(0, "other/shishicai_shuzi.png"), TAG_FIRST_OWN_BET + i)->setScale(0.8f);
        add(make<BaseNumber>(0, "other/shishicai_shuzi.png"), TAG_FIRST_TOTAL_BET + i)->setScale(0.65f);
        addSprite(child(TAG_CABINET), "zongyazhu_wan.png", unitMarkCentre(i));
    }
}

void FruitMachine::initCentre() {
    addSprite(this, "bangzhu.png", {480, 410}, TAG_HELP);

    Sprite* const clock = addSprite(this, "dumiao.png", {480, 200}, TAG_CLOCK);
    addSprite(clock, kUnlitDigit, clock->centre() + Vec2(-30, -6), TAG_CLOCK_TENS);
    addSprite(clock, kUnlitDigit, clock->centre() + Vec2(30, -6), TAG_CLOCK_UNITS);

    for (int lamp = 0; lamp < spin::kPrizeLamps; ++lamp) {
        addSprite(this, "yuan.png", prizeLampCentre(lamp), TAG_FIRST_PRIZE_LAMP + lamp);
        // The names share one tag, so a lookup by tag cannot pick a certain one.
        addLabel(this, kPrizeNames[lamp], bold(20, {255, 222, 173}), prizeLampCentre(lamp), TAG_PRIZE_NAME);
    }
    addSprite(this, "yuan_zhong.png", prizeLampCentre(rewardLightPos_), TAG_PRIZE_MARKER)->setVisible(false);
}

void FruitMachine::updataSelfInfo() {
    setText(childAs<Label>(TAG_COINS), shortCoinText(controlCenter().getJinBi()));
    setText(childAs<Label>(TAG_DIAMONDS), std::to_string(controlCenter().getYuanBao()));
}

void FruitMachine::SetChipNumPointX(int number, int tag) {
    BaseNumber* const digits = childAs<BaseNumber>(tag);
    digits->SetNumber(number);
    // A number of more than four characters has no position; the digits then stay where they last
    // stood.
    if (const auto position = betNumberPosition(tag, number)) digits->setPosition(*position);
}

// The BaseNumber ends up hidden and only marks the place: it is moved to suit the new number, and
// a row of digit pictures with the same tag is put at its position on the cabinet.
void FruitMachine::setBottomPourNum(int number, int tag) {
    BaseNumber* const replaced = childAs<BaseNumber>(tag);
    // A minus sign would ask for a digit picture numbered -3, '-' being three below '0'.
    if (!replaced || number < 0) return;
    SetChipNumPointX(number, tag);
    replaced->setVisible(false);

    Node* const cabinet = child(TAG_CABINET);
    // The previous row has the same tag and goes first, so the digits do not pile up.
    cabinet->removeChild(tag);
    Node* const digits = addAt(cabinet, Node::create(), replaced->position(), tag);
    const char* const picture =
        tag < TAG_FIRST_TOTAL_BET ? "benciyazhu_shuzi%d.png" : "zongyazhu_shuzi%d.png";
    float x = 0;
    // x runs on by the width of each picture, so narrow digits stand closer.
    for (const char digit : std::to_string(number))
        x += addSprite(digits, format(picture, digit - '0'), {x, 0})->width();
}

void FruitMachine::updataClockCountDown(int seconds) {
    // A leading zero stays unlit: 7 lights only the units, 30 lights both places and 0 neither.
    // The two places hold up to 99.
    setPicture(childAs<Sprite>(TAG_CLOCK, TAG_CLOCK_TENS), clockDigit(seconds / 10, seconds >= 10));
    setPicture(childAs<Sprite>(TAG_CLOCK, TAG_CLOCK_UNITS), clockDigit(seconds % 10, seconds >= 1));
}

void FruitMachine::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
    keepToastClearOfResult();
}

/// Both stand at the centre; beneath the round's result the toast leaves its lines readable.
void FruitMachine::keepToastClearOfResult() {
    Node* const toast = child(TAG_TOAST);
    const Node* const result = child(TAG_RESULT_PANEL);
    // With the panel's lower edge at 200 and a toast 40 high, the toast goes to 200 - 20 - 6 =
    // 174.
    if (toast && result) toast->setY(result->worldBox().y - toast->height() / 2 - 6);
}

void FruitMachine::startChatCoolDown() {
    // The flag stays down for ten seconds and comes back up through the scheduled call.
    chatAllowed_ = false;
    scheduleOnce("chatCoolDown", kChatCoolDownSeconds, [this] { chatAllowed_ = true; });
}

void FruitMachine::initFastBuyBgShow() {
    // A second tap must not stack another panel under the same tag.
    if (child(TAG_QUICK_BUY)) return;
    const auto toast = [this](const std::string& text) { reminderWordShowForOneSecond(text); };
    add(QuickBuyPanel::create({QuickBuyPanel::reqBuyGoods, toast}), TAG_QUICK_BUY);
}

void FruitMachine::initBuyQueRen(int price) {
    removeChild(TAG_BUY_CONFIRM);
    Sprite* const board = addSprite(this, "shangdian_quedinggoumai.png", {480, 360}, TAG_BUY_CONFIRM);
    addLabel(
        board,
        format("亲爱的玩家，您是否确定花费%d元购买？\n(1元=1钻石=10000金币)\n如有问题请联系客服QQ:", price) +
            settings().texts.contactNumber,
        bold(28), {board->centre().x, 260})
        ->setBox({660, 200}, HAlign::Centre, VAlign::Centre);
    const auto close = [this] { removeChild(TAG_BUY_CONFIRM); };
    addButton(board, "shangdian_annniu_queding.png", {220, 90}, kNoTag, press::down(), close);
    addButton(board, "shangdian_annniu_quxiao.png", {500, 90}, kNoTag, press::down(), close);
}

void FruitMachine::respBuyGoods(const Value& reply) {
    reminderWordShowForOneSecond(QuickBuyPanel::purchaseText(reply));
    // The panel closes whatever the reply says, and the balance is shown anew.
    removeChild(TAG_QUICK_BUY);
    updataSelfInfo();
}

void FruitMachine::respJiFei(const Value& reply) {
    // A failed payment brings no toast, but the balance is refreshed either way.
    if (QuickBuyPanel::paymentSucceeded(reply)) reminderWordShowForOneSecond("购买成功");
    updataSelfInfo();
}

void FruitMachine::initBroadcastBgShow(LaBaMode mode) {
    // The strip's line is hidden while a message is being written and comes back through
    // cleanBroadcastEditAndShowLabaRoll.
    strip_->setLineVisible(mode == LABA_MODE_LIST);
    add(LaBaLayer::create(mode, {LABA_HOST_SGJ, [this](const std::string& text) { reqSelfLaBa(text); },
                                 [this] { cleanBroadcastEditAndShowLabaRoll(); }}),
        TAG_SGJ_LA_BA);
}

void FruitMachine::cleanBroadcastEditAndShowLabaRoll() {
    removeChild(TAG_SGJ_LA_BA);
    strip_->setLineVisible(true);
}

void FruitMachine::reqSelfLaBa(const std::string& text) {
    controlCenter().send({MSG_SELF_LA_BA, {{"content", text}}}, true);
}

void FruitMachine::reqExitFruitMachine() {
    // Only asks; the scene changes when the reply reaches respExitFruitMachine, and on an error
    // the player stays here.
    controlCenter().send({MSG_EXIT_FRUIT_MACHINE}, true);
}

void FruitMachine::respExitFruitMachine(const Value& reply) {
    if (reply["error"].asInt() != RESULT_OK) return reminderWordShowForOneSecond("出现错误，请重试");
    SceneManage::SWitchToScene(SCENE_MORE_GAME, ANIM_FADE, 0.5f);
}

void FruitMachine::onTouchEndedElsewhere(const Touch& touch) {
    // Two areas lie side by side from the horn's lower left corner: the first 80 units open the
    // panel for sending and the next 310 the list.
    const Vec2 corner = child(TAG_HORN)->worldBox().origin();
    if (Rect(corner, {80, 80}).contains(touch.location)) {
        initBroadcastBgShow(LABA_MODE_SEND);
    } else if (Rect(corner + Vec2(80, 0), {310, 80}).contains(touch.location)) {
        initBroadcastBgShow(LABA_MODE_LIST);
    }
}

}  // namespace jinhua
