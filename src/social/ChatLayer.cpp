#include "social/ChatLayer.h"

#include "engine/core/Utf8.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_DIMMER = 1,
    TAG_BOARD = 2,
    TAG_CLOSE = 3,
    TAG_SEND = 4,
    TAG_FRIENDS_TABLE = 7,
    TAG_CHAT_TABLE = 8,
    TAG_MESSAGE = 9,
};
enum FriendCellTag { TAG_FRAME = 1, TAG_FRIEND_PHOTO = 2, TAG_FRIEND_NAME = 3, TAG_ONLINE_STATE = 4 };
enum ChatCellTag { TAG_SPEAKER_PHOTO = 1, TAG_BUBBLE = 3, TAG_LINE = 4 };

/// The close button stands over everything else in the window.
constexpr int kCloseZ = 1003;
constexpr float kCoolDownSeconds = 3;
constexpr Size kLineBox = {420, 75};

constexpr const char* kCannotChat = "暂时无法和该好友聊天！";
constexpr const char* kFriendOffline = "该好友已下线，无法接收到您的信息！";

void addPhoto(Node* cell, int64_t playerId, float scale, Vec2 position, int tag, Vec2 anchorPoint) {
    Sprite* const photo = addSprite(cell, "other/moren_nan.jpg", position, tag, anchorPoint);
    showPhoto(photo, playerId);
    photo->setScale(scale);
}

}  // namespace

ChatLayer::ChatLayer() {
    for (const RoleInfo* role : controlCenter().getFriends()) friendIds_.push_back(role->getQjwyid());
    schedule("coolDown", 0, [this](float seconds) {
        if (coolDown_ > 0) coolDown_ -= seconds;
    });
    observe(MSG_SELF_CHAT, &ChatLayer::respSelfChat);
    observe(MSG_OTHER_CHAT, &ChatLayer::respOtherChat);
    observe(MSG_IS_ON_LINE, &ChatLayer::respIsOnLine);

    addDimmer(this, 0.4f, TAG_DIMMER);
    board_ = addSprite(this, "ingame_haoyou_liaotian_mianban.png", {}, TAG_BOARD, anchor::kBottomLeft);
    Sprite* const close = add(Sprite::create("guanbianniu.png"), kCloseZ, TAG_CLOSE);
    close->setPosition({board_->width() - 30, board_->height()});
    buttons_.add(close, press::down(), closing());
    addButton(this, "ingame_haoyou_liaotian_fasong.png", {board_->width() - 80, 50}, TAG_SEND, press::down(),
              [this] { reqChat(editBox_->text()); });
    initEditBox();
    initTables();

    message_ = addLabel(this, "", regular(21), {580, 100}, TAG_MESSAGE);
    message_->setVisible(false);
}

void ChatLayer::initEditBox() {
    const EditBox::Style style = {
        .font = regular(25, kBlack), .placeholder = "请输入:", .placeholderColor = kBlack, .maxLength = 120};
    editBox_ = addAt(board_, EditBox::create("ingame_haoyou_liaotian_kuang.png", {550, 60}, style),
                     {230, board_->height() * 0.125f});
    editBox_->setAnchor(anchor::kLeft);
}

void ChatLayer::initTables() {
    TableView::Source friends = {
        .cellSize = {220, 90},
        .count = [this] { return static_cast<int>(friendIds_.size()); },
        .fill = [this](TableViewCell& cell, int index) { fillFriendRow(cell, index); },
        .touched = [this](TableViewCell& cell) { selectFriend(cell.index()); },
    };
    friendsTable_ =
        addAt(this, TableView::create({230, 350}, std::move(friends)), {6, 10}, TAG_FRIENDS_TABLE);

    const auto lineCount = [this] {
        const RoleInfo* const role = selectedFriend();
        return role ? static_cast<int>(role->getChatInfos().size()) : 0;
    };
    TableView::Source lines = {
        .cellSize = {680, 100},
        .count = lineCount,
        .fill = [this](TableViewCell& cell, int index) { fillChatRow(cell, index); },
    };
    chatTable_ = addAt(this, TableView::create({680, 270}, std::move(lines)), {250, 85}, TAG_CHAT_TABLE);
}

void ChatLayer::fillFriendRow(TableViewCell& cell, int index) const {
    const int64_t id = friendIds_[index];
    const RoleInfo* const role = controlCenter().getRoleInfoByID(id);
    const bool online = role && role->getOnLine() == ROLE_ON_LINE;

    addSprite(&cell, id == roleID_ ? "ingame_haoyou_liaotian_xuanzhong.png" : "ingame_haoyou_wanjia.png", {},
              TAG_FRAME, anchor::kBottomLeft);
    addPhoto(&cell, id, 0.7f, {0, 6}, TAG_FRIEND_PHOTO, anchor::kBottomLeft);
    // A long name stops inside the row.
    addLabel(&cell, role ? role->getName() : "", regular(20), {90, 50}, TAG_FRIEND_NAME, anchor::kLeft)
        ->setMaxWidth(122);
    addLabel(&cell, online ? "在线" : "离线", regular(20), {90, 20}, TAG_ONLINE_STATE, anchor::kLeft);
}

