// The own profile panel: the page of the bag.

#include "net/ResultCode.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "social/ProfileRules.h"
#include "social/selfInformationPanel.h"

namespace jinhua {

using namespace engine;

namespace {

enum BagTag { TAG_CLOSE = 1, TAG_BAG_COINS = 2, TAG_BAG_DIAMONDS = 3, TAG_WINDOW = 4 };

constexpr int kSlotsInRow = 4;
constexpr int kRowsInPage = 3;
constexpr int kPageCount = 3;
// The height is three rows at the pitch of 170 used in initWuPin (3 * 170 = 510), so a step of one
// page moves by whole rows.
constexpr Size kPageSize{960, 510};

// An item without a picture leaves its slot empty. A gift pack shows its name where other items
// show their number.
void addItem(Sprite* slot, const PackageInfo& item) {
    const char* const name = rules::itemPicture(item.getID());
    if (!name) return;
    Sprite* const picture = addSprite(slot, name, slot->centre() + Vec2(0, 6), item.getID());
    if (rules::isVipGiftPack(item.getID())) {
        addLabel(picture, item.getName(), bold(20, {255, 215, 0}), {picture->width() / 2, 6});
    } else {
        addLabel(picture, format("X%d", item.getNum()), bold(24, {132, 165, 181}), {picture->width() + 6, -6})
            ->setMaxWidth(58);
    }
}

}  // namespace

// Draws the page from the model alone, without asking the server, so it also serves to refresh the
// bag after a pack was opened.
void selfInformationPanel::myDaoJu() {
    openPage(PAGE_BAG);
    Sprite* const board = addSprite(this, "wodedaoju_mianban.png", centre(), TAG_BAG);
    addButton(board, "guanbianniu.png", {board->width() - 20, board->height() - 20}, TAG_CLOSE,
              press::scale(), closing());
    addLabel(board, std::to_string(controlCenter().getJinBi()), regular(20), {426, 570}, TAG_BAG_COINS,
             anchor::kBottomLeft)
        ->setMaxWidth(190);
    addLabel(board, std::to_string(controlCenter().getYuanBao()), regular(20), {426, 540}, TAG_BAG_DIAMONDS,
             anchor::kBottomLeft);

    // The clip node stays in place as the window, while the plain node inside it carries the slots
    // and is moved by the pager.
    Node* const slots = addAt(board, ClipNode::create(kPageSize), {0, 18}, TAG_WINDOW)->add(Node::create());
    initWuPin(slots);
    // Rows run downwards from the origin of the slots, so the first page needs them raised by one
    // page height. Row 0 has its top at -10 and lands at 500; with the second page's 1020, row 3
    // goes from -520 to 500 as well.
    const Vec2 page{0, kPageSize.height};
    pager_ = SwipePager(slots,
                        {.area = {{}, kPageSize}, .firstPage = page, .step = page, .pageCount = kPageCount});
}

// Creates all 36 slots, filled or not. Place 17, for example, is row 4, column 1, at x = 1 * 185 +
// 30 = 215 and y = -170 * 4 - 10 = -690.
void selfInformationPanel::initWuPin(Node* slots) {
    for (int place = 0; place < kSlotsInRow * kRowsInPage * kPageCount; ++place) {
        const int row = place / kSlotsInRow;
        Sprite* const slot =
            addSprite(slots, "wodedaoju_xiaomianban.png", {place % kSlotsInRow * 185 + 30, -170 * row - 10},
                      place + 1, anchor::kTopLeft);
        const PackageInfo* const item = controlCenter().packageInfos.atPosition(place);
        if (!item) continue;
        addItem(slot, *item);
        // The callback keeps the id rather than the item pointer, so it doesn't depend on the
        // record staying where it is.
        if (const int id = item->getID(); rules::isVipGiftPack(id)) {
            buttons_.add(slot, press::opacity(150), [id] { reqUsePackage(id); });
        }
    }
}

// If the bag is not loaded yet, the current page stays until respPackages opens the bag.
void selfInformationPanel::reqPackages() {
    if (controlCenter().packagesLoaded) return myDaoJu();
    controlCenter().send({MSG_PACKAGES, {}}, true);
}

void selfInformationPanel::respPackages(const Value& reply) {
    if (reply.contains("error")) return hosts::lobbyToast("获取物品信息出错，稍后再试");
    myDaoJu();
}

// Checks the id again because this is public and can be called from outside the bag page.
void selfInformationPanel::reqUsePackage(int id) {
    if (rules::isVipGiftPack(id)) controlCenter().send({MSG_USE_PACKAGE, {{"iWupinNumber", id}}}, true);
}

void selfInformationPanel::respUsePackage(const Value& reply) {
    switch (reply["error"].asInt()) {
        case RESULT_OK: myDaoJu(); return hosts::lobbyToast("操作成功");
        case RESULT_BAG_FULL: return hosts::lobbyToast("背包满了，不能打开");
        default: return hosts::lobbyToast("使用包裹失败");
    }
}

}  // namespace jinhua
