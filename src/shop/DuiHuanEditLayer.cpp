#include "shop/DuiHuanEditLayer.h"

#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_BOARD = 1,
    TAG_CONFIRM = 2,
    TAG_CLOSE = 3,
    TAG_NAME = 4,
    TAG_PHONE = 5,
    TAG_QQ = 6,
    TAG_BUBBLE = 8
};

EditBox* addField(Node* board, Tag tag, float y, const char* placeholder, size_t maxLength) {
    addSprite(board, "kankuang_duihuanwenzi1.png", {620, y});
    const EditBox::Style style{.font = bold(24),
                               .placeholder = placeholder,
                               .placeholderColor = kWhite,
                               .maxLength = maxLength,
                               .digitsOnly = tag != TAG_NAME};
    EditBox* const box = addAt(board, EditBox::create("TouMingPic_8x8.png", {400, 50}, style), {370, y}, tag);
    box->setAnchor(anchor::kLeft);
    return box;
}

}  // namespace

DuiHuanEditLayer::DuiHuanEditLayer(Send send) : send_(std::move(send)) {
    addDimmer(this, 0.5f);
    Sprite* const board = addSprite(this, "other/tishimianban.png", centre(), TAG_BOARD);
    addSprite(board, "kankuang_duihuanwenzi0.png", {620, 300});
    addButton(board, "other/guanbi_duihuan.png", {board->width() - 40, board->height() - 90}, TAG_CLOSE,
              press::scale(), closing());
    addButton(board, "other/queding_duihuan.png", {620, 120}, TAG_CONFIRM, press::scale(),
              [this] { confirm(); });

    nameBox_ = addField(board, TAG_NAME, 310, "请输入姓名:", 15);
    phoneBox_ = addField(board, TAG_PHONE, 370, "请输入联系电话:", 11);
    qqBox_ = addField(board, TAG_QQ, 250, "请输入联系QQ:", 10);
    nameBox_->onReturn = [this] {
        if (nameBox_->text().size() == Contact::kNameFieldBytes) complain("名字太长了，请修改");
    };
}

void DuiHuanEditLayer::confirm() {
    const Contact contact{nameBox_->text(), phoneBox_->text(), qqBox_->text()};
    if (const auto problem = contact.problem()) return complain(*problem);
    send_(contact);
    removeFromParent();
}

void DuiHuanEditLayer::complain(const std::string& text) {
    hosts::runningLobby() ? hosts::lobbyToast(text) : reminderWordShowForOneSecond(text);
}

void DuiHuanEditLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, {TAG_BUBBLE, centre(), 22, 2}, text);
}

}  // namespace jinhua
