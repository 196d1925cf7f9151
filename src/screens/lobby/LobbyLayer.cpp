/*
 * Builds the lobby and decides who gets a touch on it. The constructor adds the children under
 * tags, fills in the name and the money, and then starts the live data and the rewards; later
 * updates find labels and buttons again by those tags. A touch is offered first to the join
 * buttons over the faces, then to the faces, then to the free-coins button, and only after them to
 * the ordinary buttons of `Panel`. The carousel's pager follows the same touch alongside, and a
 * swipe keeps the ordinary buttons from acting.
 */
#include "screens/lobby/LobbyLayer.h"

#include "screens/common/HornStrip.h"
#include "screens/common/ProgressBar.h"
#include "screens/common/Screen.h"
#include "screens/common/TipLayer.h"
#include "screens/lobby/Carousel.h"
#include "screens/lobby/FaceGrid.h"
#include "shop/GameShop.h"

namespace jinhua {

using namespace engine;
using namespace lobby;

namespace {

constexpr ToastStyle kToast = {TAG_MESSAGE_BOX, {480, 400}, 20, 3.0f, 1.2f};
constexpr const char* kMusic = "music/homebg.mp3";

/// The buttons to log in and to add a photo share one place, over the first face in view.
constexpr Vec2 kJoinButtonPlace = {56, 496};
// Shared by the join buttons and the glint that runs round them, so that the two stay the same
// size.
constexpr float kJoinButtonScale = 1.1f;

// `name` and `ante` are captions only: changing the ante here changes the text, not the stake.
// What a tap does depends on `room`, which goes to `reqEnterRoom`.
struct RoomButton {
    Tag tag;
    Vec2 position;
    const char* name;
    const char* ante;
    RoomType room;
};

constexpr RoomButton kRoomButtons[] = {
    {TAG_ROOM_XINSHOU, {836, 468}, "新手体验", "底注: 100", ROOM_XINSHOU},
    {TAG_ROOM_ZHONGJI, {836, 340}, "中级进阶", "底注: 1000", ROOM_ZHONGJI},
    {TAG_ROOM_GAOJI, {836, 212}, "大师争霸", "底注: 5000", ROOM_GAOJI},
};

// The offset counts from the middle of the purse, not from the screen's corner.
struct Star {
    Vec2 offset;
    float period;
};

constexpr Star kFreeCoinStars[] = {{{16, 30}, 1.6f}, {{-20, -10}, 2.4f}, {{25, -20}, 2.0f}};

// The sound comes first because the action may leave the lobby. The action is moved into the
// returned callback, which therefore owns it and can run it again at each tap.
Buttons::Callback withClick(Buttons::Callback action) {
    return [action = std::move(action)] {
        BaseMusic::Instance()->SoundControl("sound_button_click.mp3");
        action();
    };
}

// Works only on a node that already has a parent, and reckons from the node's middle. A picture 80
// high in a parent 600 high, with a gap of 6, gets y = 600 - 40 - 6 = 554. Callers pass 0 for y
// beforehand, since it is overwritten here.
void hangFromTop(Node* node, float gap = 0) {
    node->setY(node->parent()->height() - node->height() / 2 - gap);
}

}  // namespace

Ref<Scene> LobbyLayer::scene() {
    return Scene::holding(create(), TAG_MAIN_LAYER);
}

void LobbyLayer::enterLobbyScene() {
    SceneManage::SWitchToScene(SCENE_LOBBY, ANIM_SLIDE_IN_R, 0.5f);
}

// The order matters. `initFaces` must come before `upDataSelfInfoCount`, which also writes the own
// name into the grid, and `initHeader` before it too, since it makes the labels. `startLiveData`
// comes after the layout because its handlers and timers use the faces, the photo and the badges'
// buttons.
LobbyLayer::LobbyLayer() : Panel(kPriority + 1) {
    CCUtil::addSpriteFramesWithFile("JHLayerBuy.plist", "JHLayerBuy");
    enableBackKey();
    observe(NOTIFY_3RD_LOGIN, &LobbyLayer::resp3RDLogin);

    addSprite(this, "bg.jpg", centre(), TAG_BACKGROUND);
    carousel_ = addAt(this, make<Carousel>(), Carousel::kArea.origin(), TAG_CAROUSEL);
    initHornStrip();
    initHeader();
    initMenuButtons();
    initRoomButtons();
    initFreeCoinsButton();
    initFaces();
    add(TipLayer::create(), TAG_TIP_LAYER);
    upDataSelfInfoCount();

    startLiveData();
    startRewards();
}

void LobbyLayer::onEnter() {
    BaseMusic::Instance()->MusicControl(kMusic, true);
    // The count is kept in the model, as each visit builds a new layer. Comparing with 2 after the
    // increment opens the activities on the second entry alone: the first finds 1, the third finds
    // 3.
    if (++controlCenter().lobbyEnterCount == 2) openActivities();
}

void LobbyLayer::onExit() {
    Panel::onExit();
    // The next screen is built by now, and may be playing its own music.
    BaseMusic::Instance()->MusicStop(kMusic);
}

// ---- The layout

void LobbyLayer::initHeader() {
    const ControlCenter& model = controlCenter();
    constexpr Vec2 kCorner = anchor::kBottomLeft;

    ownPhoto_ = addSprite(this, "other/moren_nan.jpg", {14, 564}, TAG_OWN_PHOTO, kCorner);
    ownPhoto_->setScale(0.7f);
    buttons_.add(ownPhoto_, press::none(), [this] { openOwnProfile(false); });
    addLabel(ownPhoto_, "", regular(25), ownPhoto_->centre(), TAG_PHOTO_STATUS);
    // No badge at level 0. A level above `kMaxVipLevel` gets the highest badge, as there is no
    // picture beyond it.
    if (model.vipLevel > 0) {
        addSprite(ownPhoto_, format("vip%d.png", std::min(model.vipLevel, kMaxVipLevel)),
                  {0, ownPhoto_->height()}, kNoTag, anchor::kTopLeft);
    }
    addSprite(this, "avatar_frame.png", {10, 560}, TAG_PHOTO_FRAME, kCorner);
    addLabel(this, "", regular(24), {95, 604}, TAG_NAME, kCorner)->setMaxWidth(172);

    Sprite* const track = addSprite(this, "other/dengji_jindu_di.png", {95, 566}, TAG_LEVEL_TRACK, kCorner);
    track->setScale(0.8f, 1);
    // Must keep the track's place and horizontal scale, or a full bar would not cover the track.
    Sprite* const bar = addSprite(this, "other/dengji_jindu.png", {95, 566}, TAG_LEVEL_BAR, kCorner);
    bar->setScale(0.8f, 1);
    fillBar(bar, model.getExpRate());
    // Inside the pill, with the margin it has on the left, however high a level the server names.
    constexpr float kLevelMargin = 106 - 95;
    // The width left is that of the track as drawn, less a margin of 11 on both sides: a picture
    // 200 wide is drawn 160 wide and leaves 160 - 22 = 138.
    addLabel(this, format("Lv%d", model.level), regular(24), {95 + kLevelMargin, 570}, TAG_LEVEL, kCorner)
        ->setMaxWidth(track->width() * track->scaleX() - 2 * kLevelMargin);

    addSprite(this, "coin-med_960.png", {275, 606}, TAG_COIN_ICON, kCorner);
    addLabel(this, "", regular(24), {315, 608}, TAG_COINS, kCorner)->setMaxWidth(156);
    addSprite(this, "coin-med_zuanshi.png", {275, 566}, TAG_DIAMOND_ICON, kCorner);
    addLabel(this, "", regular(24), {315, 568}, TAG_DIAMONDS, kCorner)->setMaxWidth(108);
}

void LobbyLayer::initMenuButtons() {
    // Kept out of the table below because it passes a mode, while the entries there are methods
    // without arguments.
    Sprite* const shop =
        addButton(this, "btn_get_bg_norm.png", {520, 0}, TAG_SHOP_BUTTON, press::picture("btn_get_.png"),
                  withClick([this] { initGameShop(SHOP_OPEN_ZUANSHI); }));
    hangFromTop(shop);
    addLabel(shop, "商店", bold(28), shop->centre());
    addSprite(shop, "scsb_tubiao.png", {shop->width() / 4, shop->height() / 2}, kNoTag, anchor::kTopRight);

    // A pointer to the method lets one lambda serve all the entries. The loop copies it into the
    // callback, which is still needed after this local table is gone.
    struct MenuButton {
        Tag tag;
        float x;
        const char* normal;
        const char* pressed;
        void (LobbyLayer::*open)();
    };
    constexpr MenuButton kMenuButtons[] = {
        {TAG_MESSAGES_BUTTON, 600, "xinxi_norm.png", "xinxi_click.png", &LobbyLayer::openMessages},
        {TAG_TASKS_BUTTON, 680, "task_norm.png", "task_click.png", &LobbyLayer::openTasks},
        {TAG_RANKING_BUTTON, 760, "gengduo_2.png", "gengduo_7.png", &LobbyLayer::openRanking},
        {TAG_ACTIVITIES_BUTTON, 840, "huodong_norm.png", "huodong_click.png", &LobbyLayer::openActivities},
        {TAG_MORE_BUTTON, 920, "more_norm.png", "more_click.png", &LobbyLayer::initMoreBg},
    };
    for (const MenuButton& entry : kMenuButtons) {
        hangFromTop(addButton(this, entry.normal, {entry.x, 0}, entry.tag, press::picture(entry.pressed),
                              withClick([this, open = entry.open] { (this->*open)(); })),
                    6);
    }
    // At 720, 800 and 880, halfway between the buttons from 680 to 920; a button moved in the
    // table needs its divider moved too. The tags are `TAG_FIRST_DIVIDER` and the two numbers
    // after it, which must stay free.
    for (int i = 0; i < 3; ++i)
        hangFromTop(addSprite(this, "divider.png", {720 + 80 * i, 0}, TAG_FIRST_DIVIDER + i));
}

// Rooms and "more games" share one kind of plate, made by `addPlate`. The room type is captured by
// value, so each callback keeps its own.
void LobbyLayer::initRoomButtons() {
    const auto addPlate = [this](Tag tag, Vec2 position, Buttons::Callback action) {
        return addButton(this, "btn_open_norm.png", position, tag, press::picture("btn_open_click.png"),
                         withClick(std::move(action)));
    };
    for (const RoomButton& entry : kRoomButtons) {
        Sprite* const plate =
            addPlate(entry.tag, entry.position, [this, room = entry.room] { reqEnterRoom(room); });
        addLabel(plate, entry.name, bold(28), plate->centre() + Vec2(0, 15));
        addLabel(plate, entry.ante, regular(16), plate->centre() - Vec2(0, 15))->setOpacity(180);
    }

    // Looked up by tag, so it has to follow the loop that adds the plate.
    Node* const masters = child(TAG_ROOM_GAOJI);
    // Placed in a second step, because its position depends on its own width. The right edge ends
    // 10 beyond the plate: on a plate 200 wide, a badge 40 wide has its middle at 190 and its edge
    // at 210.
    Sprite* const hot = addSprite(masters, "hot.png", {});
    hot->setPosition({masters->width() - hot->width() / 2 + 10, masters->height() - 5});

    Sprite* const more = addPlate(TAG_MORE_GAMES_BUTTON, {836, 84},
                                  [] { SceneManage::SWitchToScene(SCENE_MORE_GAME, ANIM_FADE, 0.5f); });
    addLabel(more, "更多精彩", bold(28), more->centre());
}

// The purse goes into `overCarousel_`, not `buttons_`, so it still answers when the pager has
// taken the movement for a swipe. The stars are its children and follow it when it is pressed and
// scaled.
void LobbyLayer::initFreeCoinsButton() {
    Sprite* const purse = addSprite(this, "anniu_mianfeijinbi.png", {280, 70}, TAG_FREE_COINS_BUTTON);
    overCarousel_.add(purse, press::scale(), [this] { initGetFreeCoinLayer(); });
    for (const Star& entry : kFreeCoinStars) {
        Sprite* const star = addSprite(purse, "other/star.png", purse->centre() + entry.offset);
        star->setScale(0.8f);
        BaseUtil::RunAction_RotateAndScaleLoop(star, entry.period, 0.8f);
    }
}

void LobbyLayer::initHornStrip() {
    Sprite* const plate = addSprite(this, "labamianban.png", {480, 500}, TAG_HORN_PLATE);
    // Writing a message hides the scrolling line, while the list opened from the plate leaves it
    // running. `cleanBroadcastEditAndShowLabaRoll` brings it back.
    Sprite* const horn = addButton(plate, "laba_shuru_anniu.jpg", {}, 1, press::none(), [this] {
        hornLine_->setLineVisible(false);
        initBroadcastBgShow(LABA_MODE_SEND);
    });
    horn->setPosition({horn->width() / 2 + 4, plate->height() / 2});
    buttons_.add(plate, press::none(), [this] { initBroadcastBgShow(LABA_MODE_LIST); });
    hornLine_ = addAt(this, HornStrip::create({400, 50}, 400), {300, 480}, TAG_HORN_LINE);

    // Both kinds of message end alike: the reply's content is ignored, the panel closes and the
    // coins are shown anew.
    for (const int reply : {MSG_SELF_LA_BA, MSG_SELF_GONG_GAO}) {
        observe(reply, [this](const Value&) { cleanBroadcastEditAndShowLabaRoll(); });
    }
}

void LobbyLayer::initFaces() {
    // Setting `timer60_` to 0 when all faces have flipped gives the new faces a full minute before
    // `run` asks for the online list again.
    const FaceGrid::Host host = {.openOwnProfile = [this] { openOwnProfile(true); },
                                 .lookUp = [this](int64_t id) { reqOnLineRoleInfo(id); },
                                 .onAllFlipped = [this] { timer60_ = 0; }};
    faces_ = add(make<FaceGrid>(host), TAG_FACE_GRID);

    const auto addJoinButton = [this](Tag tag, const char* caption, Buttons::Callback action) {
        Sprite* const button = addSprite(this, "btn_add_bg_norm.png", kJoinButtonPlace, tag);
        button->setScale(kJoinButtonScale);
        addSprite(button, caption, button->centre());
        overFaces_.add(button, press::scale(1.2f), std::move(action));
    };
    // Offered only when neither a name nor a password is stored; one of them is enough to leave it
    // out.
    if (BaseUtil::getUserName().empty() && BaseUtil::getUserPassword().empty()) {
        addJoinButton(TAG_LOGIN_BUTTON, "woyaodenglu.png", [this] { initLoginShow(); });
    }
    if (!controlCenter().isPhotoExist(controlCenter().qjwyid, false)) {
        addJoinButton(TAG_ADD_PHOTO_BUTTON, "woyaojiaru.png", [this] { openOwnProfile(true); });
    }
}

// ---- What changes on it

void LobbyLayer::upDataSelfInfoCount() {
    const ControlCenter& model = controlCenter();
    setText(childAs<Label>(TAG_NAME), model.name);
    setText(childAs<Label>(TAG_COINS), std::to_string(model.getJinBi()));
    setText(childAs<Label>(TAG_DIAMONDS), std::to_string(model.getYuanBao()));
    faces_->showOwnName();
}

void LobbyLayer::initMessageBoxShowForTwoSecond(const std::string& text) {
    showToast(this, kToast, text);
}

/// Te xiao is an effect: a glint runs round the button that asks the player to log in or add a photo.
void LobbyLayer::teXiaoOnButton() {
    removeChild(TAG_BUTTON_SPARKLE);
    if (!child(TAG_LOGIN_BUTTON) && !child(TAG_ADD_PHOTO_BUTTON)) return;
    const std::vector<std::string> frames = pictureSeries("texiao_zhuce_%d.png", 1, 4);
    Sprite* const glint = addSprite(this, frames[1], kJoinButtonPlace, TAG_BUTTON_SPARKLE);
    glint->setScale(kJoinButtonScale);
    glint->runAction(act::sequence({act::animate(frames, 0.1f), act::removeSelf()}));
}

// One light at a time: a new touch takes the previous light away, even from another parent.
// `touchLight_` is a counted reference, so the pointer stays valid after the light has removed
// itself or its pop-up has closed.
void LobbyLayer::initBtnAnimationLight(Vec2 point, Node* popup) {
    constexpr int kUnderPanels = TAG_MORE_MENU - 1;
    if (touchLight_) touchLight_->removeFromParent();
    Sprite* const light =
        (popup ? popup : this)->add(Sprite::create("other/texiao_guang.png"), kUnderPanels, TAG_BTN_LIGHT);
    light->setPosition(point);
    light->setScale(0.2f);
    BaseUtil::RunAction_ScaleAndFadeOut(light, 0.6f, 0.8f, [light] { light->removeFromParent(); });
    touchLight_ = light;
}

// ---- The finger. An open panel takes its own touches, so only those on the bare lobby come here.

bool LobbyLayer::ccTouchBegan(const Touch& touch) {
    const Vec2 point = touch.location;
    initBtnAnimationLight(point);
    carousel_->pager().began();
    if (overFaces_.began(point) || faces_->began(point) || overCarousel_.began(point)) return true;
    return Panel::ccTouchBegan(touch);
}

void LobbyLayer::ccTouchMoved(const Touch& touch) {
    // While the faces cover the screen, the carousel behind them must not move along with the
    // finger.
    if (!faces_->coversScreen()) carousel_->pager().moved(touch);
}

void LobbyLayer::ccTouchEnded(const Touch& touch) {
    ccTouchCancelled(touch);
    // Has to come before the buttons act. Run after them, it would close the horn panel that a tap
    // on the horn had just opened.
    cleanBroadcastEditAndShowLabaRoll();
    // Asked before the early return, so the pager finishes its movement whoever takes the touch.
    const bool swiped = carousel_->pager().ended(touch);
    if (overFaces_.ended(touch.location) || faces_->ended(touch) || overCarousel_.ended(touch.location))
        return;
    // Without this check, a swipe that ends where a room button lies could enter the room.
    if (!swiped) Panel::ccTouchEnded(touch);
}

// Releases all three groups, since nobody notes which one took the touch. `ccTouchEnded` also
// starts with it, so the release comes before an action that may open a panel or change the scene.
void LobbyLayer::ccTouchCancelled(const Touch& touch) {
    overFaces_.release();
    faces_->release();
    overCarousel_.release();
    Panel::ccTouchCancelled(touch);
}

}  // namespace jinhua
