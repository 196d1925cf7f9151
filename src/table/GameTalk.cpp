/*
 * Lets the player talk at the card table with typed text, set phrases and faces, over a backdrop
 * that shows the table's chat history. The constructor builds the text box, the dimmer and the
 * tabs, and then links the box to the running table, if there is one. What is typed is stored as a
 * draft in the table, so it outlives the panel until sendText clears it. The horn functions draw a
 * separate board with the received messages and a text box of its own.
 */
#include "table/GameTalk.h"

#include <algorithm>

#include "screens/common/Screen.h"
#include "table/JHLayer.h"
#include "table/TalkRules.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_BACKDROP = 1,
    TAG_TAB_PHRASES = 3,
    TAG_TAB_FACES = 4,
    TAG_TAB_VIP_FACES = 5,
    TAG_SEND = 7,
    TAG_CHAT_BOX = 9,
    TAG_TOAST = 10,

    TAG_HORN_BOX = 1,
    TAG_HORN_BOARD = 2,
    TAG_HORN_LIST = 1,
};

// Same order as kTabs in the constructor; initPage compares its tab number with these.
enum ChatTab { CHAT_TAB_FACES, CHAT_TAB_VIP_FACES, CHAT_TAB_PHRASES };

constexpr ToastStyle kToast{TAG_TOAST, {480, 420}, 22, 2};

Ref<EditBox> makeTextBox(Size size) {
    return EditBox::create("TouMingPic_8x8.png", size,
                           {.font = bold(30), .placeholder = "点击输入...", .maxLength = 60});
}

/// Faces stand in two rows, and count from 1.
Vec2 facePosition(int face, int count, int left, int pitch) {
    // With 20 faces there are 10 to a row, so face 12 is second in the lower row: (12 - 1) % 10 =
    // 1, one pitch right of `left`. The count must be even, or the last face would land on the
    // first one of the lower row.
    const int perRow = count / 2;
    return {left + pitch * ((face - 1) % perRow), face <= perRow ? 280 : 160};
}

// Asked again at each press, so a level gained while the panel is open counts at once.
bool mayUseVipFaces() {
    return controlCenter().vipLevel >= rules::kVipLevelForFaces;
}

}  // namespace

GameTalk::GameTalk() : chatBox_(addAt(this, makeTextBox({600, 50}), {340, 410}, TAG_CHAT_BOX)) {
    static constexpr Tab kTabs[] = {
        {TAG_TAB_FACES, "biaoqing_anniu.png", {0, 0}},
        {TAG_TAB_VIP_FACES, "VIPbiaoqing_anniu.png", {172, 0}},
        {TAG_TAB_PHRASES, "kuaijieyu_anniu.png", {356, 0}},
    };
    Node* const backdrop = addDimmer(this, 0.4f, TAG_BACKDROP);
    initTabs("liaotian_mianban.png", {}, anchor::kBottomLeft, kTabs);
    // The badge sits on the VIP tab, so initTabs must have created that tab already.
    addSprite(child(TAG_TAB_VIP_FACES), mayUseVipFaces() ? "bq_VIP_you.png" : "bq_VIP_wu.png", {42, 6},
              kNoTag, anchor::kBottomLeft);
    addButton(this, "liaotian_anniu_fasong.png", {840, 410}, TAG_SEND, press::down(), [this] { sendText(); });

    if (JHLayer* const table = JHLayer::running()) {
        initHistory(*table, backdrop);
        // The draft is restored before onChanged is attached, so that restoring it can't count as
        // typing. The callback holds a plain pointer, so the table must outlive the text box.
        chatBox_->setText(table->talkDraft);
        chatBox_->onChanged = [table](const std::string& text) { table->talkDraft = text; };
    }
}

void GameTalk::initHistory(const JHLayer& table, Node* backdrop) {
    constexpr float kLineHeight = 40;
    constexpr Color kVipGold{237, 193, 16};
    const auto& lines = table.tableChatList;
    const int count = static_cast<int>(lines.size());
    // Without lines there is no last line to measure from, and no plate is needed.
    if (count == 0) return;

    // The lines lie over the table's own lettering, which must not show through.
    const float bottom = static_cast<float>(rules::historyLineY(count - 1, count)) - kLineHeight * 0.7f;
    // The last line lies lowest, so the plate starts 0.7 of a line (28) below it and reaches the
    // top edge. A last line at y = 300 gives a bottom of 272.
    addAt(backdrop, make<BaseFillRect>(width(), height() - bottom, 2, 8, 18, 0.92f), {0, bottom});

    // Goes from the last line back to the first, which climbs the screen, so the first line beyond
    // the top edge ends the loop.
    for (int index = count - 1; index >= 0; --index) {
        Vec2 pen{20, rules::historyLineY(index, count)};
        if (pen.y >= height()) break;
        // Each part starts where the previous one ended and may use only the rest of the row. On a
        // width of 960, a part starting at x = 220 gets 960 - 20 - 220 = 720.
        const auto write = [&](const std::string& text, Color color) {
            Label* const label = addLabel(backdrop, text, bold(24, color), pen, kNoTag, anchor::kLeft);
            label->setMaxWidth(width() - 20 - pen.x);
            pen.x += label->width();
        };
        const TableChatLine& line = lines[static_cast<size_t>(index)];
        write(format("[%s]:", line.name), kWhite);
        if (line.vipLevel > 0) write(format("[Vip%d]:", line.vipLevel), kVipGold);
        // A row holds one line, so the sender's line breaks read as spaces here.
        std::string text = line.text;
        std::ranges::replace(text, '\n', ' ');
        write(text, kWhite);
    }
}

