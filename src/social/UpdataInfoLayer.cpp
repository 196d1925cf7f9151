/*
 * Builds a form on a centred board, with a title, two buttons and three text fields. Everything is
 * placed by fractions of the board's size, so the layout follows the size of its picture.
 */
#include "social/UpdataInfoLayer.h"

#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_BOARD = 1, TAG_CANCEL = 3, TAG_CONFIRM = 4 };

}  // namespace

UpdataInfoLayer::UpdataInfoLayer() {
    Sprite* const board = addSprite(this, "lobby/buyin_popup_bg.png", centre(), TAG_BOARD);
    const float width = board->width();
    const float height = board->height();
    addLabel(board, "修改个人信息", regular(28), {width / 2, height * 7 / 8});

    // The horizontal place is given in sixths of the width: 2 and 4 put the buttons at one third
    // and two thirds.
    const auto addCloser = [&](const char* caption, float sixths, int tag) {
        Sprite* const button = addButton(board, "friends/new_faces_bg.png", {width * sixths / 6, height / 8},
                                         tag, press::scale(), closing());
        addLabel(button, caption, regular(28), button->centre());
    };
    addCloser("取消", 2, TAG_CANCEL);
    addCloser("确定", 4, TAG_CONFIRM);

    // The height is given in sixteenths of the board: 12, 9 and 6 space the fields evenly, 3/16
    // apart.
    const auto addField = [&](const char* placeholder, size_t maxLength, float sixteenths) {
        const EditBox::Style style = {.font = regular(25),
                                      .placeholder = placeholder,
                                      .placeholderColor = kWhite,
                                      .maxLength = maxLength};
        addAt(board, EditBox::create("green_edit.png", {400, 60}, style),
              {width / 2 - 50, height * sixteenths / 16});
    };
    addField("请输入昵称:", 100, 12);
    addField("请输入个性签名:", 100, 9);
    addField("请输入电话:", 11, 6);
}

}  // namespace jinhua
