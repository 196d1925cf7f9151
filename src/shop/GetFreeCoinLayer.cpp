// The frame of the free-coins panel, its two task lists and the redeem code.

#include "shop/GetFreeCoinLayer.h"

#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"
#include "shop/GameShop.h"

namespace jinhua {

using namespace engine;

namespace {

/// By `FreeCoinPage`.
constexpr const char* kTabPictures[] = {"meirifuli_anniu.png", "zaixianjiangli_anniu.png",
                                        "duihuanma_anniu.png", "choubao_anniu.png",
                                        "fenxiangyouli_anniu.png"};

constexpr float kWelfareColumn = 776;
constexpr Font kWelfareCaptionFont = bold(28, {169, 169, 169});
constexpr int kRedeemTypeCode = 0;

// Adds up the rewards of the welfare tasks that the model holds. An index that find does not know
// adds nothing, so with no tasks loaded the total is 0.
int64_t welfareTotal() {
    int64_t total = 0;
    for (const int index : kWelfareTaskIndexes) {
        if (const TaskInfo* const task = controlCenter().dailyTasks.find(index))
            total += task->getCoinReward();
    }
    return total;
}

void GetTaskCoin(int taskIndex) {
    if (LobbyLayer* const lobby = hosts::runningLobby()) lobby->reqTaskInfo(MSG_DAILY_TASK_INFO, taskIndex);
}

void claimAllWelfare() {
    if (LobbyLayer* const lobby = hosts::runningLobby()) lobby->reqAllCoins();
}

// Draws the right-hand end of an online-reward row. Just TASK_LINGQU gets a live button; the next
// two states get a plain picture in the same place, and TASK_NONE leaves it blank.
void addTaskStatus(Node* row, const TaskInfo& task) {
    const Vec2 position{758, 42};
    const int index = task.getTaskIndex();
    switch (task.getStatus()) {
        case TASK_LINGQU:
            // The lambda keeps a copy of the index and not the task reference, so a later tap does
            // not depend on that TaskInfo still being there.
            addMenuButton(
                row, "jianglilingqu_anniu.png", "jianglilingqu_anniu_down.png", position,
                [index] { GetTaskCoin(index); }, index);
            break;
        case TASK_WEIKAISHI: addSprite(row, "weikaishi_anniu.png", position); break;
        case TASK_YILINGQU: addSprite(row, "yilingqu_anniu.png", position); break;
        case TASK_NONE: break;
    }
}

}  // namespace

GetFreeCoinLayer::GetFreeCoinLayer(int tab) {
    addDimmer(this, 0.8f);
    panel_ = addSprite(this, "mianfeijinbi_mianban.png", BaseUtil::screenCentre(), TAG_PANEL);
    addButton(this, "guanbianniu.png", panel_->position() + panel_->centre() - Vec2(30, 30), TAG_CLOSE,
              press::down(), [this] { removeFromFather(); });
    // The tabs have to exist before showPage, which finds each by its tag to change its picture.
    // freeCoinPage_ is still empty here, so showPage builds even page 0 and does not take it for
    // the page already shown.
    initTabs();
    showPage(tab);

    // The panel listens to these whichever page is shown, so a reply can arrive after the player
    // has left its page. The draw handlers check for that before they touch a card.
    observe(MSG_CHOU_BAO_PAI_MIAN, &GetFreeCoinLayer::respChouBaoPaiMian);
    observe(MSG_CHOU_BAO_JIE_GUO, &GetFreeCoinLayer::respChouBaoJieGuo);
    observe(NOTIFY_FEN_XIANG_QQ, &GetFreeCoinLayer::respFenXiangQQ);
    observe(NOTIFY_FEN_XIANG_QZONE, &GetFreeCoinLayer::respFenXiangQZone);
    observe(NOTIFY_FEN_XIANG_REWARD, &GetFreeCoinLayer::respFenXiangReward);
}

void GetFreeCoinLayer::initTabs() {
    float x = 62;
    for (int page = 0; page < std::ssize(kTabPictures); ++page) {
        Sprite* const tab =
            addButton(this, kTabPictures[page], {x, 440}, TAG_FIRST_TAB + page,
                      press::picture(downPicture(kTabPictures[page])), [this, page] { showPage(page); });
        tab->setAnchor(anchor::kBottomLeft);
        // Neighbours overlap by 4. Were the first tab 150 wide, the second would start at 62 + 150
        // - 4 = 208.
        x += tab->width() - 4;
    }
}

void GetFreeCoinLayer::showPage(int page) {
    // A tap on the tab that is already open ends here, so the page keeps its scroll position,
    // typed code and running animations.
    if (page == freeCoinPage_) return;
    // Set before the page is built, because everydayUpdata and fillTaskRow read it to decide what
    // to draw.
    freeCoinPage_ = page;
    for (int tab = 0; tab < std::ssize(kTabPictures); ++tab) {
        setPicture(childAs<Sprite>(TAG_FIRST_TAB + tab),
                   tab == page ? downPicture(kTabPictures[tab]) : kTabPictures[tab]);
    }

    // The list and the code box are children of the panel and go with the old page, so their
    // pointers are cleared along with it. Clearing pickedCard_ makes respChouBaoJieGuo ignore the
    // result of a pick whose card is no longer there.
    panel_->removeAllChildren();
    freeCoinTable_ = nullptr;
    codeBox_ = nullptr;
    pickedCard_.reset();
    switch (page) {
        case FREE_PAGE_MEIRIFULI: return initEveryday();
        case FREE_PAGE_ZAIXIANJIANGLI: return initOnline();
        case FREE_PAGE_DUIHUANMA: return initDuiJiangJuan();
        case FREE_PAGE_CHOUBAO: return initChouBao();
        case FREE_PAGE_FENXIANG: return initShareReward();
        default: return;
    }
}

void GetFreeCoinLayer::refresh() {
    // The pointer is null on every page without a task list. On a reload the fill callback looks
    // its tasks up in the model again, so the rows show their present state.
    if (freeCoinTable_) freeCoinTable_->reloadData();
    const LobbyLayer* const lobby = hosts::runningLobby();
    if (lobby && !lobby->checkCanReqAllCoins()) everydayUpdata();
}

void GetFreeCoinLayer::removeFromFather() {
    // Nothing after this line uses a member, and it should stay so: if the parent held the last
    // reference, the panel no longer exists.
    removeFromParent();
    hosts::refreshLobbyHeader();
}

void GetFreeCoinLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, {.tag = TAG_REMINDER, .position = {480, 220}, .fontSize = 22, .seconds = 2}, text);
}

