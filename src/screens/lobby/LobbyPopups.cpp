/*
 * Builds the lobby's small pop-ups: a box on a dimmed ground that closes on a touch beside it, the
 * notices and the menu strip based on it, and a separate dialog for leaving the game. Closing by
 * the player runs through close(), which takes the pop-up out of the tree and then calls onClosed.
 * The lobby uses that callback to decide what to show after the notices.
 */
#include "screens/lobby/LobbyPopups.h"

#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"

namespace jinhua {

using namespace engine;

namespace {

enum PopupTag { TAG_BOX = 1, TAG_CLOSE = 3 };

constexpr Size kNoticeList = {460, 440};
constexpr Size kNoticeCell = {460, 200};

void fillNotice(Node& cell, const Array& texts) {
    enum Field : size_t { TITLE = 0, BODY = 2, SECOND_LINE = 3 };
    // A notice with too few texts gives empty labels instead of an index past the end. The text at
    // index 1 is not drawn.
    const auto text = [&texts](Field field) { return field < texts.size() ? texts[field].asString() : ""; };
    const float middle = kNoticeCell.width / 2;

    addSprite(&cell, "gonggao_fenggexian.png", {middle, 200}, 1, anchor::kTop);
    addLabel(&cell, text(TITLE), bold(32, {117, 224, 60}), {middle, 192}, 2, anchor::kTop)
        ->setMaxWidth(kNoticeCell.width);
    addLabel(&cell, text(SECOND_LINE), bold(25, {245, 239, 101}), {middle, 150}, 3, anchor::kTop)
        ->setMaxWidth(kNoticeCell.width);
    addLabel(&cell, text(BODY), bold(22), {0, 120}, 4, anchor::kTopLeft)->setBox({kNoticeCell.width, 100});
}

}  // namespace

LobbyPopup::LobbyPopup(float dimming, const Ref<Node>& box, Vec2 position)
    : box_(addAt(this, box, position, TAG_BOX)) {
    addDimmer(this, dimming);
}

void LobbyPopup::growFrom(float scale) {
    box_->setScale(scale);
    BaseUtil::RunAction_Scale(box_, 0.2f, 1);
}

void LobbyPopup::addCloseButton(const std::string& picture, Vec2 position) {
    addButton(this, picture, position, TAG_CLOSE, press::down(), [this] { close(); });
}

void LobbyPopup::close() {
    removeFromParent();
    if (onClosed) onClosed();
}

bool LobbyPopup::ccTouchBegan(const Touch& touch) {
    // The light effect belongs to the lobby, so it is left out when the pop-up has no LobbyLayer
    // above it.
    if (auto* const host = ancestor<LobbyLayer>()) host->initBtnAnimationLight(touch.location, this);
    return Panel::ccTouchBegan(touch);
}

void LobbyPopup::onTouchEndedElsewhere(const Touch& touch) {
    if (!BaseUtil::PointInSpriteFrame(box_, touch.location)) close();
}

NoticePopup::NoticePopup(Array notices)
    : LobbyPopup(0.2f, Sprite::create("gonggao_mianban.png"), {480, 285}), noticeInfos_(std::move(notices)) {
    // Half the box's size added to its middle gives the top right corner, and the button sits 45
    // inside it. The sum is in the pop-up's coordinates because the button is a child of the
    // pop-up, not of the box.
    addCloseButton("gonggao_anniu1.png", box_->position() + box_->centre() - Vec2(45, 45));

    // The table asks for its count and cells through these callbacks, so the notices are kept as a
    // member for as long as the table may ask.
    const TableView::Source source = {
        .cellSize = kNoticeCell,
        .count = [this] { return static_cast<int>(noticeInfos_.size()); },
        .fill = [this](TableViewCell& cell, int index) { fillNotice(cell, noticeInfos_[index].asArray()); }};
    addAt(box_, TableView::create(kNoticeList, source), box_->centre() - kNoticeList.centre() - Vec2(0, 30));
}

MoreMenu::MoreMenu(const std::vector<Item>& items)
    : LobbyPopup(0.8f, Sprite::create("user-menu_bg.png"), {BaseUtil::screenW(), 0}) {
    constexpr float kColumnX = 40;
    box_->setAnchor(anchor::kBottomRight);
    addSprite(box_, "more_click.png", {kColumnX, 600});
    for (const Item& item : items) {
        addButton(box_, item.picture, {kColumnX, item.y}, kNoTag, press::picture(item.pressed),
                  [this, action = item.action] {
                      close();
                      action();
                  });
    }
}

ExitDialog::ExitDialog() {
    addDimmer(this, 0.4f);
    Sprite* const board = addSprite(this, "other/tishimianban.png", centre());
    const float middle = board->width() / 2;
    addSprite(board, "other/tishimianban_tuichuyouxi.png", board->centre() + Vec2(124, 20));
    addButton(board, "other/tishimianban_anniu_6.png", {middle, 120}, 1, press::down(),
              [] { director().end(); });
    addButton(board, "other/tishimianban_anniu_7.png", {middle + 260, 120}, 2, press::down(), closing());
}

}  // namespace jinhua
