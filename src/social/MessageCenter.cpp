#include "social/MessageCenter.h"

#include "screens/common/FriendRequests.h"
#include "screens/common/Hosts.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_DIMMER = 1, TAG_BOARD = 2, TAG_CLOSE = 3, TAG_TABLE = 9 };
enum CellTag { TAG_FRAME = 1, TAG_ROW_NUMBER = 123 };

struct TabButton {
    MessageCenter::Tab tab;
    int tag;
    float bottom;
    const char* picture;
};

constexpr TabButton kTabButtons[] = {
    {MessageCenter::TAB_FRIEND_REQUESTS, 5, 362, "xinxizhongxin_xuanxiang_anniu_haoyouqingqiu.png"},
    {MessageCenter::TAB_LIKES, 6, 275, "xinxizhongxin_xuanxiang_anniu_zan.png"},
    {MessageCenter::TAB_GIFTS, 7, 188, "xinxizhongxin_xuanxiang_anniu_liwu.png"},
    {MessageCenter::TAB_SYSTEM, 8, 101, "xinxizhongxin_xuanxiang_anniu_xitongxiaoxi.png"},
};

constexpr int kTouchPriority = 0;
constexpr float kPhotoX = 44;
constexpr float kPhotoRight = 82;
constexpr float kRowNumberX = 100;
constexpr float kTextX = 104;
/// Where a system message begins in a cell's first row; a reused cell begins it at `kTextX`.
constexpr float kFirstSystemTextX = 100;
constexpr float kTextWidth = 600;
/// Up to the agree button.
constexpr float kTextWidthBesideButtons = 280;

std::string requestText(FriendMessageStatus status, const std::string& name) {
    switch (status) {
        case FRIEND_MSG_ASKED: return "玩家" + name + "申请你为好友";
        case FRIEND_MSG_I_REFUSED: return "我拒绝" + name + "为好友";
        case FRIEND_MSG_I_AGREED: return "我同意了" + name + "为好友";
        case FRIEND_MSG_I_ASKED: return "我申请加" + name + "为好友";
        case FRIEND_MSG_AGREED: return name + "同意了你的好友请求";
        case FRIEND_MSG_REFUSED: return name + "拒绝了你的好友请求";
        default: return {};
    }
}

/// One line that stands on the middle of the row.
void fillNews(Node* frame, int64_t playerId, const std::string& text, float width = kTextWidth) {
    addAt(frame, makeListPhoto(playerId), {kPhotoX, frame->height() / 2});
    addLabel(frame, text, regular(20), {kTextX, frame->height() / 2}, kNoTag, anchor::kBottomLeft)
        ->setMaxWidth(width);
}

/// As many lines as it takes, centred on the row; a text too long for the row is set smaller to stay in it.
void fillSystemMessage(Node* frame, const std::string& text, bool reusedCell) {
    addSprite(frame, "comLogo.png", {kPhotoX, frame->height() / 2});
    Label* const label =
        addLabel(frame, text, regular(18), {reusedCell ? kTextX : kFirstSystemTextX, frame->height() / 2},
                 kNoTag, anchor::kLeft);
    label->setBox({kTextWidth, 0}, HAlign::Left, VAlign::Top);
    if (label->height() > frame->height())
        label->setBox({kTextWidth, frame->height()}, HAlign::Left, VAlign::Top);
}

}  // namespace

MessageCenter::MessageCenter() : Panel(kTouchPriority) {
    observe(MSG_SELF_AGREE_FRIEND, [this](const Value&) { reload(); });

    addDimmer(this, 0.6f, TAG_DIMMER);
    addSprite(this, "xinxizhongxin_mianban.png", {480, 0}, TAG_BOARD, anchor::kBottom);
    addButton(this, "guanbianniu.png", {930, 540}, TAG_CLOSE, press::down(), [this] {
        hosts::setProfilePanelOpen(false);
        removeFromParent();
    });
    for (const TabButton& button : kTabButtons)
        addSprite(this, button.picture, {15, button.bottom}, button.tag, anchor::kBottomLeft);

    TableView::Source rows = {
        .cellSize = {714, 92},
        .count = [this] { return rowCount(); },
        .fill = [this](TableViewCell& cell, int index) { fillRow(cell, index); },
        .touched = [](TableViewCell& cell) { cell.setScale(1, 1.1f); },
    };
    // The table fills its first cells as it is made, so they stay new until something reloads it.
    table_ = addAt(this, TableView::create({720, 436}, std::move(rows)), {226, 16}, TAG_TABLE);
    lightTab(currentTab_);
}

