/*
 * Sells three fixed packs from a panel that slides in from the right. The constructor picks each
 * button's picture by the diamonds held at that moment, and a press goes to `buy`, which either
 * has the host send the purchase or starts a payment and closes the panel. Touches that begin
 * before the slide has ended are swallowed whole. The static helpers build the request and read
 * the replies, so that the hosts share one wording.
 */
#include "screens/common/QuickBuyPanel.h"

#include "platform/ChargeManager.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

struct QuickBuyPanel::Pack {
    int tag;
    Vec2 position;
    const char* picture;
    const char* pictureWhenShort;
    int diamonds;
    int goods;
    int paymentType;
    // Whether a toast about the shortage goes with the payment.
    bool saysWhenShort;
};

namespace {

constexpr int TAG_BOARD = 1;
constexpr int kPayInDiamonds = 1;
constexpr int kFirstChargeOfferBelow = 6;  // diamonds
constexpr const char* kShortOfDiamonds = "钻石不足,请充值";

}  // namespace

QuickBuyPanel::QuickBuyPanel(Host host) : host_(std::move(host)) {
    // Static because the button callbacks keep references to these packs long after the
    // constructor has returned.
    static constexpr Pack kPacks[] = {
        {10, {294, 286}, "kuaishugoumai_0.png", "kuaishugoumai_0_1.png", 2, 8, 3, true},
        {11, {476, 286}, "kuaishugoumai_2.png", "kuaishugoumai_2_1.png", 6, 7, 1, false},
        {12, {656, 286}, "kuaishugoumai_4.png", "kuaishugoumai_4_1.png", 18, 2, 2, false},
    };
    const int diamonds = controlCenter().getYuanBao();
    // With 4 diamonds and the flag unset the offer shows: the pack for 2 is affordable and stays
    // plain, while those for 6 and 18 get the extra badge.
    const bool firstChargeOffer =
        diamonds < kFirstChargeOfferBelow && !(controlCenter().accountFlags & kAccountFlagFirstCharge);

    addDimmer(this, 0.4f);
    board_ = addSprite(this, "kuaishugoumai_1.png", centre(), TAG_BOARD);
    if (firstChargeOffer) {
        addSprite(board_, "kuaishugoumai_1_1.jpg", {board_->width() / 2, board_->height() - 20}, kNoTag,
                  anchor::kTop);
    }
    for (const Pack& pack : kPacks) {
        const bool enough = diamonds >= pack.diamonds;
        Sprite* const button = addButton(this, enough ? pack.picture : pack.pictureWhenShort, pack.position,
                                         pack.tag, press::opacity(180), [this, &pack] { buy(pack); });
        if (firstChargeOffer && !enough) {
            addSprite(button, "kuaisugoumai_sc.png", {button->width() / 2, button->height() / 3 - 6});
        }
    }
    // Starts one full width to the right and slides to the origin; only the end of that move lets
    // touches through to the packs.
    setX(width());
    BaseUtil::RunAction_MoveTo(this, 0.5f, {}, [this] { atRest_ = true; });
}

bool QuickBuyPanel::ccTouchBegan(const Touch& touch) {
    // Taken, so that nothing beneath answers either.
    touchWhileSliding_ = !atRest_;
    return touchWhileSliding_ || Panel::ccTouchBegan(touch);
}

void QuickBuyPanel::ccTouchEnded(const Touch& touch) {
    // Judged by how the touch began: one that started during the slide is dropped even if the
    // panel has come to rest since. The exchange also clears the mark.
    if (!std::exchange(touchWhileSliding_, false)) Panel::ccTouchEnded(touch);
}

void QuickBuyPanel::buy(const Pack& pack) {
    // The balance is read again, as it may have changed since the buttons were drawn. Exactly the
    // price is enough.
    if (controlCenter().getYuanBao() >= pack.diamonds) return host_.reqBuyGoods(pack.goods);
    chargeManager().WeiPaiIapBuyManger(pack.paymentType);
    if (pack.saysWhenShort) host_.toast(kShortOfDiamonds);
    removeFromParent();
}

void QuickBuyPanel::onTouchEndedElsewhere(const Touch& touch) {
    if (!BaseUtil::PointInSpriteFrame(board_, touch.location)) removeFromParent();
}

void QuickBuyPanel::reqBuyGoods(int goods) {
    controlCenter().send({MSG_BUY_GOODS, {{"iCharNumber", goods}, {"cJBorYB", kPayInDiamonds}}}, true);
}

std::string QuickBuyPanel::purchaseText(const Value& reply) {
    // Every result other than `RESULT_OK` is told as a lack of diamonds.
    return reply["error"].asInt() == RESULT_OK ? "兑换成功,请注意查收" : kShortOfDiamonds;
}

bool QuickBuyPanel::paymentSucceeded(const Value& reply) {
    const bool succeeded = reply["error"].asInt() == RESULT_OK;
    log::debug(succeeded ? "Test-respJiFei----充值成功----" : "Test-respJiFei----充值失败----");
    return succeeded;
}

}  // namespace jinhua
