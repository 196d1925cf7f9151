/*
 * Shows the login calendar and claims today's coins. The constructor subscribes to the reply
 * before it builds the board, a tap on the claim button sends the request, and the reply handler
 * reports the outcome through the lobby. The pop-up then goes away whether the claim succeeded or
 * failed.
 */
#include "shop/EverydayReward.h"

#include "model/ShopRules.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_BOARD = 2, TAG_CLOSE = 1, TAG_CLAIM = 2 };

constexpr int kDaysInTopRow = 4;

/// Days count from 0.
void addDayCard(Node* board, int day, int today) {
    // Day 0 stands at x 140 and day 3 at 572 in the top row; day 4 starts the lower row at 180,
    // and day 6 stands at 480.
    const Vec2 position =
        day < kDaysInTopRow ? Vec2(140 + 144 * day, 380) : Vec2(180 + 150 * (day - kDaysInTopRow), 240);
    const std::string picture = format("meiridenglu_%02d.png", day + 1);
    Sprite* const card = addSprite(board, day == today ? downPicture(picture) : picture, position);
    addLabel(card, std::to_string(rules::kLoginRewardCoins[day]), bold(24),
             {card->width() / 2, card->height() / 4 - 10});
    // Every earlier day gets this overlay by its place alone; no record of past claims is
    // consulted here.
    if (day < today) addSprite(card, "meiridenglu_yilingqu.png", card->centre());
}

}  // namespace

EverydayReward::EverydayReward() {
    observe(MSG_EVERYDAY_REWARD, &EverydayReward::respEverydayReward);

    addDimmer(this, 0.4f);
    Sprite* const board = addSprite(this, "meiridenglu_mianban.png", {480, 360}, TAG_BOARD);
    addButton(board, "meiridenglu_chacha.png", {board->width() - 48, board->height() - 136}, TAG_CLOSE,
              press::down(), closing());
    addButton(board, "meiridenglu_anniu.png", {board->width() / 2, 90}, TAG_CLAIM, press::down(),
              [this] { reqEverydayReward(); });
    for (int day = 0; day < std::ssize(rules::kLoginRewardCoins); ++day) {
        addDayCard(board, day, controlCenter().everydayRewardDay);
    }
}

void EverydayReward::reqEverydayReward() {
    controlCenter().send({MSG_EVERYDAY_REWARD}, false);
}

void EverydayReward::respEverydayReward(const Value& reply) {
    // A reply without an error field counts as a failure and leads to the retry message.
    const int error = reply.contains("error") ? reply["error"].asInt() : RESULT_FAILED;
    if (error == RESULT_OK) {
        log::debug("Test---－领取成功");
        if (LobbyLayer* const lobby = hosts::runningLobby()) lobby->initTaskBgJinBiAction(false);
        hosts::refreshLobbyHeader();
    } else {
        hosts::lobbyToast(error == RESULT_REWARD_TAKEN ? "领取失败,已经领取过" : "领取失败,请重试");
    }
    removeFromParent();
}

}  // namespace jinhua