void GameTalk::initPage(Node* page, int chatTab) {
    if (chatTab == CHAT_TAB_FACES) initFaces(page);
    if (chatTab == CHAT_TAB_VIP_FACES) initVipFaces(page);
    if (chatTab == CHAT_TAB_PHRASES) initPhrases(page);
}

void GameTalk::initFaces(Node* page) {
    for (int face = 1; face <= rules::kFaceCount; ++face) {
        // Faces and the props of GameAnimation are both sent as KUAIJIE_BIAOQING, so their number
        // ranges must not overlap. A face is aimed at no seat.
        addButton(page, format("game_face%d.png", face), facePosition(face, rules::kFaceCount, 80, 109), face,
                  press::scale(1.2f),
                  [this, face] { sendUnlessCoolingDown(KUAIJIE_BIAOQING, face, kNoSeat); });
    }
}

void GameTalk::initVipFaces(Node* page) {
    for (int face = 1; face <= rules::kVipFaceCount; ++face) {
        addButton(page, rules::vipFacePicture(face, 1), facePosition(face, rules::kVipFaceCount, 70, 90),
                  face, press::scale(1.2f), [this, face] { sendVipFace(face); });
    }
}

void GameTalk::initPhrases(Node* page) {
    constexpr int kPerColumn = 4;
    for (int row = 0; row < rules::kPhrasesPerSex; ++row) {
        // The phrase number depends on the player's sex as well as the row, and it is this number
        // that is sent. An unknown number leaves an empty plate.
        const int number = rules::phraseNumber(row, controlCenter().sex);
        const rules::Phrase phrase = rules::phrase(number).value_or(rules::Phrase());
        // Four to a column: row 5 goes to the right column at y = 286 - 70 * 1 = 216.
        Sprite* const plate = addButton(
            page, "liaotian_xiaomianban.png", {row < kPerColumn ? 10 : 480, 286 - 70 * (row % kPerColumn)},
            row + 1, press::opacity(150),
            [this, number] { sendUnlessCoolingDown(KUAIJIE_YU, number, kNoSeat); });
        plate->setAnchor(anchor::kBottomLeft);
        addLabel(plate, phrase.text, bold(26, phrase.color), {6, plate->height() / 2}, kNoTag, anchor::kLeft)
            ->setMaxWidth(plate->width() - 12);
    }
}

// Below the required level nothing is sent, and the table shows the reason.
void GameTalk::sendVipFace(int face) {
    if (mayUseVipFaces()) {
        closeAnd([face](JHLayer& table) { table.reqSelfKuaiJie(KUAIJIE_VIP_BIAOQING, face, kNoSeat); });
    } else if (JHLayer* const table = ancestor<JHLayer>()) {
        table->reminderWordShowForOneSecond("VIP2以上用户可用");
    }
}

void GameTalk::sendText() {
    // A copy, because closing the panel can take the text box with it. The lambda refers to this
    // local, so closeAnd has to run it before returning.
    const std::string text = chatBox_->text();
    if (text.empty()) return reminderWordShowForOneSecond("不能发送空消息");
    closeAnd([&text](JHLayer& table) {
        table.reqSelfTableChat(text);
        // Only a sent message clears the draft; closing the panel in another way keeps it.
        table.talkDraft.clear();
    });
}

void GameTalk::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text, closing());
}

void GameTalk::initLaBaBg() {
    initTableViewShow(addSprite(this, "laba_gegduoxiaoxi.png", {480, 328}, TAG_HORN_BOARD));
}

void GameTalk::initEditBox() {
    addAt(this, makeTextBox({400, 50}), {300, 472}, TAG_HORN_BOX);
}

void GameTalk::initTableViewShow(Node* board) {
    // Static because `fill` captures nothing and is still called after this function has returned.
    static constexpr Size kCell{440, 60};
    // Both callbacks read the model when called, so the list works from the current messages and
    // not from a copy.
    const auto count = [] { return static_cast<int>(controlCenter().receiveBoardInfos.size()); };
    const auto fill = [](TableViewCell& cell, int index) {
        const std::string& text = controlCenter().receiveBoardInfos[static_cast<size_t>(index)].text;
        addLabel(&cell, text, regular(24), kCell.centre())->setBox(kCell);
    };
    addAt(board,
          TableView::create({535, 286}, {.cellSize = kCell, .count = count, .fill = fill, .touched = {}}),
          {12, 7}, TAG_HORN_LIST);
}

}  // namespace jinhua
