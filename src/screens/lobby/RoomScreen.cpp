/*
 * Draws the starry backdrop and carries a room choice from the tap to the table. chooseRoom checks
 * the coins locally and either sends the request or opens a prompt. The server's reply then leads
 * to the loading screen or to a prompt of its own. Prompts and shop are told apart by tags counted
 * from the number the derived screen passes in.
 */
#include "screens/lobby/RoomScreen.h"

#include "screens/common/Prompt.h"
#include "screens/common/RoomEntry.h"
#include "screens/common/RoomRules.h"
#include "screens/common/Screen.h"
#include "screens/start/LoadingLayer.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_BACKGROUND = 1, TAG_TOAST = 13 };
// Added to firstPromptTag_, so the order fixes the tags. A first tag of 7 gives the prompts 7 to
// 10 and the shop 11, and the derived screen must keep these free.
enum TagOffset { TOO_FEW_COINS, TOO_MANY_COINS, ROOM_FULL, UNKNOWN_ERROR, SHOP };

constexpr ToastStyle kToast{TAG_TOAST, {480, 420}, 22, 2.0f};
// One place for each star, matched by index with the array given to the constructor, so both must
// keep the same length.
constexpr Vec2 kStarPlaces[] = {{294, 266}, {500, 510}, {240, 580}, {660, 190}, {860, 550},
                                {94, 566},  {340, 460}, {650, 620}, {660, 490}, {820, 510}};
constexpr const char* kCloseButton = "tishimianban_anniu_1.png";

}  // namespace

RoomScreen::RoomScreen(const std::array<Twinkle, 10>& stars, int firstPromptTag, ShopOpenMode shopPage)
    : firstPromptTag_(firstPromptTag), shopPage_(shopPage) {
    observe(MSG_ENTER_ROOM, &RoomScreen::respEnterRoom);
    Sprite* const background = addSprite(this, "xuanzefangjian_bj.jpg", {480, 320}, TAG_BACKGROUND);
    for (size_t i = 0; i < stars.size(); ++i) {
        Sprite* const star = addSprite(background, "other/star.png", kStarPlaces[i]);
        star->setScale(stars[i].scale);
        BaseUtil::RunAction_RotateAndScaleLoop(star, stars[i].period, stars[i].loopScale);
    }
}

void RoomScreen::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

void RoomScreen::chooseRoom(int roomType) {
    switch (checkRoom(roomType, controlCenter().getJinBi())) {
        case RoomVerdict::Enter: return reqEnterRoom(roomType);
        case RoomVerdict::TooFewCoins: return initCoinNotEnoughPrompt(roomType);
        case RoomVerdict::TooManyCoins: return initCoinTooEnoughPrompt(roomType);
    }
}

void RoomScreen::reqEnterRoom(int roomType) {
    requestRoom(roomType);
}

// The server has the last word, even after the local check has passed. The reply is not matched to
// a room type here, so a refusal over coins uses the text for ROOM_ANY. Codes without a case are
// logged and show the player nothing.
void RoomScreen::respEnterRoom(const Value& reply) {
    const int error = reply["error"].asInt();
    if (error != RESULT_OK) logRoomRefusal(error);
    switch (error) {
        case RESULT_OK: LoadingLayer::goTo(SCENE_JH, 0.1f); break;
        case RESULT_ROOM_NOT_ALLOWED: initCoinNotEnoughPrompt(ROOM_ANY); break;
        case RESULT_ROOM_FULL: initPlayerTooEnoughPrompt(); break;
        case RESULT_BAD_LENGTH: initErrorPrompt(); break;
        default: break;
    }
}

void RoomScreen::initCoinNotEnoughPrompt(int roomType) {
    // Runs only from the second button. The first has no action of its own.
    const auto openShop = [this] { add(GameShop::create(shopPage_), firstPromptTag_ + SHOP); };
    Prompt::open(this, firstPromptTag_ + TOO_FEW_COINS, tooFewCoinsText(roomType),
                 {{kCloseButton, {450, 140}}, {"tishimianban_anniu_2.png", {750, 140}, openShop}});
}

// The single button hands over to onTooRichAcknowledged, where a derived screen decides what
// follows; by default nothing does.
void RoomScreen::initCoinTooEnoughPrompt(int roomType) {
    Prompt::open(this, firstPromptTag_ + TOO_MANY_COINS, tooManyCoinsText(roomType),
                 {{"tishimianban_anniu_4.png", {700, 140}, [this] { onTooRichAcknowledged(); }}});
}

void RoomScreen::initPlayerTooEnoughPrompt() {
    Prompt::open(this, firstPromptTag_ + ROOM_FULL, "当前房间人数已满，请重新选择房间",
                 {{kCloseButton, {500, 140}}});
}

void RoomScreen::initErrorPrompt() {
    Prompt::open(this, firstPromptTag_ + UNKNOWN_ERROR, "未知错误，请重新选择房间",
                 {{kCloseButton, {500, 140}}});
}

}  // namespace jinhua
