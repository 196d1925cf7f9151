#include "social/EditInfo.h"

#include "net/ResultCode.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "social/MoreInfo.h"
#include "social/PageTabs.h"
#include "social/ProfileRules.h"

namespace jinhua {

using namespace engine;

struct EditInfo::Field {
    int tag;
    float rowY;
    const char* caption;
    const char* placeholder;
    size_t maxLength = rules::kProfileTextCharacters;
};

namespace {

enum Tag {
    TAG_BOARD = 1,
    TAG_CLOSE = 2,

    // On the board
    TAG_PAGE = 1,
    TAG_TABS = 3,
    TAG_CONFIRM = 11,
    TAG_CANCEL = 12,

    // On the page
    TAG_NAME_BOX = 4,
    TAG_CONTACT_BOX = 5,
    TAG_SIGNATURE_BOX = 6,
    TAG_PLACE_BOX = 7,
    TAG_MALE = 8,
    TAG_FEMALE = 9,
    TAG_SEX_MARKER = 10,
};

constexpr const char* kRowPicture = "xiugaiziliao_xiaomianban.jpg";
constexpr Color kNoteColor{192, 192, 192};

const char* renameOutcome(int error) {
    switch (error) {
        case RESULT_OK: return "修改成功";
        case RESULT_NICKNAME_TAKEN:
        case RESULT_NOTHING_CHANGED: return "您当前使用的昵称已存在，请重新输入";
        case RESULT_NO_RENAME_CARD: return "您的改名卡不足，无法修改昵称和性别";
        default: return "修改失败";
    }
}

const char* textsOutcome(int error) {
    switch (error) {
        case RESULT_OK: return "成功修改";
        case RESULT_ILLEGAL_CHARACTERS: return "有非法字符存在,修改下吧";
        case RESULT_TEXT_TOO_LONG: return "信息太长了,修改下吧";
        case RESULT_NICKNAME_TAKEN: return "未知错误，修改试试";
        default: return "未知错误，请稍后再试";
    }
}

}  // namespace

EditInfo::EditInfo() : sexChoice_(controlCenter().sex) {
    observe(MSG_USE_GAI_MING_KA, &EditInfo::respUseGaiMingKa);
    observe(MSG_MODIFY_USER_INFO, &EditInfo::respModifyUserInfo);

    addDimmer(this, 0.4f);
    board_ = addSprite(this, "xiugaiziliao_mianban.png", centre(), TAG_BOARD);
    addButton(this, "guanbianniu.png", centre() + board_->centre() - Vec2(30, 30), TAG_CLOSE, press::down(),
              closing());
    const float third = board_->width() / 3;
    addButton(board_, "xiugaiziliao_anniu2.png", {2 * third + 40, 80}, TAG_CONFIRM, press::scale(),
              [this] { editMode_ == EDIT_NAME ? confirmName() : confirmTexts(); });
    addButton(board_, "xiugaiziliao_anniu1.png", {third - 40, 80}, TAG_CANCEL, press::scale(), closing());

    page_ = board_->add(Node::create(), TAG_PAGE);
    std::vector<PageTabs::Tab> tabs = {
        {"xiugaiziliao_xiugainicheng.png", "xiugaiziliao_xiugainicheng_down.png", [this] { initEditName(); }},
        {"xiugaiziliao_gexingqianming.png", "xiugaiziliao_gexingqianming_down.png",
         [this] { initEditMoreInfo(); }},
    };
    tabs_ = addAt(board_, PageTabs::create(std::move(tabs), 172), {126, 410}, TAG_TABS);
    initEditName();
}

// The pages

void EditInfo::openPage(EditMode mode) {
    editMode_ = mode;
    page_->removeAllChildren();
    tabs_->light(mode);
}

void EditInfo::initEditName() {
    openPage(EDIT_NAME);
    const float middle = board_->width() / 2;
    Sprite* const row = addSprite(page_, kRowPicture, {40, 230}, kNoTag, anchor::kLeft);
    addLabel(row, "请选择性别", bold(20), {10, row->height() / 2}, kNoTag, anchor::kLeft);
    addButton(page_, "nan.png", {middle - 100, 230}, TAG_MALE, press::none(),
              [this] { chooseSex(SEX_MALE); });
    addButton(page_, "nv.png", {middle + 100, 230}, TAG_FEMALE, press::none(),
              [this] { chooseSex(SEX_FEMALE); });
    chooseSex(sexChoice_);

    addLabel(page_, "每次修改昵称需要消耗一张改名卡", bold(24, kNoteColor), {middle, board_->height() / 3});
    addField({TAG_NAME_BOX, 280, "昵称", "点击输入新的昵称", rules::kNicknameCharacters},
             controlCenter().name);
}

void EditInfo::initEditMoreInfo() {
    openPage(EDIT_TEXTS);
    addField({TAG_CONTACT_BOX, 226, "联系方式", "点击输入联系方式"}, controlCenter().lxfs);
    addField({TAG_SIGNATURE_BOX, 296, "个性签名", "点击输入个性签名"}, controlCenter().gxqm);
    addField({TAG_PLACE_BOX, 156, "所在地", "点击输入所在地"}, controlCenter().szd);
}

void EditInfo::addField(const Field& field, const std::string& text) {
    Sprite* const row = addSprite(page_, kRowPicture, {40, field.rowY}, kNoTag, anchor::kBottomLeft);
    addLabel(row, field.caption, regular(20, kNoteColor), {row->width() - 16, row->height() / 2}, kNoTag,
             anchor::kRight);

    const Ref<EditBox> box = EditBox::create("TouMingPic_8x8.png", {430, row->height()},
                                             {.font = bold(20),
                                              .placeholder = field.placeholder,
                                              .placeholderColor = kWhite,
                                              .maxLength = field.maxLength});
    box->setAnchor(anchor::kBottomLeft);
    box->setText(text);
    addAt(page_, box, {46, field.rowY}, field.tag);
}

std::string EditInfo::textOf(int tag) const {
    return page_->childAs<EditBox>(tag)->text();
}

void EditInfo::chooseSex(int sex) {
    sexChoice_ = sex;
    const auto* const choice = page_->childAs<Sprite>(sex == SEX_FEMALE ? TAG_FEMALE : TAG_MALE);
    page_->removeChild(TAG_SEX_MARKER);
    addSprite(page_, downPicture(choice->picture()), choice->position(), TAG_SEX_MARKER);
}

// Requests and replies

void EditInfo::confirmName() const {
    const std::string name = textOf(TAG_NAME_BOX);
    const char* const refusal = rules::renameRefusal(name, controlCenter().getPackageNum(ITEM_GAI_MING_KA));
    if (refusal) return hosts::lobbyToast(refusal);
    reqUseGaiMingKa(name, sexChoice_);
}

void EditInfo::confirmTexts() const {
    const std::string signature = textOf(TAG_SIGNATURE_BOX);
    const std::string contact = textOf(TAG_CONTACT_BOX);
    const std::string place = textOf(TAG_PLACE_BOX);
    const char* const refusal = rules::profileTextsRefusal(signature, contact, place);
    if (refusal) return hosts::lobbyToast(refusal);
    reqModifyUserInfo(signature, contact, place);
}

void EditInfo::reqUseGaiMingKa(const std::string& name, int sex) {
    controlCenter().send({MSG_USE_GAI_MING_KA, {{"sZhuCharName", name}, {"iSex", sex}}}, false);
}

void EditInfo::reqModifyUserInfo(const std::string& signature, const std::string& contact,
                                 const std::string& place) {
    controlCenter().send({MSG_MODIFY_USER_INFO, {{"gxqm", signature}, {"lxfs", contact}, {"szd", place}}},
                         false);
}

void EditInfo::respUseGaiMingKa(const Value& reply) {
    hosts::lobbyToast(renameOutcome(reply["error"].asInt()));
    hosts::refreshLobbyHeader();
}

void EditInfo::respModifyUserInfo(const Value& reply) {
    const int error = reply["error"].asInt();
    log::debug("respModifyUserInfo %d: %s", error, textsOutcome(error));
    hosts::lobbyToast(textsOutcome(error));
    if (error != RESULT_OK) return;
    if (auto* const details = ancestor<MoreInfo>()) details->upDataMoreInfo();
    removeFromParent();
}

}  // namespace jinhua