void MessageCenter::lightTab(Tab tab) {
    currentTab_ = tab;
    for (const TabButton& button : kTabButtons)
        childAs<Sprite>(button.tag)
            ->setPicture(button.tab == tab ? downPicture(button.picture) : button.picture);
}

void MessageCenter::showTab(Tab tab) {
    lightTab(tab);
    reload();
    // Another tab is another list, which begins at its top.
    table_->scrollTo(0);
}

void MessageCenter::reload() {
    table_->reloadData();
}

int MessageCenter::rowCount() const {
    const ControlCenter& model = controlCenter();
    switch (currentTab_) {
        case TAB_FRIEND_REQUESTS: return static_cast<int>(model.friendMessageInfos.size());
        case TAB_LIKES: return static_cast<int>(model.zanMessageInfos.size());
        case TAB_GIFTS: return static_cast<int>(model.giftMessageInfos.size());
        case TAB_SYSTEM: return static_cast<int>(model.systemMessageInfos.size());
    }
    return 0;
}

void MessageCenter::fillRow(TableViewCell& cell, int index) {
    const bool reusedCell = !filledCells_.insert(&cell).second;
    Sprite* const frame =
        addSprite(&cell, "xinxizhongxin_mianban_kuang.jpg", {}, TAG_FRAME, anchor::kBottomLeft);
    const float middle = frame->height() / 2;
    // It ends where the text begins, which it would otherwise run into, and keeps clear of the photo.
    addLabel(&cell, std::to_string(index), regular(20), {kRowNumberX, middle}, TAG_ROW_NUMBER, anchor::kRight)
        ->setMaxWidth(kRowNumberX - kPhotoRight);

    const ControlCenter& model = controlCenter();
    switch (currentTab_) {
        case TAB_FRIEND_REQUESTS: fillFriendRequest(frame, index, reusedCell); break;
        case TAB_LIKES: {
            const ZanMessageInfo& like = *model.zanMessageInfos[index];
            fillNews(frame, like.getRoleID(), like.getRoleName() + "给你点赞了");
            break;
        }
        case TAB_GIFTS: {
            const GiftMessageInfo& gift = *model.giftMessageInfos[index];
            fillNews(frame, gift.getRoleID(), gift.getRoleName() + "给你送礼物了");
            break;
        }
        case TAB_SYSTEM:
            fillSystemMessage(frame, model.systemMessageInfos[index]->getContent(), reusedCell);
            break;
    }
}

void MessageCenter::fillFriendRequest(Node* frame, int index, bool reusedCell) {
    const Ref<FriendMessageInfo> request = controlCenter().friendMessageInfos[index];
    if (request->getRoleID() <= 0 || request->getRoleName().empty()) return;

    const bool open = request->getStatus() == FRIEND_MSG_ASKED;
    fillNews(frame, request->getRoleID(), requestText(request->getStatus(), request->getRoleName()),
             open ? kTextWidthBesideButtons : kTextWidth);
    if (!open) return;

    const auto addAnswer = [&](const std::string& picture, float x, MenuItem::Callback answer) {
        addMenuButton(frame, picture, downPicture(picture), {x, frame->height() / 2}, std::move(answer),
                      index);
    };
    // The row answers its own request: the list may have moved on since it was drawn, as it forgets its
    // oldest messages, and the reply finds the player by id where the index no longer fits.
    // A cell's first row offers 加好友, a reused cell 同意: the same answer under the two names it has.
    addAnswer(reusedCell ? "xinxizhongxin_anniu_tongyi.png" : "xinxizhongxin_anniu_jiahaoyou.png", 460,
              [request, index] { reqSelfAgreeFriend(request->getRoleID(), index); });
    addAnswer("xinxizhongxin_anniu_jujue.png", 620, [this, request] {
        reqSelfRefuseFriend(*request);
        reload();
    });
}

/// A tab answers as soon as the finger comes down.
bool MessageCenter::ccTouchBegan(const Touch& touch) {
    for (const TabButton& button : kTabButtons) {
        if (BaseUtil::PointInSpriteFrame(child(button.tag), touch.location)) showTab(button.tab);
    }
    return Panel::ccTouchBegan(touch);
}

}  // namespace jinhua
