/*
 * Supplies what the profile panels share. A derived class calls addLayout with its own layout
 * file, and the show methods then write identity, balances and gifts into widgets that they find
 * by tag inside that layout. The layout's named buttons lead to virtual actions, which the derived
 * class implements. The gift strip holds no numbers itself but reads giftCounts_ each time it
 * fills a cell.
 */
#include "social/ProfilePanel.h"

#include "model/SocialRules.h"
#include "screens/common/Screen.h"
#include "social/GiftShop.h"
#include "social/ProfileRules.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_BUTTON_ITEM = 1;  // in a button's menu
// Looked up only among the layout's children, so a derived panel may use the same number for a
// direct child of its own.
constexpr int TAG_GIFT_STRIP = 36;  // in the layout
constexpr Color kMarriedColor{91, 246, 212};

void fillGiftCell(TableViewCell& cell, int gift, int count) {
    Sprite* const frame = addSprite(&cell, "liwu_kuang.jpg", {52, 50});
    addSprite(frame, rules::giftPicture(gift), frame->centre())->setScale(0.4f);
    // A count of many digits would run into the next gift's frame.
    addLabel(frame, std::to_string(count), regular(24), {}, kNoTag, anchor::kBottomLeft)
        ->setMaxWidth(frame->width());
}

}  // namespace

ProfilePanel::ProfilePanel(int touchPriority) : SwipePanel(touchPriority) {
    addDimmer(this, 0.6f);
}

void ProfilePanel::addLayout(const std::string& file) {
    // Turns an action name from the layout file into a handler; an unknown name gets none. The
    // virtual method is called when the button is used, not while the layout loads.
    const auto actions = [this](const std::string& name) -> MenuItem::Callback {
        if (name == "like") return [this] { TouchEventZan(); };
        if (name == "gift") return [this] { giveGift(); };
        if (name == "details") return [this] { moreInfo(); };
        if (name == "close") return [this] { ClosePanel(); };
        return nullptr;
    };
    Node* const layout = add(CCUtil::getLayerFromCCB(file, actions), TAG_LAYOUT);

    TableView::Source gifts{
        .cellSize = {104, 100},
        .count = [] { return kGiftCount; },
        .fill = [this](TableViewCell& cell, int gift) { fillGiftCell(cell, gift, giftCounts_[gift]); },
    };
    addAt(layout, TableView::create({520, 100}, std::move(gifts), TableView::Order::LeftToRight), {336, 32},
          TAG_GIFT_STRIP);
}

// The result can be null, as the layout may lack the button, so callers have to check it.
MenuItem* ProfilePanel::button(Widget tag) const {
    return childAs<MenuItem>(TAG_LAYOUT, TAG_WIDGETS, tag, TAG_BUTTON_ITEM);
}

void ProfilePanel::showIdentity(const Identity& who) {
    if (auto* const name = widget<Label>(TAG_NAME)) {
        name->setText(who.spouseName ? rules::marriedName(who.name, who.sex, *who.spouseName) : who.name);
        if (who.spouseName) name->setColor(kMarriedColor);
    }
    // A sex that is neither of the two leaves the layout's picture as it is.
    if (who.sex == SEX_FEMALE) setPicture(widget<Sprite>(TAG_SEX), "ziliao_nv.png");
    if (who.sex == SEX_MALE) setPicture(widget<Sprite>(TAG_SEX), "ziliao_nan.png");
    setText(widget<Label>(TAG_LEVEL), "等级:" + controlCenter().getLevelName(who.level));
    setText(widget<Label>(TAG_ID), format("ID:%lld", who.id));
}

void ProfilePanel::showBalances(int64_t coins, int diamonds) {
    setText(widget<Label>(TAG_COINS), std::to_string(coins));
    setText(widget<Label>(TAG_DIAMONDS), std::to_string(diamonds));
}

void ProfilePanel::showGifts(const GiftCounts& counts, const std::string& value) {
    // Stored before the reload, since the strip's fill callback reads the counts from here.
    giftCounts_ = counts;
    if (auto* const strip = childAs<TableView>(TAG_LAYOUT, TAG_GIFT_STRIP)) strip->reloadData();
    setText(widget<Label>(TAG_GIFT_VALUE), "礼物总价值:" + value);
}

GiftShop* ProfilePanel::openGiftShop(int64_t receiverId, int tag) {
    return addAt(this, GiftShop::create(receiverId), centre(), tag);
}

}  // namespace jinhua
