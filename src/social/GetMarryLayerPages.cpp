/*
 * Draws the pages of the marriage panel on one shared board. initRes empties the board and calls
 * the method for the page, which adds everything again, heading included. Some buttons call
 * initRes in turn: the single page leads to the form, and the congratulation to the certificate.
 * The helpers work out positions from the sizes of the board and the pictures, so a sprite is
 * often added first and placed afterwards. The form's boxes and the partner plate are found again
 * by their tags.
 */
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "social/GetMarryLayer.h"
#include "toolkit/CCUtil.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr Color kNameColor = {255, 0, 0};
constexpr float kPhotoScale = 1.5f;
constexpr float kPhotoInset = 140;

/// A picture on the board's middle line.
Sprite* addCentred(Node* board, const std::string& picture, float y, int tag = kNoTag) {
    return addSprite(board, picture, {board->width() / 2, y}, tag);
}

void addHeading(Node* board, const std::string& picture = "womenjiehunba.png") {
    addCentred(board, picture, board->height() - 44);
}

/// What the first two pages share. Gives the tray along the bottom.
Sprite* addCourtship(Node* board, int plateTag) {
    const Vec2 middle = board->centre();
    addHeading(board);
    Sprite* const plate = addCentred(board, "jiehunduixiang.png", middle.y + 40, plateTag);
    addSprite(plate, "danshen.png", plate->centre() + Vec2{80, 0});
    addSprite(board, "jiehun_biaoyu.png", middle + Vec2{20, -70});
    Sprite* const tray = addCentred(board, "srid_dibu.png", 0);
    // The height is known only once the sprite exists. A tray 100 high gets its middle at y = 60,
    // which leaves 10 points below it.
    tray->setY(tray->height() / 2 + 10);
    return tray;
}

// The button must already have its parent, whose width is read here. On a board 900 wide, a button
// of 200 by 80 goes to (780, 50), 20 points from the right edge and 10 from the bottom.
void placeInTray(Node* button) {
    button->setPosition({button->parent()->width() - button->width() / 2 - 20, button->height() / 2 + 10});
}

Sprite* addPhoto(Node* parent, int64_t playerId, int sex, Vec2 position) {
    Sprite* const photo = addAt(parent, makeAvatar(playerId, sex), position);
    photo->setScale(kPhotoScale);
    // The frame is a child of the photo, so it takes on the photo's scale and is placed in the
    // photo's unscaled coordinates.
    photo->add(Sprite::create("jh_xiangkuang.png"))->setPosition(photo->centre());
    return photo;
}

struct Couple {
    Sprite* own;
    Sprite* partner;
};

Couple addCouple(Node* board, int64_t partnerId) {
    const ControlCenter& self = controlCenter();
    const float y = board->height() / 2 + 40;
    // Only the partner's id is at hand, so the sex is taken to be the opposite of the player's
    // own.
    const int otherSex = self.sex == SEX_FEMALE ? SEX_MALE : SEX_FEMALE;
    // The photos mirror each other: on a board 800 wide they stand at x = 140 and x = 660.
    return {addPhoto(board, self.qjwyid, self.sex, {kPhotoInset, y}),
            addPhoto(board, partnerId, otherSex, {board->width() - kPhotoInset, y})};
}

Couple addWedding(Node* board) {
    // Uses the spouse's id from the player's own data, not partnerId_, which is still kNoUser in a
    // panel that has looked nobody up.
    const Couple couple = addCouple(board, controlCenter().lblcharqjwyid);
    addCentred(board, "jiehunle.png", board->height() / 2 + 44);
    addCentred(board, "jh_qiuhun.png", board->height() / 2);
    return couple;
}

void addStatus(Node* board, const std::string& text) {
    Sprite* const plate = addCentred(board, "zhuangtai.png", 120);
    addLabel(plate, text, bold(24), plate->centre())->setMaxWidth(plate->width() - 40);
}

void addName(Node* photo, const std::string& name) {
    // The label scales with the photo, so -20 puts the name 30 points below the photo on the
    // board.
    addLabel(photo, name, bold(20, kNameColor), {photo->width() / 2, -20})->setMaxWidth(160);
}

}  // namespace

void GetMarryLayer::initRes(MarryPage page) {
    // This drops the edit boxes with their text, so whatever was typed has to be read before the
    // page changes.
    board_->removeAllChildren();
    // respOnLineRoleInfoInMarryLayer compares page_ to tell whether a late reply still has a form
    // to fill.
    page_ = page;
    switch (page) {
        case MARRY_PAGE_DANSHEN: return initSingle();
        case MARRY_PAGE_QIUHUN: return initProposalForm();
        case MARRY_PAGE_DENGDAI:
            return initAnswerPage("jh_qiuhun.png", "您已向" + partnerName_ + "求婚，请静候佳音",
                                  "annniu_dengdai.png", closing());
        case MARRY_PAGE_JUJUE:
            // The button's action is a static method and needs no panel. The panel closes when the
            // reply comes, not on the press.
            return initAnswerPage("jh_jujue.png",
                                  "您的一片赤诚未打动" + partnerName_ + "，求婚失败，彩礼退回",
                                  "anniu_th.png", reqLinHuiQiuHunYaJin);
        case MARRY_PAGE_GONGXI: return initCongratulation();
        case MARRY_PAGE_ZHENGSHU: return initCertificate();
    }
}

