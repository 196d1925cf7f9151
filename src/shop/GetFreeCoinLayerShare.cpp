// Sharing to QQ and Qzone: the first share of each kind in a day earns a reward.

#include "net/ResultCode.h"
#include "platform/JavaBridge.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "shop/GetFreeCoinLayer.h"

namespace jinhua {

using namespace engine;

namespace {

// What is shared is the Java layer's to say.
void fenXiangQQ() {
    jniShareToQQ("", "", "");
}

void fenXiangZone() {
    jniShareToQzone("", "", "");
}

// One way of sharing. The caption sits on the button, but the note below is placed on the panel
// and so needs an x of its own. The share function is a plain pointer that knows nothing of the
// panel; outcomes come back through the observers set up in the constructor.
struct ShareButton {
    float x;
    float noteX;
    const char* icon;
    const char* caption;
    void (*share)();
};

constexpr ShareButton kShareButtons[] = {
    {240, 245, "fx_qq.png", "分享给QQ好友", fenXiangQQ},
    {650, 648, "fx_kj.png", "分享到QQ空间", fenXiangZone},
};

// Null for any other value, which shareEnded takes as nothing to report.
const char* outcomeText(int result) {
    switch (result) {
        case SHARE_SUCCEEDED: return "分享成功";
        case SHARE_CANCELLED: return "分享取消";
        case SHARE_FAILED: return "分享失败";
        default: return nullptr;
    }
}

}  // namespace

void GetFreeCoinLayer::initShareReward() {
    // A heading, drawn as every heading of the game is.
    addSprite(panel_, "fenxiangyouli_biaoti.png", BaseUtil::screenCentre() + Vec2(-40, 20));
    Menu* const menu = panel_->add(Menu::create());
    for (const ShareButton& button : kShareButtons) {
        MenuItem* const item = addAt(
            menu, CCUtil::create9MenuItem("fx1.png", "fx2.png", {288, 96}, button.share), {button.x, 220});
        addSprite(item, button.icon, {40, 48});
        addLabel(item, button.caption, regular(30), {170, 48});
        addLabel(panel_, "首次分享可获赠3000金币", regular(15), {button.noteX, 150});
    }
}

void GetFreeCoinLayer::respFenXiangQQ(const Value& result) {
    shareEnded("QQ", result.asInt(), kDayTaskFlagShareQQ, kShareQQTaskIndex);
}

void GetFreeCoinLayer::respFenXiangQZone(const Value& result) {
    shareEnded("QZone", result.asInt(), kDayTaskFlagShareQzone, kShareQzoneTaskIndex);
}

// The first success of the day shows no toast here but asks for the reward, and respFenXiangReward
// speaks once it is granted. If the flag is already set, a success on QQ just shows "QQ分享成功";
// cancelled and failed shares are always shown and ask for nothing.
void GetFreeCoinLayer::shareEnded(const char* destination, int result, uint32_t rewardedFlag, int taskIndex) {
    const char* const outcome = outcomeText(result);
    if (!outcome) return;
    removeChild(TAG_SHARE_RESULT);
    const bool rewardedToday = (controlCenter().dayTaskFlags & rewardedFlag) != 0;
    if (result == SHARE_SUCCEEDED && !rewardedToday) return reqFenXiangReward(taskIndex);

    const ToastStyle style{.tag = TAG_SHARE_RESULT,
                           .position = BaseUtil::screenCentre(),
                           .fontSize = 20,
                           .seconds = 1,
                           .popToScale = 1};
    showToast(this, style, std::string(destination) + outcome);
}

void GetFreeCoinLayer::reqFenXiangReward(int taskIndex) {
    // The same message that GetTaskCoin passes through the lobby, sent directly because the panel
    // hears this reply itself.
    controlCenter().send({MSG_DAILY_TASK_INFO, {{"iTaskIndex", taskIndex}}}, true);
}

void GetFreeCoinLayer::respFenXiangReward(const Value& reply) {
    // Any refusal passes silently. The amount in the toast is fixed text, not read from the reply,
    // and has to agree with the note in initShareReward.
    if (reply["error"].asInt() != RESULT_OK) return;
    hosts::lobbyToast("分享成功，获得3000金币奖励");
    hosts::refreshLobbyHeader();
}

}  // namespace jinhua
