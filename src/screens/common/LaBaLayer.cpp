/*
 * Builds the horn panel as either a table of board lines or a text box, and carries a typed line
 * through to the host. Return in the text box leads to `send`, which has `refusalOf` check the
 * line and answers with a toast in both cases. The toast's end calls `close`, which hands control
 * back through `host_.restore`. The table reads its rows straight from the control centre, so the
 * panel keeps no copy of them.
 */
#include "screens/common/LaBaLayer.h"

#include "screens/common/HornStrip.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_CONTENT = 1, TAG_TOAST = 8 };

constexpr ToastStyle kToast = {TAG_TOAST, {480, 420}, 22, 2.0f};

constexpr int kMostRows = 60;
constexpr size_t kMostCharacters = 60;
constexpr int kLeastLevel = 3;
// The edit box's placeholder names the same two limits in words (2万 is 20,000), so change them
// together.
constexpr int64_t kLeastCoins = 20'000;
constexpr float kCoolDownSeconds = 9;

struct Placement {
    Vec2 list;
    Vec2 editBox;
    float placeholderSize;
};

/// By `LaBaHost`.
constexpr Placement kPlacements[] = {
    {{480, 330}, {500, 500}, 20},
    {{480, 344}, {470, 620}, 30},
    {{486, 430}, {500, 590}, 30},
};

// With 75 lines on the board this gives 60, and the table shows indices 0 to 59.
int rowCount() {
    return std::min(kMostRows, static_cast<int>(controlCenter().receiveBoardInfos.size()));
}

// The index is not checked here; it has to stay below `rowCount()`.
void fillRow(TableViewCell& cell, int index) {
    const BoardInfo& line = controlCenter().receiveBoardInfos[index];
    Sprite* const separator = addSprite(&cell, "laba_gegduoxiaoxi_fengexian.png", {}, 1, anchor::kBottomLeft);
    addLabel(separator, line.text, bold(24, hornColor(line.kind)), {6, 0}, kNoTag, anchor::kBottomLeft)
        ->setBox({440, 60}, HAlign::Left, VAlign::Centre);
}

/// Why the line cannot be sent; null when it can.
const char* refusalOf(const std::string& text, bool canSend) {
    // The first failed check decides the text, so the order matters. The limits themselves pass:
    // level 3 with 20,000 coins may send, while 19,999 coins gets the last refusal.
    if (!canSend) return "客官,太频繁了！";
    if (text.empty()) return "不能发送空内容";
    if (controlCenter().level < kLeastLevel) return "您的等级还不能使用喇叭，请三级之后再试";
    if (controlCenter().getJinBi() < kLeastCoins) return "您的金币数量未到使用喇叭，请充值再试";
    return nullptr;
}

}  // namespace

// `host_` is set before the body runs, and both init methods need its `screen` to index
// `kPlacements`.
LaBaLayer::LaBaLayer(LaBaMode mode, Host host) : host_(std::move(host)) {
    if (mode == LABA_MODE_LIST) {
        initLaBaBg();
    } else {
        initEditBox();
    }
}

void LaBaLayer::initLaBaBg() {
    list_ = addSprite(this, "laba_gegduoxiaoxi.png", kPlacements[host_.screen].list, TAG_CONTENT);
    addAt(list_, TableView::create({535, 256}, {.cellSize = {510, 64}, .count = rowCount, .fill = fillRow}),
          {12, 22}, 1);
}

void LaBaLayer::initEditBox() {
    const Placement& placement = kPlacements[host_.screen];
    const EditBox::Style style = {.font = bold(30),
                                  .placeholder = "三等级以上且金币不少于2万",
                                  .placeholderSize = placement.placeholderSize,
                                  .maxLength = kMostCharacters};
    EditBox* const box =
        addAt(this, EditBox::create("TouMingPic_8x8.png", {400, 50}, style), placement.editBox, TAG_CONTENT);
    box->onReturn = [this, box] { send(box->text()); };
    box->openKeyboard();
}

void LaBaLayer::send(const std::string& text) {
    if (const char* const refusal = refusalOf(text, canSend_)) return reminderWordShowForOneSecond(refusal);

    reminderWordShowForOneSecond("发送成功！");
    canSend_ = false;
    // Until this fires, another return in the text box is refused as too frequent.
    scheduleOnce("coolDown", kCoolDownSeconds, [this] { canSend_ = true; });
    host_.send(controlCenter().name + "：" + text);
}

void LaBaLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text, [this] { close(); });
}

void LaBaLayer::close() {
    removeFromParent();
    host_.restore();
}

void LaBaLayer::onTouchEndedElsewhere(const Touch& touch) {
    if (!BaseUtil::PointInSpriteFrame(list_, touch.location)) close();
}

}  // namespace jinhua