void ChatLayer::fillChatRow(TableViewCell& cell, int index) const {
    const ChatInfo& line = *selectedFriend()->getChatInfos()[index];
    const bool own = line.getRoleID() == controlCenter().qjwyid;
    const Vec2 corner = own ? anchor::kTopRight : anchor::kTopLeft;

    addPhoto(&cell, own ? line.getRoleID() : roleID_, 0.6f, {own ? 680.f : 0.f, 100}, TAG_SPEAKER_PHOTO,
             corner);

    Label* const text = addLabel(&cell, line.getContent(), regular(21), {}, TAG_LINE, anchor::kTopLeft);
    const Size bubbleSize = {std::min(text->width(), kLineBox.width) + 60, 80};
    Sprite* const bubble = addAt(
        &cell, NineSlice::create(own ? "qipao_01.png" : "qipao_02.png", bubbleSize, {{32, 32}, {32, 32}}),
        {own ? 610.f : 70.f, 100}, TAG_BUBBLE);
    bubble->setAnchor(corner);

    text->setBox(kLineBox, HAlign::Left, VAlign::Centre);
    text->setPosition({own ? bubble->x() - bubbleSize.width + 25 : 110, 100});
}

void ChatLayer::selectFriend(int index) {
    message_->setVisible(false);
    roleID_ = friendIds_[index];
    reqIsOnLine(roleID_);
}

RoleInfo* ChatLayer::selectedFriend() const {
    return roleID_ == kNoUser ? nullptr : controlCenter().getRoleInfoByID(roleID_);
}

void ChatLayer::showLatestLines() {
    chatTable_->reloadData();
    chatTable_->scrollToEnd();
}

void ChatLayer::showMessage(const std::string& text) {
    message_->setText(text);
    message_->setVisible(true);
    // It lies over the lowest line of the chat, so it needs a plate of its own.
    message_->removeAllChildren();
    message_->add(Sprite::create("ingame_haoyou_liaotian_tishi.png"), -1, kNoTag)
        ->setPosition(message_->centre());
}

void ChatLayer::reqIsOnLine(int64_t id) {
    controlCenter().send({MSG_IS_ON_LINE, {{"roleID", std::to_string(id)}}}, true);
}

void ChatLayer::respIsOnLine(const Value&) {
    friendsTable_->reloadData();
    showLatestLines();
}

void ChatLayer::reqChat(const std::string& text) {
    if (text.empty()) return;
    if (roleID_ == kNoUser) return showMessage("发言前，请先选择好友！");
    const RoleInfo* const role = selectedFriend();
    if (!role) return showMessage(kCannotChat);
    if (role->getOnLine() != ROLE_ON_LINE) return showMessage(kFriendOffline);
    if (coolDown_ > 0) return showMessage("信息发送太频繁，请稍等片刻！");

    unanswered_.push_back({roleID_, std::string(utf8::fitBytes(text, kChatLineBytes))});
    controlCenter().send(
        {MSG_SELF_CHAT, {{"content", unanswered_.back().text}, {"roleID", std::to_string(roleID_)}}}, true);
}

void ChatLayer::respSelfChat(const Value& reply) {
    coolDown_ = kCoolDownSeconds;
    if (unanswered_.empty()) return;  // an earlier window sent it
    const SentLine sent = std::move(unanswered_.front());
    unanswered_.pop_front();

    const int error = reply["error"].asInt();
    RoleInfo* const role = controlCenter().getRoleInfoByID(sent.friendId);
    if (error == RESULT_PLAYER_OFFLINE) return showMessage(kFriendOffline);
    if (error != RESULT_OK || !role) return showMessage(kCannotChat);

    const Ref<ChatInfo> line = ChatInfo::create();
    line->setRoleID(controlCenter().qjwyid);
    line->setContent(sent.text);
    role->addChatInfo(line);
    editBox_->setText("");
    message_->setVisible(false);
    showLatestLines();
}

void ChatLayer::respOtherChat(const Value& push) {
    const RoleInfo* const sender = push["roleInfo"].asObject<RoleInfo>();
    if (sender && sender->getQjwyid() == roleID_) showLatestLines();
}

void ChatLayer::onTouchEndedElsewhere(const Touch& touch) {
    if (!BaseUtil::PointInSpriteFrame(board_, touch.location)) removeFromParent();
}

}  // namespace jinhua
