/*
 * Shows the gifts on two tabs, keeps at most one of them chosen and sends it to receiverId_. One
 * run of gift ids covers both tabs: the romantic gifts come first, and the luxury ones start at
 * kRomanticGiftCount. Opening a tab rebuilds the grid and drops the choice; a slot's button stores
 * its id through select, and give reads it from selectedGift_. The reply then either opens the
 * shop over money or closes the panel.
 */
#include "social/GiftShop.h"

#include "model/SocialRules.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "shop/GameShop.h"
#include "social/playerInformationPanel.h"
#include "social/selfInformationPanel.h"

namespace jinhua {

using namespace engine;

namespace {

// TAG_BOARD and TAG_COINS can both be 1, because the first is looked up on the panel and the
// second on the board.
enum Tag {
    TAG_BOARD = 1,
    TAG_CLOSE = 2,

    // On the board. The open tab's own picture is hidden, and the highlight lies in its place.
    TAG_COINS = 1,
    TAG_DIAMONDS = 2,
    TAG_ROMANTIC_TAB = 3,
    TAG_LUXURY_TAB = 4,
    TAG_TAB_HIGHLIGHT = 5,
    TAG_GRID = 6,
    TAG_GIVE = 8,
    TAG_CHOSEN_PICTURE = 10,
    TAG_CHOSEN_PRICE = 11,
};

constexpr int kTouchPriority = -129;
constexpr int kLuxuryGiftCount = kGiftCount - kRomanticGiftCount;
constexpr int kLuxuryPriceUnit = 10'000;
constexpr int kSlotsInRow = 3;
constexpr Rect kGrid{192, 22, 370, 510};

// Takes an id from the common run and turns it into a place on its tab. A luxury gift of 250,000
// coins reads "25万".
std::string priceText(int gift) {
    if (gift < kRomanticGiftCount) return std::to_string(GiftShop::getLangManGiftPirceNum(gift));
    return format("%d万", GiftShop::getSheHuaGiftPirceNum(gift - kRomanticGiftCount));
}

}  // namespace

int GiftShop::getLangManGiftPirceNum(int index) {
    return index >= 0 && index < kRomanticGiftCount ? controlCenter().getGiftPrice(index) : -1;
}

int GiftShop::getSheHuaGiftPirceNum(int index) {
    if (index < 0 || index >= kLuxuryGiftCount) return -1;
    // The division drops the remainder, so 25,999 coins give 2. This number is for display, and
    // give compares the full price.
    return controlCenter().getGiftPrice(kRomanticGiftCount + index) / kLuxuryPriceUnit;
}

GiftShop::GiftShop(int64_t receiverId) : SwipePanel(kTouchPriority), receiverId_(receiverId) {
    observe(MSG_SELF_GIFT, &GiftShop::respGiveGift);
    // A refused gift leads to the shop, and the player comes back with more.
    for (const int purchase : {MSG_BUY_GOODS, MSG_JI_FEI, MSG_JI_FEI_RESULT})
        observe(purchase, [this](const Value&) { updataCoinAndZuanShi(); });

    // The board sits at the panel's origin, so half its size leads straight to the corner for the
    // close button.
    board_ = addSprite(this, "liwushangchang_mianban.png", {}, TAG_BOARD);
    addButton(this, "guanbianniu.png", board_->centre() - Vec2(20, 20), TAG_CLOSE, press::down(), closing());
    addLabel(board_, "", regular(20), {644, 590}, TAG_COINS, anchor::kLeft)->setMaxWidth(140);
    addLabel(board_, "", regular(20), {644, 560}, TAG_DIAMONDS, anchor::kLeft)->setMaxWidth(140);
    addSprite(board_, "liwushangchang_langman_anniu.jpg", {100, 494}, TAG_ROMANTIC_TAB);
    addSprite(board_, "liwushangchang_shehua_anniu.jpg", {100, 414}, TAG_LUXURY_TAB);
    addSprite(board_, "liwushangchang_mianban_xuanzhong.png", {}, TAG_TAB_HIGHLIGHT);
    addButton(board_, "liwushangcheng_anniu_zengsong.png", {700, 120}, TAG_GIVE, press::down(),
              [this] { give(); });

    // The labels start out empty and get their first numbers here. initLangMan has to come after
    // the tabs and the highlight, since openTab uses them without a check.
    updataCoinAndZuanShi();
    initLangMan();
}

void GiftShop::updataCoinAndZuanShi() {
    setText(board_->childAs<Label>(TAG_COINS), std::to_string(controlCenter().getJinBi()));
    setText(board_->childAs<Label>(TAG_DIAMONDS), std::to_string(controlCenter().getYuanBao()));
}

// The two tabs

void GiftShop::initLangMan() {
    openTab(TAG_ROMANTIC_TAB, 0, kRomanticGiftCount);
    // openTab has removed the luxury grid, so the pager that scrolled its slots is dropped with
    // it.
    pager_ = {};
}

void GiftShop::initSheHua() {
    Node* const slots = openTab(TAG_LUXURY_TAB, kRomanticGiftCount, kLuxuryGiftCount);
    // The pager is bound to the slots just built, so it must be made anew each time this tab
    // opens. The swipe area is given in world coordinates, while kGrid is in the board's.
    pager_ = SwipePager(slots, {.area = board_->toWorld().bounds(kGrid), .step = {0, 150}});
}

Node* GiftShop::openTab(int tab, int firstGift, int count) {
    for (const int each : {TAG_ROMANTIC_TAB, TAG_LUXURY_TAB}) board_->child(each)->setVisible(each != tab);
    board_->child(TAG_TAB_HIGHLIGHT)->setPosition(board_->child(tab)->position());
    // The chosen gift may belong to the other tab, so the choice goes together with its picture
    // and price.
    selectedGift_.reset();
    for (const int old : {TAG_GRID, TAG_CHOSEN_PICTURE, TAG_CHOSEN_PRICE}) board_->removeChild(old);

    // The clip node stays in place and cuts off what lies outside kGrid. The inner node holds the
    // slots and is the one that moves.
    Node* const slots =
        addAt(board_, ClipNode::create(kGrid.size()), kGrid.origin(), TAG_GRID)->add(Node::create());
    for (int place = 0; place < count; ++place) addSlot(slots, place, firstGift + place);
    return slots;
}

void GiftShop::addSlot(Node* grid, int place, int gift) {
    // Place 4 is row 1, column 1, so its upper left corner is at (124, 346).
    const int row = place / kSlotsInRow;
    Sprite* const slot =
        addSprite(grid, "liwushangchang_xiaomianban.png", {4 + 120 * (place % kSlotsInRow), 510 - 164 * row},
                  place + 1, anchor::kTopLeft);
    // The callback keeps the gift's id rather than its place, so select need not know which tab is
    // open.
    buttons_.add(slot, press::picture("liwushangchang_xiaomianban_xuanzhong.png"),
                 [this, gift] { select(gift); });

    const Vec2 middle = slot->centre() + Vec2(0, 4);
    addLabel(slot, controlCenter().getGiftName(gift), regular(18), middle + Vec2(0, 54));
    addSprite(slot, rules::giftPicture(gift), middle)->setScale(0.5f);
    addSprite(slot, "coin-small_960.png", middle + Vec2(-30, -65));
    addLabel(slot, priceText(gift), regular(20), middle + Vec2(-15, -65), kNoTag, anchor::kLeft);
}

// Choosing and giving

void GiftShop::select(int gift) {
    selectedGift_ = gift;
    // The old picture and price go first, since the new ones take over their tags.
    board_->removeChild(TAG_CHOSEN_PICTURE);
    board_->removeChild(TAG_CHOSEN_PRICE);
    addSprite(board_, rules::giftPicture(gift), {690, 400}, TAG_CHOSEN_PICTURE);
    addLabel(board_, priceText(gift), regular(28), {680, 120}, TAG_CHOSEN_PRICE, anchor::kBottomLeft);
}

void GiftShop::give() {
    if (!selectedGift_) return;
    // Compares whole coins. A balance equal to the price counts as too little.
    if (controlCenter().getJinBi() > controlCenter().getGiftPrice(*selectedGift_)) {
        return reqGiveGift(receiverId_, *selectedGift_);
    }
    hosts::toast("抱歉钱不够,请充值");
    removeFromParent();
}

void GiftShop::reqGiveGift(int64_t receiverId, int giftId) {
    controlCenter().send({MSG_SELF_GIFT, {{"roleID", std::to_string(receiverId)}, {"giftID", giftId}}}, true);
}

void GiftShop::respGiveGift(const Value& reply) {
    // The panel stays open behind the shop with its choice intact, and the purchase messages
    // observed in the constructor bring the balance up to date.
    if (reply.contains("lackMoney")) return hosts::openLobbyShop(SHOP_OPEN_BAOXIANG);
    // Reached only when the gift was not refused for money, so a gift the player could not pay for
    // brings no friend request.
    if (addFriendAfterGift) playerInformationPanel::reqSelfApplyFriend(receiverId_);
    // The player's own profile need not be open in the lobby, hence the check.
    if (auto* const ownProfile = selfInformationPanel::inLobby()) ownProfile->updataCoinAndZuanShi();
    hosts::refreshLobbyHeader();
    removeFromParent();
}

/// A tab answers as soon as the finger comes down.
bool GiftShop::ccTouchBegan(const Touch& touch) {
    if (BaseUtil::PointInSpriteFrame(board_->child(TAG_LUXURY_TAB), touch.location)) {
        initSheHua();
    } else if (BaseUtil::PointInSpriteFrame(board_->child(TAG_ROMANTIC_TAB), touch.location)) {
        initLangMan();
    }
    // The base class gets the touch in any case, after a change of tab has already replaced the
    // grid and the pager.
    return SwipePanel::ccTouchBegan(touch);
}

}  // namespace jinhua
