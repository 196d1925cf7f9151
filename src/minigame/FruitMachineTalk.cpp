/*
 * Builds the chat overlay, sends what the player types and shows the stored lines. A typed line
 * passes through `send` and `reqSelfTableChat`, waits in `pendingText_`, and is added to the
 * model's list once `respSelfTableChat` gets a success. The table view reads that list through
 * `lineCount` and `fillLine`, so it is reloaded after the list grows here.
 */
#include "minigame/FruitMachineTalk.h"

#include "minigame/FruitMachine.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_BOARD = 2, TAG_SEND_BUTTON = 3, TAG_LINES = 4, TAG_EDIT_BOX = 5, TAG_TOAST = 6 };

constexpr ToastStyle kToast = {TAG_TOAST, {480, 420}, 22, 2.0f};
constexpr size_t kMostCharacters = 60;

int lineCount() {
    return static_cast<int>(controlCenter().fruitMachineChatInfos.size());
}

void fillLine(TableViewCell& cell, int index) {
    addLabel(&cell, controlCenter().fruitMachineChatInfos[index], bold(24), {20, 0}, 1, anchor::kBottomLeft)
        ->setBox({500, 80});
}

}  // namespace

// The board stands at 287 rather than 280: its 500-point list and the entry row above it need all of its 574
// points, which at 280 would end below the window.
FruitMachineTalk::FruitMachineTalk(FruitMachine& machine)
    : machine_(machine), board_(addSprite(this, "laohuji_liaotian_3.png", {480, 287}, TAG_BOARD)) {
    observe(MSG_SGJ_TABLE_CHAT, &FruitMachineTalk::respSelfTableChat);

    const float left = board_->x() - board_->width() / 2;
    const float top = board_->y() + board_->height() / 2;
    // The button is made without a position, because its place depends on its own width, which
    // comes from its picture.
    Sprite* const button = addButton(this, "laohuji_liaotian_1.png", {}, TAG_SEND_BUTTON,
                                     press::picture("laohuji_liaotian_2.png"), [this] { send(); });
    const float halfButton = button->width() / 2;
    button->setPosition({left + board_->width() - 6 - halfButton, top - halfButton + 14});
    addSprite(board_, "laohuji_liaotian_0.png", {board_->width() / 2 - halfButton, board_->height() - 10},
              kNoTag, anchor::kTop);

    // At 80 points a line, the 500-point view has room for six lines and a quarter of the next.
    lines_ = addAt(
        board_, TableView::create({520, 500}, {.cellSize = {520, 80}, .count = lineCount, .fill = fillLine}),
        {0, 10}, TAG_LINES);

    const EditBox::Style style = {.font = bold(30, kBlack),
                                  .placeholder = "点击输入...",
                                  .placeholderColor = kBlack,
                                  .maxLength = kMostCharacters};
    box_ = addAt(this, EditBox::create("TouMingPic_8x8.png", {410, 50}, style), {left + 16, top - 60},
                 TAG_EDIT_BOX);
    box_->setAnchor(anchor::kBottomLeft);
    box_->setText(machine_.talkDraft);
    box_->onReturn = [this] { machine_.talkDraft = box_->text(); };
}

void FruitMachineTalk::send() {
    // The cool-down is tested first, so an empty box during it still gets the message about
    // sending too often.
    if (!machine_.chatAllowed()) return reminderWordShowForOneSecond("发送太频繁了~");
    if (box_->text().empty()) return reminderWordShowForOneSecond("不能发送空消息");
    reqSelfTableChat(controlCenter().name + ":" + box_->text());
}

void FruitMachineTalk::reqSelfTableChat(const std::string& line) {
    // Keeps the line as sent, name included, so that editing the box before the reply does not
    // change what is listed. The colon means it is never empty, which the test in
    // `respSelfTableChat` relies on.
    pendingText_ = line;
    controlCenter().send({MSG_SGJ_TABLE_CHAT, {{"_schatcontent", line}}}, true);
}

void FruitMachineTalk::respSelfTableChat(const Value& reply) {
    if (pendingText_.empty()) return;  // it answers an overlay that has closed since
    // A refusal leaves the box and the draft alone and starts no cool-down, so the player can send
    // the same text again.
    if (reply["error"].asInt() != RESULT_OK) return reminderWordShowForOneSecond("未发送成功");

    // Taking the line also empties `pendingText_`, so a further reply to the same request adds
    // nothing.
    controlCenter().addFruitMachineChatInfo(std::exchange(pendingText_, {}));
    box_->setText("");
    machine_.talkDraft.clear();
    machine_.startChatCoolDown();
    // The reload comes first, so that the end scrolled to includes the new line.
    lines_->reloadData();
    lines_->scrollToEnd();
    log::debug("自己发送成功");
}

void FruitMachineTalk::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

void FruitMachineTalk::onTouchEndedElsewhere(const Touch& touch) {
    if (!BaseUtil::PointInSpriteFrame(board_, touch.location)) removeFromParent();
}

}  // namespace jinhua
