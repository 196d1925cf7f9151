/*
 * Builds a board with name, phone and QQ fields and passes the details on once they pass Contact's
 * checks. The send button leads to confirm(), which either complains or calls send().
 */
#include "shop/ContactForm.h"

#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_BOARD = 1;
enum BoardTag { TAG_SEND = 2, TAG_CLOSE = 3, TAG_NAME = 4, TAG_PHONE = 5, TAG_QQ = 6 };

constexpr float kFieldPitch = 60;

// The tag also decides the input: every field but the name takes digits only.
EditBox* addField(Node* board, BoardTag tag, float y, const char* placeholder, size_t maxLength) {
    // Above whatever backdrop a form puts on the board.
    board->add(Sprite::create("kankuang_duihuanwenzi1.png"), 1, kNoTag)->setPosition({620, y});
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

// The phone field lies above the name and the QQ field below: a nameY of 300 gives 360, 300 and
// 240.
ContactForm::ContactForm(float nameY) {
    addDimmer(this, 0.5f);
    board_ = addSprite(this, "other/tishimianban.png", centre(), TAG_BOARD);
    addButton(board_, "other/guanbi_duihuan.png", {board_->width() - 40, board_->height() - 90}, TAG_CLOSE,
              press::scale(), closing());
    sendButton_ = addButton(board_, "other/queding_duihuan.png", {620, 120}, TAG_SEND, press::scale(),
                            [this] { confirm(); });

    nameBox_ = addField(board_, TAG_NAME, nameY, "请输入姓名:", 15);
    phoneBox_ = addField(board_, TAG_PHONE, nameY + kFieldPitch, "请输入联系电话:", 11);
    qqBox_ = addField(board_, TAG_QQ, nameY - kFieldPitch, "请输入联系QQ:", 10);
}

void ContactForm::confirm() {
    const Contact contact{nameBox_->text(), phoneBox_->text(), qqBox_->text()};
    // Only the first problem is reported. The name is measured in bytes: eight Chinese characters
    // take 24 in UTF-8 and pass, nine take 27 and are refused.
    if (const auto problem = contact.problem()) return complain(*problem);
    send(contact);
}

}  // namespace jinhua
