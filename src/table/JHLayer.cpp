/*
 * Builds the card table's scene and fixed widgets, subscribes the layer to server messages and
 * local notifications, and provides helpers for short-lived sprites and sounds. The constructor
 * loads the sheets, registers the observers and then calls init(), which creates the widgets and
 * starts the tick. Apart from the horn ticker, widgets are not kept in fields but found again by
 * tag, so a tag must stand for one child at a time. Helpers that show something passing therefore
 * remove the child with that tag before adding a new one.
 */
#include "table/JHLayer.h"

#include "screens/common/HornStrip.h"
#include "screens/common/RoomEntry.h"
#include "screens/common/Screen.h"
#include "screens/common/TipLayer.h"

namespace jinhua {

using namespace engine;

namespace {

// The button hint borrows this position, so moving the toast moves the hint as well.
constexpr ToastStyle kToast{TAG_TABLE_TOAST, {480, 420}, 20, 2.0f};
constexpr float kTickSeconds = 1.0f / 30;
constexpr const char* kMusic = "music/music_roombg.mp3";

// The star is a child of the button, so it moves with it, and the offset counts from the button's
// centre.
void addTwinkle(Sprite* button, Vec2 offset, float seconds, float scale) {
    Sprite* const star = addSprite(button, "other/star.png", button->centre() + offset);
    star->setScale(0.5f);
    BaseUtil::RunAction_RotateAndScaleLoop(star, seconds, scale);
}

}  // namespace

// running() finds the layer by this same tag.
Ref<Scene> JHLayer::scene() {
    return Scene::holding(create(), TAG_JH_LAYER);
}

void JHLayer::enterJHScene() {
    SceneManage::SWitchToScene(SCENE_JH, ANIM_SLIDE_IN_R, 0.5f);
}

JHLayer* JHLayer::running() {
    return runningLayer<JHLayer>(TAG_JH_LAYER);
}

JHLayer::JHLayer() : Panel(std::nullopt) {
    // The sheets come before init(), which creates its sprites by picture name.
    for (const char* sheet : kTableSheets) sheets_.emplace_back(sheet);

    observe(MSG_HAND_UP, &JHLayer::respHandUp);
    // Reads exitMode when the message arrives, not when the observer is registered, so the mode
    // has to be set by then.
    observe(MSG_EXIT_ROOM, [this](const Value&) { leaveTable(exitMode); });
    observe(MSG_PLAYER_INFO, &JHLayer::respPlayerInfo);
    observe(MSG_GAMING_ROOM, &JHLayer::respGamingRoom);
    observe(MSG_SELF_ACTION, &JHLayer::respSelfAction);
    observe(MSG_OTHER_ACTION, &JHLayer::respOtherAction);
    observe(MSG_SELF_REWARD, &JHLayer::respSelfReward);
    observe(MSG_OTHER_REWARD, &JHLayer::respOtherReward);
    observe(MSG_OTHER_LIANG_PAI, [this](const Value&) { LiangPaiShow(controlCenter().liangPaiCards); });
    observe(NOTIFY_BACK_ENTER_FRONT, &JHLayer::respBackEnterFront);
    observe(MSG_TABLE_INFO, &JHLayer::respTableInfo);
    observe(NOTIFY_SMALL_PHOTO, &JHLayer::respSmallPhoto);
    observe(NOTIFY_PASS_PHOTO, &JHLayer::updateSmallPhoto);
    observeTalk();
    init();
}

JHLayer::~JHLayer() {
    BaseMusic::Instance()->MusicStop(kMusic);
}

void JHLayer::init() {
    // The model outlives the layer, so a kick from an earlier visit has to be cleared here.
    controlCenter().kickedOut = false;
    enableMultiTouch();
    enableBackKey();

    initChipNode();
    add(TipLayer::create(), TAG_TIP_LAYER);
    add(CCUtil::getLayerFromCCB("jinHua.ccbi"), TAG_TABLE_BACKDROP);
    initTopBar();
    initCornerButtons();
    initActionButtons();
    initExpBar();
    initSideBetAndTaskClocks();
    initPlayerData();

    // Comes after the widgets so that they exist when the first tick runs.
    schedule("run", kTickSeconds, [this](float dt) { run(dt); });
    BaseMusic::Instance()->MusicControl(kMusic, true);
}

void JHLayer::initTopBar() {
    Sprite* const strip = addSprite(this, "laba_mianban.png", {480, height()}, TAG_HORN_STRIP, anchor::kTop);
    addSprite(strip, "laba_anniu1.png", {38, strip->height() / 2}, TAG_HORN_BUTTON);
    ticker_ = addAt(this, HornStrip::create({490, 50}, 490, 2), {268, 600}, TAG_HORN_TICKER);

    const int ante = rules::roomStakes(controlCenter().roomType).shownAnte;
    // The width caps keep growing figures apart: the stake can reach from 280 to 370, short of the
    // pot at 460, and the pot from 460 to 586, short of the rounds at 680.
    addLabel(this, std::to_string(ante), regular(24), {280, 572}, TAG_STAKE_LABEL, anchor::kLeft)
        ->setMaxWidth(90);
    addLabel(this, "0", bold(24, {255, 215, 0}), {460, 572}, TAG_POT_LABEL, anchor::kLeft)->setMaxWidth(126);
    addLabel(this, "0/20", regular(24), {680, 572}, TAG_ROUND_LABEL, anchor::kLeft);
    addSprite(this, "xinhao.png", {130, 610}, TAG_SIGNAL, anchor::kLeft);
    addLabel(this, BaseUtil::get_date_now(), regular(24), {122, 574}, TAG_TIME_LABEL, anchor::kLeft);
}

void JHLayer::initCornerButtons() {
    Sprite* const leave = addSprite(this, "caidan_anniu_2.png", {}, TAG_BTN_LEAVE);
    // Half the sprite plus 10 leaves a gap of 10 points to the left and top edges: a sprite 80
    // wide gets x 50.
    leave->setPosition({leave->width() / 2 + 10, height() - leave->height() / 2 - 10});
    Sprite* const change = addSprite(this, "caidan_anniu_3.png", {}, TAG_BTN_CHANGE_TABLE);
    change->setPosition(Vec2(width() - 10, height() - 10) - change->centre());

    Sprite* const buy = addSprite(this, "btn_buy_chips_norm.png", {}, TAG_BTN_FAST_BUY);
    buy->setPosition({820, height() - buy->height() / 2});
    addTwinkle(buy, {24, 30}, 1.8f, 0.6f);
    addTwinkle(buy, {-22, 12}, 2.2f, 0.8f);

    addSprite(this, "renwu.png", {904, 106}, TAG_BTN_TASK);
    addSprite(this, "btn_chat_norm.png", {270, 130}, TAG_BTN_CHAT);
    addSprite(this, "paixing_norm.png", {60, 116}, TAG_BTN_CHART);
    // Anchored by its right edge at x 0, the chart starts wholly beyond the left edge of the
    // layer.
    addSprite(this, "paixing.png", {0, height() / 2}, TAG_CHART, anchor::kRight);
}

void JHLayer::initExpBar() {
    Sprite* const bar = addSprite(this, "dengji_jindutiao_di.png", {4, 10}, TAG_EXP_BAR, anchor::kLeft);
    const float middle = bar->height() / 2;
    addSprite(bar, "dengji_jindutiao.png", {0, middle}, TAG_EXP_FILL, anchor::kLeft);
    addLabel(bar, "", bold(14), bar->centre(), TAG_EXP_LEVEL);
    // 8 points in from the bar's end rather than at it: the track's round end would cut the last digit.
    addLabel(bar, "", bold(14), {bar->width() - 8, middle}, TAG_EXP_POINTS, anchor::kRight);
    showExperience();
}

void JHLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

void JHLayer::initBtnAnimationLight(Vec2 point) {
    constexpr int kUnderPanels = TAG_LIANG_PAI_PANEL - 1;  // the lowest that a touch opens
    removeChild(TAG_BTN_LIGHT);
    Sprite* const light = add(Sprite::create("other/texiao_guang.png"), kUnderPanels, TAG_BTN_LIGHT);
    light->setPosition(point);
    light->setScale(0.1f);
    BaseUtil::RunAction_ScaleAndFadeOut(light, 0.6f, 0.4f, whenDone(light, DONE_BTN_LIGHT));
}

void JHLayer::ButtonActionPromptShowForOneSecond(const std::string& frame) {
    // The sheet is loaded only when a hint is wanted. It must be there before the sprite is made,
    // and is released after the sprite is removed; a hint that replaces another reuses it.
    if (!hintSheet_) hintSheet_.emplace("JHLayerButtonActionPrompt");
    Sprite* const hint = replaceSprite(frame, kToast.position, TAG_BUTTON_HINT);
    hint->setScale(0.1f);
    BaseUtil::RunAction_Scale(hint, 0.3f, 1);
    BaseUtil::RunAction_DelayTime(hint, 2.0f, [this] {
        removeChild(TAG_BUTTON_HINT);
        hintSheet_.reset();
    });
}

void JHLayer::UpdataTimeShow() {
    setText(childAs<Label>(TAG_TIME_LABEL), BaseUtil::get_date_now());
}

Sprite* JHLayer::replaceSprite(const std::string& picture, Vec2 position, int tag) {
    removeChild(tag);
    return addSprite(this, picture, position, tag);
}

void JHLayer::removeFromSeats(int firstTag) {
    // The tags of a per-seat child must be consecutive from seat 0: with a firstTag of 300, seat 2
    // has 302.
    for (int seat = 0; seat < kSeatCount; ++seat) removeChild(firstTag + seat);
}

void JHLayer::playSound(const std::string& file) {
    BaseMusic::Instance()->SoundControl(file);
}

}  // namespace jinhua
