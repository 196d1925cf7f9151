/*
 * Builds the shop's frame of balances, back button and tabs, and opens the page asked for. A tab
 * calls its page's builder directly, except the exchange tab, which first sends a request and gets
 * its page from the reply. The builders share the pager, the page sheet and one set of tags, so
 * each starts by having closePage clear the page before it.
 */
#include "shop/GameShop.h"

#include "screens/common/Hosts.h"
#include "screens/common/QuickBuyPanel.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

GameShop::GameShop(int mode) {
    observe(MSG_JI_FEI, &GameShop::respJiFei);
    observe(MSG_JI_FEI_RESULT, &GameShop::respJiFei);
    observe(MSG_BUY_GOODS, &GameShop::respBuyGoods);
    observe(MSG_VIP_GIFT, &GameShop::respVipGift);
    observe(MSG_DUI_HUAN, &GameShop::respDuiHuan);
    observe(MSG_IS_OPEN_DUI_HUAN, &GameShop::respIsOpenDuiHuan);

    addDimmer(this, 0.8f, TAG_DIMMER);
    addSprite(this, "shangdian.jpg", centre(), TAG_BACKGROUND);
    balances_ = Balances(this, 146, TAG_COINS, TAG_DIAMONDS);
    addButton(this, "denglujiemian_fanhui.png", {44, height() - 50}, TAG_BACK, press::scale(), [this] {
        removeFromParent();
        hosts::refreshLobbyHeader();
    });

    struct Tab {
        Tag tag;
        const char* picture;
        float x;
        void (GameShop::*open)();
    };
    // Static, because each button's callback keeps a reference to its entry and runs after the
    // constructor has returned.
    static constexpr Tab kTabs[] = {
        {TAG_TAB_ZUANSHI, "shangdian_zuanshi.png", 378, &GameShop::initZuanShi},
        {TAG_TAB_BAOXIANG, "shangdian_baoxiang.png", 504, &GameShop::initBaoXiang},
        {TAG_TAB_DUIHUAN, "shangdian_duihuan.png", 630, &GameShop::reqIsOpenDuiHuan},
        {TAG_TAB_DAOJU, "shangdian_daoju.png", 756, &GameShop::initDaoJuLayer},
        {TAG_TAB_VIP, "shangdian_vip.png", 884, &GameShop::initVipLayer},
    };
    for (const Tab& tab : kTabs) {
        addButton(this, tab.picture, {tab.x, 586}, tab.tag, press::down(),
                  [this, &tab] { (this->*tab.open)(); });
    }

    if (mode == SHOP_OPEN_BAOXIANG) initBaoXiang();
    if (mode == SHOP_OPEN_ZUANSHI) initZuanShi();
    if (mode == SHOP_OPEN_VIP) initVipLayer();
}

// Goes through the tags of all pages, since nothing records which one is open. A new page's
// top-level nodes must be listed here, or they stay on screen under the next page. Dialogs and the
// contact form are not listed and outlast a change of page.
void GameShop::closePage() {
    for (const Tag tag : {TAG_DESCRIPTION, TAG_ITEMS, TAG_FIRST_DOT, TAG_SECOND_DOT, TAG_CURRENT_DOT,
                          TAG_EXCHANGE_PAGE, TAG_VIP_PAGE, TAG_PROPS_PAGE}) {
        removeChild(tag);
    }
    // The pager was built around a node of the page just removed, so it must not outlive it.
    pager_ = {};
    pageSheet_.reset();
}

void GameShop::updataCoinAndZuanShi() {
    balances_.refresh();
}

void GameShop::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, {TAG_BUBBLE, centre(), 22, 2}, text);
}

void GameShop::respJiFei(const Value& reply) {
    // Serves both payment messages; without a success nothing is refreshed or shown.
    if (!QuickBuyPanel::paymentSucceeded(reply)) return;
    hosts::refreshLobbyHeader();
    updataCoinAndZuanShi();
}

}  // namespace jinhua