// ---- Daily welfare and online rewards

void GetFreeCoinLayer::initEveryday() {
    ControlCenter& model = controlCenter();
    model.updateTaskProcess(model.dailyTasks, DAILY_TASK_WELFARE, 0);
    // The list reaches from x 20 to 690, which leaves the right of the panel to the picture and
    // captions centred on kWelfareColumn.
    initTaskList(kWelfareTaskIndexes, 670, {670, 90});

    Sprite* const coins =
        addSprite(panel_, "mianfeijinbi_tuan.png", {kWelfareColumn, 320}, TAG_WELFARE_PICTURE);
    Sprite* const star = addSprite(coins, "other/star.png", coins->centre() + Vec2(16, 24));
    star->setScale(0.6f);
    BaseUtil::RunAction_RotateAndScaleLoop(star, 1.6f, 0.6f);

    const LobbyLayer* const lobby = hosts::runningLobby();
    if (!lobby) return;
    // With nothing left to claim, the page goes straight to the state that refresh would bring it
    // to after a claim. With no lobby running it stops above, at the list and the picture.
    if (!lobby->checkCanReqAllCoins()) return everydayUpdata();
    addButton(panel_, "yijianlingqu_annniu.png", {kWelfareColumn, 120}, TAG_CLAIM_ALL, press::down(),
              claimAllWelfare);
    addLabel(panel_, "总计可领取", kWelfareCaptionFont, {kWelfareColumn, 260}, TAG_WELFARE_CAPTION);
    addLabel(panel_, format("%lld金币", welfareTotal()), bold(24, {255, 194, 54}), {kWelfareColumn, 220},
             TAG_WELFARE_TOTAL);
}

// Puts the "claimed today" caption in place of the button, the caption and the total. The new
// caption takes the tag of the old one and is removed first on the next call, so repeated
// refreshes leave a single caption.
void GetFreeCoinLayer::everydayUpdata() {
    if (freeCoinPage_ != FREE_PAGE_MEIRIFULI) return;
    for (const int tag : {TAG_CLAIM_ALL, TAG_WELFARE_CAPTION, TAG_WELFARE_TOTAL}) panel_->removeChild(tag);
    addLabel(panel_, "今日已领取", kWelfareCaptionFont, {kWelfareColumn, 260}, TAG_WELFARE_CAPTION);
}

