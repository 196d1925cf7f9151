/*
 * Covers what changes coins at the table outside the betting: quick purchases, relief coins, task
 * rewards and the side bet. Requests go out through the control center, and the reply handlers
 * redraw the coin labels and show a short notice. The task clock and the side-bet widgets are
 * refreshed from the model's figures, and each keeps the last value it saw in order to notice a
 * change. initSideBetAndTaskClocks creates the labels that both refreshes write to.
 */
#include "screens/common/QuickBuyPanel.h"
#include "screens/common/Screen.h"
#include "table/JHLayer.h"
#include "table/RealTimeLayer.h"
#include "table/SideBetRules.h"
#include "table/TableTaskPanel.h"
#include "table/TaskRules.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;

namespace {

// The limit itself is not poor enough: 2999 coins qualify, 3000 do not.
constexpr int kReliefBelow = 3000;  // coins
constexpr const char* kTaskButton = "renwu.png";
constexpr const char* kTaskButtonLit = "renwu_kaiqi.png";

/// Red lettering on a light plate, in place of any child with that tag.
Label* addNotice(Node* table, int tag, const std::string& text, Vec2 position) {
    table->removeChild(tag);
    Sprite* const plate = addSprite(table, "jiuji_kuang.png", position, tag);
    // The label is returned, not the plate. Callers that want to fade or remove the whole notice
    // go through its parent().
    return addLabel(plate, text, bold(20, {255, 0, 0}), {plate->width() / 2, 24});
}

}  // namespace

// Quick buy

void JHLayer::initFastBuyBgShow() {
    // An open panel is kept, so repeated calls, for instance from offerCoins, do not stack or
    // reset it.
    if (child(TAG_FAST_BUY_PANEL)) return;
    add(QuickBuyPanel::create({[this](int goods) { reqBuyGoods(goods); },
                               [this](const std::string& text) { reminderWordShowForOneSecond(text); }}),
        TAG_FAST_BUY_PANEL);
}

void JHLayer::removeFastBuyBg() {
    removeChild(TAG_FAST_BUY_PANEL);
}

void JHLayer::reqBuyGoods(int goods) {
    QuickBuyPanel::reqBuyGoods(goods);
}

void JHLayer::respBuyGoods(const Value& reply) {
    reminderWordShowForOneSecond(QuickBuyPanel::purchaseText(reply));
    // The panel closes whether or not the purchase worked; the text shown before tells the player
    // which it was.
    removeFastBuyBg();
    setPlayerChipCountShow(controlCenter().seatNum, false);
}

void JHLayer::respJiFei(const Value& reply) {
    if (QuickBuyPanel::paymentSucceeded(reply)) reminderWordShowForOneSecond("购买成功");
    respBackEnterFront();
    setPlayerChipCountShow(controlCenter().seatNum, false);
}

void JHLayer::initBuyQueRen(int price) {
    // Removed first so that a second call shows the new price instead of a second board.
    removeChild(TAG_BUY_CONFIRMATION);
    Sprite* const board = addSprite(this, "shangdian_quedinggoumai.png", centre(), TAG_BUY_CONFIRMATION);
    const float middle = board->width() / 2;
    addLabel(board, format("亲爱的玩家，您是否确定花费%d元购买？", price), bold(30), {middle, 282});
    addLabel(board, "(1元=1钻石=10000金币)", bold(24), {middle, 228});
    addLabel(board, "客服电话：" + settings().texts.contactNumber, regular(22), {middle, 178})
        ->setMaxWidth(board->width() - 60);
    addSprite(board, "shangdian_annniu_queding.png", {middle - 140, 90});
    addSprite(board, "shangdian_annniu_quxiao.png", {middle + 140, 90});
}

// Relief coins

bool JHLayer::isReliefDue() const {
    // All four conditions must hold: few coins, claims left for the day, no hand under way, and no
    // request still waiting for its reply.
    const ControlCenter& model = controlCenter();
    return model.getJinBi() < kReliefBelow && model.jiuJiCount < rules::kReliefsPerDay &&
           model.tableStatus != TABLE_GAMING && !reliefRequested;
}

void JHLayer::reqLingQuJiuJi() {
    if (!isReliefDue()) return;
    // Set before sending, so that isReliefDue turns down further calls until respLingQuJiuJi
    // clears the flag.
    reliefRequested = true;
    log::debug("Test---reqLingQuJiuJi----救济金----");
    controlCenter().send({MSG_LING_QU_JIU_JI, {}}, false);
}

