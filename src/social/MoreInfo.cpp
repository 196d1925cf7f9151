/*
 * Builds the details of the own profile on a board. The constructor writes the play record once,
 * adds three empty labels and then fills them from controlCenter(). Only those three texts can be
 * written again later, through upDataMoreInfo, which finds them by their tags on the board. In the
 * editable mode an extra button opens EditInfo as a child of this panel.
 */
#include "social/MoreInfo.h"

#include <algorithm>

#include "model/CoinText.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "social/EditInfo.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_BOARD = 1,
    TAG_CLOSE = 2,
    TAG_EDIT = 3,
    TAG_EDIT_INFO = 4,

    // On the board
    TAG_BEST_HAND = 100,
    TAG_RECORD = 101,
    TAG_BIGGEST_WIN = 102,
    TAG_CONTACT = 103,
    TAG_SIGNATURE = 104,
    TAG_PLACE = 105,
};

constexpr const char* kNoneYet = "暂无";

// The text may run until 48 short of the board's right edge: on a board 700 wide, a value that
// begins at 184 gets 700 - 48 - 184 = 468.
void addValue(Node* board, const std::string& text, Vec2 position, int tag) {
    constexpr float kRightMargin = 48;
    addLabel(board, text, regular(24), position, tag, anchor::kBottomLeft)
        ->setMaxWidth(board->width() - kRightMargin - position.x);
}

}  // namespace

MoreInfo::MoreInfo(int mode) {
    addDimmer(this, 0.4f);
    board_ = addSprite(this, "chakanziliao_mianban.png", centre(), TAG_BOARD);
    const Vec2 corner = centre() + board_->centre();
    addButton(this, "guanbianniu.png", corner - Vec2(40, 30), TAG_CLOSE, press::down(), closing());
    if (mode == kEditable) {
        addButton(this, "chakanziliao_mianban_bianji.png", {board_->x() - 260, corner.y - 80}, TAG_EDIT,
                  press::down(), [this] { edit(); });
    }

    initRecord();
    addValue(board_, "", {184, 150}, TAG_CONTACT);
    addValue(board_, "", {184, 220}, TAG_SIGNATURE);
    addValue(board_, "", {164, 80}, TAG_PLACE);
    // This has to follow the three addValue calls, because it looks the labels up by tag.
    upDataMoreInfo();
}

void MoreInfo::initRecord() {
    const ControlCenter& model = controlCenter();
    // A type of -1 or a single invalid card is enough to show the placeholder instead of the hand.
    if (model.bestHandType != -1 && std::ranges::all_of(model.bestHandCards, &PokerCard::isValid)) {
        BestPoker(model.bestHandCards);
    } else {
        addValue(board_, kNoneYet, {184, 312}, TAG_BEST_HAND);
    }
    // Losses are derived, not stored: 50 games with 20 wins read "30 / 20".
    const int64_t lost = int64_t{model.totalPlayCount} - model.totalWinCount;
    addValue(board_, format("%lld / %d", lost, model.totalWinCount), {496, 342}, TAG_RECORD);
    addValue(board_, model.maxWin > 0 ? format("最多赢%s金币", shortCoinText(model.maxWin)) : kNoneYet,
             {524, 288}, TAG_BIGGEST_WIN);
}

// The cards stand 68 apart from their left edges, at 184, 252, 320 and so on.
void MoreInfo::BestPoker(const PokerHand& hand) {
    float x = 184;
    for (const PokerCard& card : hand) {
        addSprite(board_, card.frameName(), {x, 324}, kNoTag, anchor::kLeft);
        x += 68;
    }
}

void MoreInfo::upDataMoreInfo() {
    setText(board_->childAs<Label>(TAG_CONTACT), controlCenter().lxfs);
    setText(board_->childAs<Label>(TAG_SIGNATURE), controlCenter().gxqm);
    setText(board_->childAs<Label>(TAG_PLACE), controlCenter().szd);
}

// A player who still has to set a name gets a toast instead of the form.
void MoreInfo::edit() {
    if (controlCenter().isNeedSetName()) return hosts::lobbyToast("注册后才能修改资料，请先注册");
    add(EditInfo::create(), TAG_EDIT_INFO);
}

}  // namespace jinhua