void GetMarryLayer::initSingle() {
    Sprite* const tray = addCourtship(board_, TAG_PARTNER_PLATE);
    addSprite(tray, "jiehuntiaojian.png", {tray->width() / 2 - 80, 6}, kNoTag, anchor::kBottom);
    // The button is created at the origin, because placeInTray needs its size to find the place.
    placeInTray(addButton(board_, "mashangjiehun.png", {}, TAG_PAGE_BUTTON, press::down(),
                          [this] { initRes(MARRY_PAGE_QIUHUN); }));
}

void GetMarryLayer::initProposalForm() {
    addCourtship(board_, TAG_PARTNER_PLATE);
    placeInTray(
        addButton(board_, "quedingjiehun.png", {}, TAG_PAGE_BUTTON, press::down(), [this] { propose(); }));

    // Gives back the box, so that the caller can attach a handler to it.
    const auto addField = [this](BoardTag tag, float y, const char* placeholder, size_t maxLength) {
        const Vec2 position = {board_->width() / 2 - 60, y};
        const EditBox::Style style = {
            .font = bold(24), .placeholder = placeholder, .placeholderColor = kWhite, .maxLength = maxLength};
        addSprite(board_, "shuruID.png", position);
        return addAt(board_, EditBox::create("TouMingPic_8x8.png", {500, 50}, style), position, tag);
    };
    // Finishing the id starts the lookup, while the horn text has no handler and is read only
    // after a proposal has succeeded.
    addField(TAG_ID_BOX, 90, "请输入对方ID号:", 20)->onReturn = [this] { lookUpPartner(); };
    addField(TAG_HORN_BOX, 40, "人生大事花点钱喊个喇叭吧:", 30);
}

void GetMarryLayer::showPartnerCard(const RoleInfo& partner) {
    Node* const plate = board_->child(TAG_PARTNER_PLATE);
    // Removes the single picture or the card of an earlier lookup, so cards do not pile up.
    plate->removeAllChildren();
    const float left = plate->width() / 2 - 80;
    // Leaves 20 points free on the right: a plate 600 wide gives left = 220 and room = 360. The
    // name starts 30 further in, behind the sex icon, and gets 330.
    const float room = plate->width() - left - 20;
    const float nameY = plate->height() * 3 / 4;

    addPhoto(plate, partner.getQjwyid(), partner.getSex(), {kPhotoInset, plate->height() / 2});
    addSprite(plate, partner.getSex() == SEX_FEMALE ? "ziliao_nv.png" : "ziliao_nan.png", {left, nameY});
    addLabel(plate, partner.getName(), bold(36, kNameColor), {left + 30, nameY}, kNoTag, anchor::kLeft)
        ->setMaxWidth(room - 30);
    addLabel(plate, partner.getGXQM(), bold(30, {41, 36, 33}), {left, plate->height() * 2 / 5}, kNoTag,
             anchor::kLeft)
        ->setBox({room, 76}, HAlign::Left, VAlign::Centre);
}

void GetMarryLayer::initAnswerPage(const char* emblem, const std::string& status, const char* button,
                                   Buttons::Callback action) {
    addHeading(board_);
    // partnerId_ and partnerName_ live in this panel only. If it opens directly on an answer page,
    // they still hold kNoUser and "XXX".
    addCouple(board_, partnerId_);
    addCentred(board_, emblem, board_->height() / 2 + 44);
    addStatus(board_, status);
    addButton(board_, button, {board_->width() / 2, 40}, TAG_PAGE_BUTTON, press::down(), std::move(action));
}

void GetMarryLayer::initCongratulation() {
    addHeading(board_);
    addWedding(board_);
    addStatus(board_, "恭喜您一片赤子之心打动了心爱的她，请幸福的在一起吧");
    addButton(board_, "anniu_jh.png", {board_->width() / 2, 40}, TAG_PAGE_BUTTON,
              press::picture("anniu_jh-down.png"), [this] {
                  // Records that the congratulation has been seen, so rules::marryPage picks the
                  // certificate the next time the panel opens.
                  BaseUtil::setMarryType(BaseUtil::MARRY_HAS_ACCEPTED);
                  initRes(MARRY_PAGE_ZHENGSHU);
              });
}

void GetMarryLayer::initCertificate() {
    addHeading(board_, "jiehunzhengshu.png");
    const Couple couple = addWedding(board_);
    addName(couple.own, controlCenter().name);
    addName(couple.partner, CCUtil::changeName(controlCenter().sblCharName));
    addSprite(board_, "jiehun_hua.png", {board_->width() / 2, -10}, kNoTag, anchor::kBottom);

    // It hangs off the board's left edge, like a bookmark.
    Sprite* const divorce = addButton(board_, "jiechuguanxi.png", {}, TAG_PAGE_BUTTON, press::down(),
                                      [this] { askForDivorce(); });
    // Puts the button's right edge on the board's left edge and lines up their tops. A button of
    // 60 by 200 on a board 500 high gets its middle at (-30, 400).
    divorce->setPosition(Vec2{0, board_->height()} - divorce->centre());
}

}  // namespace jinhua