void JHLayer::respLingQuJiuJi(const Value&) {
    constexpr const char* kNotices[] = {"系统成功赠送您第一次救济金", "系统成功赠送您第二次救济金",
                                        "系统成功赠送您第三次救济金", "系统成功赠送您第四次救济金",
                                        "今日救济金赠送完毕"};
    reliefRequested = false;
    const int claims = controlCenter().jiuJiCount;
    // The count in the model picks the text, not the reply: 2 claims show kNotices[1], the second
    // notice. A count of 0 or above 5 shows none, which also keeps the index inside the array.
    if (claims >= 1 && claims <= std::ssize(kNotices)) initSystemGivingCoin(kNotices[claims - 1]);
    setPlayerChipCountShow(controlCenter().seatNum, false);
}

void JHLayer::initSystemGivingCoin(const std::string& text) {
    Label* const words = addNotice(this, TAG_RELIEF_NOTICE, text, {480, 266});
    BaseUtil::RunAction_Fadeout(words, 5);
    // Words and plate fade separately over the same five seconds. Only the plate's fade reports
    // its end, since the words are its child.
    BaseUtil::RunAction_Fadeout(words->parent(), 5, whenDone(words->parent(), DONE_RELIEF_NOTICE));
}

// Tasks

void JHLayer::initTaskBgShow() {
    // An open panel is thrown away and built anew, which is how updateTaskClocks brings its
    // contents up to date.
    removeChild(TAG_TASK_PANEL);
    add(TableTaskPanel::create(
            {[this](int index) { reqTaskInfo(MSG_DAILY_TASK_INFO, index); }, [this] { removeTaskBg(); }}),
        TAG_TASK_PANEL);
    setPicture(childAs<Sprite>(TAG_BTN_TASK), kTaskButtonLit);
}

void JHLayer::removeTaskBg() {
    removeChild(TAG_TASK_PANEL);
    setPicture(childAs<Sprite>(TAG_BTN_TASK), kTaskButton);
}

void JHLayer::reqTaskInfo(int code, int index) {
    // Only the two task messages may be sent this way; any other code is dropped silently.
    if (code != MSG_DAILY_TASK_INFO && code != MSG_SYSTEM_TASK_INFO) return;
    controlCenter().send({code, {{"iTaskIndex", index}}}, true);
}

void JHLayer::respTaskInfo(const Value& reply) {
    setPlayerChipCountShow(0, true);
    reminderWordShowForOneSecond(reply["error"].asInt() == RESULT_OK ? "领取成功" : "领取失败");
    // Closed after a failure as well, so the next opening builds a fresh panel.
    removeTaskBg();
}

void JHLayer::updateTaskClocks() {
    const ControlCenter& model = controlCenter();
    auto* const panel = childAs<TableTaskPanel>(TAG_TASK_PANEL);
    if (panel) panel->updateCountdowns();

    const TaskInfo* const timed = rules::runningTimedTask(model.dailyTasks);
    if (timed) {
        setText(childAs<Label>(TAG_TASK_CLOCK), rules::taskCountdown(*timed, model.getOnLineTime()));
    } else {
        engine::setVisible(child(TAG_TASK_CLOCK), false);
    }

    // The task that the clock was counting for has run out: an open panel is to offer its reward.
    const int timedIndex = timed ? timed->getTaskIndex() : -1;
    // The exchange comes first in the condition, so the new index is stored even with no panel
    // open. Otherwise a panel opened later would be rebuilt for a change long past.
    if (std::exchange(timedTaskIndex_, timedIndex) != timedIndex && panel) {
        panel->scheduleOnce("initTaskBgShow", 1, [this] { initTaskBgShow(); });
    }
}

void JHLayer::blinkTaskButton() {
    if (!rules::hasTaskToClaim(controlCenter().dailyTasks)) return;
    // An open panel keeps the button lit; without one, each call flips the picture, which makes it
    // blink.
    taskButtonLit_ = child(TAG_TASK_PANEL) || !taskButtonLit_;
    setPicture(childAs<Sprite>(TAG_BTN_TASK), taskButtonLit_ ? kTaskButtonLit : kTaskButton);
}

// The side bet

