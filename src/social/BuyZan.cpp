#include "social/BuyZan.h"

#include "model/SocialRules.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "social/playerInformationPanel.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_DIMMER = 1, TAG_BOARD = 2, TAG_CLOSE = 3 };

constexpr int kTouchPriority = -2;
/// Whatever a pack costs, the buyer must own this many coins.
constexpr int kCoinsToBuyLikes = 5000;

}  // namespace

BuyZan::BuyZan() : Panel(kTouchPriority) {
    addDimmer(this, 0.8f, TAG_DIMMER);
    Sprite* const board = addSprite(this, "goumaizanqi_mianban.png", centre(), TAG_BOARD);
    addButton(this, "guanbianniu.png", {board->width() - 20, 1.5f * board->height() - 20}, TAG_CLOSE,
              press::down(), closing());

    for (int mode = 1; mode < rules::kZanPackCount; ++mode) {
        const bool boughtToday = controlCenter().getZanUsed(mode);
        Sprite* const pack =
            addSprite(board, boughtToday ? "goumaizanqi_anniu_down.png" : "goumaizanqi_anniu.png",
                      {16 + 147 * (mode - 1), 50}, mode, anchor::kLeft);
        addSprite(pack, format("goumaizanqi_anniu%d.png", mode), pack->centre());
        if (boughtToday) {
            pack->setOpacity(150);
        } else {
            buttons_.add(pack, press::down(), [this, mode] { buy(mode); });
        }
    }
}

void BuyZan::buy(int mode) {
    if (targetId == 0) return;
    if (controlCenter().getJinBi() >= kCoinsToBuyLikes) {
        playerInformationPanel::reqSelfZan(targetId, mode);
    } else {
        hosts::toast("抱歉钱不够,请充值");
    }
    removeFromParent();
}

}  // namespace jinhua