void GetFreeCoinLayer::initOnline() {
    ControlCenter& model = controlCenter();
    model.updateTaskProcess(model.dailyTasks, DAILY_TASK_TIMED, 0);
    initTaskList(kTimedTaskIndexes, 830, {835, 80});
}

void GetFreeCoinLayer::initTaskList(std::span<const int> taskIndexes, float width, Size rowSize) {
    addSprite(panel_, "fenge2.png", {688, 20}, TAG_DIVIDER, anchor::kBottomLeft);
    // A span copies a pointer and a length, not the indexes, so the array passed in must outlive
    // the table. Both callers pass a namespace-level constant. A row whose task is not in the
    // model stays empty.
    const auto fill = [this, taskIndexes](TableViewCell& cell, int row) {
        if (const TaskInfo* const task = controlCenter().dailyTasks.find(taskIndexes[row]))
            fillTaskRow(cell, *task);
    };
    const auto count = [taskIndexes] { return static_cast<int>(taskIndexes.size()); };
    freeCoinTable_ =
        addAt(panel_, TableView::create({width, 390}, {.cellSize = rowSize, .count = count, .fill = fill}),
              {20, 30}, TAG_TASK_LIST);
}

void GetFreeCoinLayer::fillTaskRow(Node& cell, const TaskInfo& task) {
    Sprite* const row = addSprite(&cell, "fenge_1.png", {}, kNoTag, anchor::kBottomLeft);
    const auto addText = [row](const std::string& text, const Font& font, Vec2 position, float width) {
        addLabel(row, text, font, position, kNoTag, anchor::kLeft)->setMaxWidth(width);
    };
    addSprite(row, "mianfeijinbi_tuan.png", {50, 42});
    addText(task.getName(), bold(24, {255, 194, 52}), {80, 58}, 430);
    addText(task.getDetail(), bold(20, {74, 95, 111}), {80, 32}, 430);

    // Below VIP level 1 this one row offers the way to become a VIP where the other rows show
    // their coins.
    if (task.getTaskIndex() == kVipRewardTaskIndex && controlCenter().vipLevel < 1) {
        addMenuButton(row, "chengweivip.png", "chengweivip_down.png", {590, 50}, [this] { VipEvent(); });
    } else {
        addText(std::to_string(task.getCoinReward()), bold(30, {255, 215, 0}), {550, 42}, 106);
    }
    // Daily welfare rows carry no status or button of their own, since that page claims everything
    // with one button.
    if (freeCoinPage_ == FREE_PAGE_ZAIXIANJIANGLI) addTaskStatus(row, task);
}

// The panel goes first, then the lobby's shop opens at its VIP page. As in removeFromFather, no
// member is used once the panel is off its parent.
void GetFreeCoinLayer::VipEvent() {
    removeFromParent();
    hosts::openLobbyShop(SHOP_OPEN_VIP);
}

// ---- The redeem code

void GetFreeCoinLayer::initDuiJiangJuan() {
    const float middle = panel_->width() / 2;
    addButton(panel_, "duihuan_anniu.png", {middle, 180}, TAG_CODE_CONFIRM, press::down(),
              [this] { redeem(); });
    addSprite(panel_, "duihuanma_shurukuang.png", {120, 300}, TAG_CODE_FRAME, anchor::kLeft);
    addSprite(panel_, "duihuanma_tishi.png", {middle, 100});

    const EditBox::Style style{
        .font = bold(30, kBlack), .placeholder = "请输入兑奖码", .placeholderColor = kBlack, .maxLength = 60};
    codeBox_ =
        addAt(panel_, EditBox::create("TouMingPic_8x8.png", {400, 50}, style), {120, 300}, TAG_CODE_BOX);
    // Anchored at its left edge like the frame, and at the same point, so the typed text starts
    // where the frame does.
    codeBox_->setAnchor(anchor::kLeft);
}

void GetFreeCoinLayer::redeem() {
    const std::string code = codeBox_->text();
    // An empty box is answered here and sends nothing. Any other text goes to the lobby as typed,
    // spaces included.
    if (code.empty()) return reminderWordShowForOneSecond("请输入兑奖码");
    if (LobbyLayer* const lobby = hosts::runningLobby()) lobby->reqJiangQuan(code, kRedeemTypeCode);
}

}  // namespace jinhua
