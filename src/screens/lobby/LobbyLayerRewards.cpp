// The pop-ups of the first entry, the badges, and the claims that the lobby makes for its panels.

#include "screens/common/Screen.h"
#include "screens/lobby/Carousel.h"
#include "screens/lobby/LobbyLayer.h"
#include "screens/lobby/LobbyPopups.h"
#include "screens/lobby/SetNameLayer.h"
#include "shop/EverydayReward.h"
#include "shop/GetFreeCoinLayer.h"
#include "shop/TableViewTaskLayer.h"

namespace jinhua {

using namespace engine;
using namespace lobby;

namespace {

enum BadgeTag { TAG_BADGE = 1 };
enum TicketType { TICKET_COINS = 0, TICKET_DIAMONDS = 1 };

constexpr int kUpgradeTaskIndex = 2;
constexpr int kRainDrops = 8;

// Takes the first index in the order of kWelfareTaskIndexes whose daily task exists and stands at
// TASK_LINGQU. The result is a task index, not a place in that list, and it is empty when nothing
// waits.
std::optional<int> nextFreeCoinTask() {
    for (const int index : kWelfareTaskIndexes) {
        const TaskInfo* const task = controlCenter().dailyTasks.find(index);
        if (task && task->getStatus() == TASK_LINGQU) return index;
    }
    return std::nullopt;
}

/// Null when the claim did not come from the task panel.
const TaskInfo* lastClaimedTask() {
    const ControlCenter& model = controlCenter();
    // The claim is identified by the code and index held in the model, not by the reply. Any code
    // other than the daily and system ones gives null, and so can an index that the list does not
    // hold.
    if (model.lastTaskCode == MSG_DAILY_TASK_INFO) return model.dailyTasks.find(model.reqTaskIndex);
    return model.lastTaskCode == MSG_SYSTEM_TASK_INFO ? model.systemTasks.find(model.reqTaskIndex) : nullptr;
}

const char* ticketRefusal(int error) {
    if (error == RESULT_FAILED) return "兑奖劵不存在或已领取，请重试";
    return error == RESULT_TOO_FREQUENT ? "兑奖太频繁了，休息一分钟再来" : "未知错误，请联系客服";
}

}  // namespace

void LobbyLayer::startRewards() {
    // Four kinds of claim share one handler, which is why respTaskInfo has to ask lastClaimedTask
    // what was claimed.
    for (const int claim :
         {MSG_DAILY_TASK_INFO, MSG_SYSTEM_TASK_INFO, MSG_UPGRADE_TASK_INFO, MSG_REGISTER_TASK_INFO}) {
        observe(claim, &LobbyLayer::respTaskInfo);
    }
    observe(MSG_SYSTEM_GONG_GAO, &LobbyLayer::respSystemGongGao);
    observe(MSG_JIANG_QUAN, &LobbyLayer::respJiangQuan);
    observe(MSG_GUO_QING_REWARD, &LobbyLayer::respGuoQingReward);

    // Must come before the greeting, because greetFirstEntry looks for this dialog by its tag to
    // decide whether to hold the notices back.
    if (controlCenter().isNeedSetName()) openPanel(SetNameLayer::create(), TAG_LOBBY_SET_NAME);
    // The flag is cleared in the same step as it is read, so a lobby built later does not greet
    // again unless the flag is set anew.
    if (std::exchange(controlCenter().firstEnterLobby, false)) greetFirstEntry();

    MessageCount();
    TaskCount();
    setBadge(TAG_ACTIVITIES_BUTTON, 1);
}

// ---- The first entry: the daily reward over the notices, and after those the free coins

void LobbyLayer::greetFirstEntry() {
    carousel_->reqCarouselImageVersion();
    if (child(TAG_LOBBY_SET_NAME)) return;  // which asks for the notices when it closes
    scheduleOnce("reqSystemGongGao", 0.5f, [this] { reqSystemGongGao(); });
    // Added at once, while the notices are only requested half a second later. The reward still
    // lies on top when they arrive, since its tag, 727, is also its z and is above the 726 of the
    // notices.
    if (!controlCenter().everydayRewardTaken) add(EverydayReward::create(), TAG_LOBBY_EVERYDAY_REWARD);
}

void LobbyLayer::reqSystemGongGao() {
    controlCenter().send({MSG_SYSTEM_GONG_GAO}, false);
}

void LobbyLayer::respSystemGongGao(const Value& reply) {
    const Ref<NoticePopup> notices = make<NoticePopup>(reply["infos"].asArray());
    notices->onClosed = [this] { closeGongGao(); };
    openPanel(notices, TAG_NOTICES);
}

// Runs when the notices close and opens at most one further panel. A welfare task ready to claim
// wins, and the holiday gift gets its turn only when there is none.
void LobbyLayer::closeGongGao() {
    if (checkCanReqAllCoins()) return initGetFreeCoinLayer();
    if (!controlCenter().matchGuoQingReward()) return;
    const Ref<LobbyPopup> gift = make<LobbyPopup>(0.5f, Sprite::create("guoqingdalibao.png"), centre());
    gift->growFrom(0.2f);
    openPanel(gift, TAG_GUO_QING_GIFT);
}

// ---- Badges

/// A count of 0 removes it.
void LobbyLayer::setBadge(Tag button, int count) {
    Node* const owner = child(button);
    // The old badge goes first, so repeated calls do not stack badges. The button must already be
    // a child of the layer.
    owner->removeChild(TAG_BADGE);
    if (count == 0) return;
    Sprite* const badge =
        addSprite(owner, "counter_bg.png", {owner->width() - 10, owner->height() - 10}, TAG_BADGE);
    addLabel(badge, std::to_string(count), regular(16), badge->centre())->setMaxWidth(badge->width() - 4);
}

// Compares everything received with messagesSeen_, but the badge shows only what the lists still
// hold. With 20 messages held, 5 forgotten and 22 seen, 25 is more than 22 and the badge reads 20.
// When nothing is new, a badge already there stays as it is.
int LobbyLayer::MessageCount() {
    const ControlCenter& model = controlCenter();
    const auto total = static_cast<int>(model.friendMessageInfos.size() + model.zanMessageInfos.size() +
                                        model.giftMessageInfos.size() + model.systemMessageInfos.size());
    // Full lists forget a message for each new one, so the count of all that ever came tells what is new.
    const int received = total + model.forgottenMessages;
    if (received > messagesSeen_) setBadge(TAG_MESSAGES_BUTTON, total);
    return received;
}

int LobbyLayer::TaskCount() {
    const auto waits = [](const TaskInfo& task) {
        return !task.getIsHide() && task.getStatus() == TASK_LINGQU;
    };
    const int count = controlCenter().dailyTasks.countIf(waits) + controlCenter().systemTasks.countIf(waits);
    setBadge(TAG_TASKS_BUTTON, count);
    return count;
}

// ---- Tasks

void LobbyLayer::reqTaskInfo(int messageCode, int index) {
    // A claim made on its own ends a running claim of all coins. reqAllCoins also passes through
    // here, so it has to set the flag after this call.
    claimAllPending_ = false;
    const bool system = messageCode == MSG_SYSTEM_TASK_INFO;
    // These two system tasks have messages of their own, which carry no index. Everything else
    // sends its index under the code it came with, and a code that is neither daily nor system
    // sends nothing.
    if (system && index == kUpgradeTaskIndex) {
        controlCenter().send({MSG_UPGRADE_TASK_INFO}, true);
    } else if (system && index == kRegisterTaskIndex) {
        controlCenter().send({MSG_REGISTER_TASK_INFO}, true);
    } else if (system || messageCode == MSG_DAILY_TASK_INFO) {
        controlCenter().send({messageCode, {{"iTaskIndex", index}}}, true);
    }
}

bool LobbyLayer::checkCanReqAllCoins() const {
    return nextFreeCoinTask().has_value();
}

// Claims one task at a time: respTaskInfo calls this again after each success, until no index is
// found and the flag drops to false. Two waiting tasks thus take two requests and three calls. The
// chain moves on only if a claimed task has left TASK_LINGQU by the time its reply is handled.
void LobbyLayer::reqAllCoins() {
    const std::optional<int> index = nextFreeCoinTask();
    if (index) reqTaskInfo(MSG_DAILY_TASK_INFO, *index);
    claimAllPending_ = index.has_value();
}

void LobbyLayer::respTaskInfo(const Value& reply) {
    // A refused claim stops here, and with it the chain of claims, since the next request is sent
    // only at the end of this method.
    if (reply["error"].asInt() != RESULT_OK) return;
    if (auto* const tasks = childAs<TableViewTaskLayer>(TAG_TASKS)) tasks->refresh();
    if (auto* const freeCoins = childAs<GetFreeCoinLayer>(TAG_LOBBY_FREE_COIN)) freeCoins->refresh();

    const TaskInfo* const task = lastClaimedTask();
    // Claims without a task in the lists, such as the upgrade and register ones, rain coins. A
    // task that gives both coins and vouchers also rains coins, and one that gives neither rains
    // nothing.
    if (!task || task->getCoinReward() > 0) {
        initTaskBgJinBiAction(false);
    } else if (task->getDuiHuanReward() > 0) {
        initTaskBgJinBiAction(true);
    }

    upDataSelfInfoCount();
    TaskCount();
    if (claimAllPending_) reqAllCoins();
}

void LobbyLayer::initTaskBgJinBiAction(bool vouchers) {
    for (int i = 0; i < kRainDrops; ++i) {
        const int tag = TAG_FIRST_RAIN_COIN + i;
        // A drop still falling from an earlier claim keeps its tag, so its place is skipped, sound
        // included. The eight tags run from 730 to 737 and stay below TAG_WIFI_NOTICE at 740.
        if (child(tag)) continue;
        const std::string picture =
            vouchers ? "duihuanquan.png" : format("jinbi_%d.png", BaseUtil::randNum2(1, 8) % 2 + 1);
        const int x = 200 + 70 * i;
        // Drops stand 70 apart, from x 200 to 690. The remainder by 3 staggers them: they start
        // 30, 60 or 90 above the screen and end at heights 150, 100 or 50.
        Sprite* const drop = addSprite(this, picture, {x, BaseUtil::screenH() + 30 * (i % 3) + 30}, tag);
        if (vouchers) drop->setScale(0.6f);
        BaseUtil::RunAction_FadeAndMoveTo(drop, 2.0f, {x, 150 - 50 * (i % 3)},
                                          [drop] { drop->removeFromParent(); });
        BaseMusic::Instance()->SoundControl("music/movemonney.mp3");
    }
}

// ---- Redeem codes and the National Day gift

void LobbyLayer::reqJiangQuan(const std::string& serial, int type) {
    controlCenter().send({MSG_JIANG_QUAN, {{"serialNumber", serial}, {"type", type}}}, true);
}

void LobbyLayer::respJiangQuan(const Value& reply) {
    const int error = reply["error"].asInt();
    if (error != RESULT_OK) return initMessageBoxShowForTwoSecond(ticketRefusal(error));

    const int type = reply["type"].asInt();
    // A ticket of another type ends here without a message, and the free coin panel stays open.
    if (type != TICKET_COINS && type != TICKET_DIAMONDS) return;
    initMessageBoxShowForTwoSecond(format("成功兑换%s%s，请注意查收", reply["number"].asString(),
                                          type == TICKET_COINS ? "金币" : "钻石"));
    removeChild(TAG_LOBBY_FREE_COIN);
    upDataSelfInfoCount();
}

void LobbyLayer::reqGuoQingReward() {
    controlCenter().send({MSG_GUO_QING_REWARD}, true);
}

void LobbyLayer::respGuoQingReward(const Value& reply) {
    // Here the mere presence of the key means a refusal, whatever its value; a granted gift comes
    // with a reward instead.
    if (reply.contains("error")) {
        const bool taken = reply["error"].asInt() == RESULT_NOTHING_TO_CLAIM;
        return initMessageBoxShowForTwoSecond(taken ? "亲爱的玩家，您已经参加过本次活动！"
                                                    : "对不起，领取时间不对！");
    }
    initMessageBoxShowForTwoSecond(format("恭喜您获得%s金币", reply["reward"].asString()));
    upDataSelfInfoCount();
}

}  // namespace jinhua