void JHLayer::initSideBetAndTaskClocks() {
    auto pictures = pictureSeries("shishicai_tubiao%d.png", 1, 4);
    // The first picture is added again at the end so that the icon comes to rest as it started:
    // five frames of 0.1 seconds.
    pictures.push_back(pictures.front());
    const Action shake = act::animate(pictures, 0.1f);
    Sprite* const icon = addSprite(this, pictures.front(), {190, 122}, TAG_SSC_ICON);
    icon->runAction(act::sequence({act::delay(1), shake}));
    icon->runAction(act::forever(act::sequence({shake, act::delay(30)})));

    addLabel(this, "02:00", regular(22, {245, 205, 29}), {190, 98}, TAG_SSC_CLOCK);
    addCountBadge(this, {230, 145}, TAG_SSC_COUNTER);
    addLabel(this, "00:00", bold(24), {900, 140}, TAG_TASK_CLOCK);
    updateTaskClocks();
    // Stored before the first refresh, so that updateSideBetWidgets compares equal times and does
    // not take the opening of the table for a new round.
    shownSscRoundTime_ = controlCenter().sscRoundTime;
    updateSideBetWidgets();
}

// The round clock counts upwards, and a fall of more than one second means a new round: from 50 to
// 49 nothing happens, while from 50 to 48, or from 119 to 0, the neighbours' coins are fetched.
void JHLayer::updateSideBetWidgets() {
    const ControlCenter& model = controlCenter();
    if (model.sscRunning <= 0) return;
    // A round ends when its clock starts again; a correction of the clock by a second or more counts too.
    if (model.sscRoundTime < std::exchange(shownSscRoundTime_, model.sscRoundTime) - 1)
        refreshNeighboursCoins();
    const auto left = rules::sscBettingClock(model.sscRoundTime);
    // No value means that there is no betting time to show, so the clock is hidden and its old
    // text left alone.
    engine::setVisible(child(TAG_SSC_CLOCK), left.has_value());
    if (left) setText(childAs<Label>(TAG_SSC_CLOCK), *left);
    showCount(child(TAG_SSC_COUNTER), model.sscBetCount);
}

void JHLayer::realTimeReward() {
    if (child(TAG_JH_REAL_TIME)) return;
    controlCenter().reqSSCInfo();
    add(RealTimeLayer::create(), TAG_JH_REAL_TIME);
}

void JHLayer::respSSCResult(const Value& reply) {
    // A reply without iFailCode is taken as a lost bet.
    const int outcome = reply.contains("iFailCode") ? reply["iFailCode"].asInt() : BET_LOST;
    if (outcome == BET_NO_RESULT_YET) return;  // the model asks again
    // Before the check for onlookers, so the coin labels are redrawn for them too.
    setPlayerChipCountShow(0, true);
    // Onlookers get the result too, and have lost nothing.
    if (outcome != BET_WON && controlCenter().sscBetCount < 1) return;
    reminderSSCForThreeSecond(outcome == BET_WON ? "恭喜，您的时时彩中奖了!" : "对不起，您的时时彩没中!",
                              {480, 40});
}

/// Nothing tells the table of the others' side bets and wins, and a snapshot keeps the coins that the table
/// has counted itself. So after each round of the side bet, those who have nothing at stake take the
/// server's figure; during a hand every move brings the mover's coins anyway.
void JHLayer::refreshNeighboursCoins() {
    ControlCenter& model = controlCenter();
    // Not while the ready clock runs either: the deal is near, and the hand's moves bring the coins.
    if (model.tableStatus != TABLE_IDLE) return;
    bool asked = false;
    for (PlayerInfo* player : model.playerInfos) {
        // The own player and seats in any state but SEAT_SEATED are passed over, so a neighbour
        // who is already ready keeps the figure shown.
        if (player->qjwyid == model.qjwyid || player->status != SEAT_SEATED) continue;
        player->movesMissed = true;
        asked = true;
    }
    // With nobody marked the answer would change nothing, so no request is sent.
    if (asked) reqTableInfo();
}

// The timer runs on the plate, so a new notice, which replaces the plate, starts its own three
// seconds.
void JHLayer::reminderSSCForThreeSecond(const std::string& text, Vec2 position) {
    addNotice(this, TAG_SSC_NOTICE, text, position)
        ->parent()
        ->runAction(act::sequence({act::delay(3), act::removeSelf()}));
}

}  // namespace jinhua
