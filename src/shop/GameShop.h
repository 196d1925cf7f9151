#pragma once

#include <optional>
#include <string>

#include "screens/common/SwipePanel.h"
#include "shop/Balances.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The page on which the shop opens. Any other number shows the frame and the tabs alone.
enum ShopOpenMode : int {
    SHOP_OPEN_BAOXIANG = 0,  ///< treasure chests
    SHOP_OPEN_ZUANSHI = 1,   ///< diamonds
    SHOP_OPEN_VIP = 4,
};

/// The full-screen shop: diamonds, chests, props, the voucher exchange and VIP. It closes itself.
class GameShop : public SwipePanel {
public:
    explicit GameShop(int mode);
    static engine::Ref<GameShop> create(int mode) { return engine::make<GameShop>(mode); }

    // Each builds its page in place of the one that is shown.
    void initZuanShi();
    void initBaoXiang();
    void initDaoJuLayer();
    void initVipLayer();
    void initExchangeLayer();

    void reqDuiHuan(int prizeId, const std::string& phone, const std::string& name, const std::string& qq);
    /// The prize that stands at a place of the exchange page, 1 to 16.
    static int duiHuanIndex(int position);

    /// Asks for a rating of a purchase, which then heads the review list. No purchase leads here at present.
    void initSucceedBuyShow();
    /// The review list, in place of the page's description.
    void initTableViewShow();

private:
    enum Tag {
        TAG_DIMMER = 1,
        TAG_BACKGROUND = 2,
        TAG_BACK = 3,
        TAG_COINS = 4,
        TAG_DIAMONDS = 5,
        TAG_DESCRIPTION = 6,
        TAG_ITEMS = 7,
        TAG_TAB_BAOXIANG = 8,
        TAG_TAB_ZUANSHI = 9,
        TAG_TAB_DUIHUAN = 10,
        TAG_TAB_DAOJU = 11,
        TAG_TAB_VIP = 12,
        TAG_FIRST_DOT = 13,
        TAG_SECOND_DOT = 14,
        TAG_CURRENT_DOT = 15,
        TAG_EXCHANGE_PAGE = 16,
        TAG_VIP_PAGE = 17,
        TAG_CONTACT_FORM = 18,
        TAG_PROPS_PAGE = 19,
        TAG_CONFIRM = 20,
        TAG_SUCCESS = 21,
        TAG_FAILURE = 22,
        TAG_BUBBLE = 23,
    };

    // ---- The frame (GameShop.cpp)

    void closePage();
    void updataCoinAndZuanShi();
    void reminderWordShowForOneSecond(const std::string& text);
    void respJiFei(const engine::Value& reply);

    // ---- Diamonds, chests and props (GameShopGoods.cpp)

    /// The two screens, side by side, that hold the diamond packs or the chests.
    engine::Node* initItemScreens();
    void initZuanShiMiaoShu();
    void offerChest(int chest);
    void offerProp(int shopId, const std::string& question);
    void initAffirmBuyShow(const std::string& text, Buttons::Callback onConfirmed);
    void initFailBuyShow();
    void reqBuyGoods(int shopId);
    void respBuyGoods(const engine::Value& reply);

    // ---- VIP (GameShopVip.cpp)

    void initVipTitles(engine::Node* page);
    void initVipStanding(engine::Node* page, int level);
    void VipIconDesc(int icon);
    void reqVipGift();
    void respVipGift(const engine::Value& reply);

    // ---- The voucher exchange (GameShopExchange.cpp)

    void offerPrize(int prizeId);
    void updataDuiHuanJuanNum();
    void reqIsOpenDuiHuan();
    void respIsOpenDuiHuan(const engine::Value& reply);
    void respDuiHuan(const engine::Value& reply);

    // ---- Reviews (GameShopReviews.cpp)

    void fillReview(engine::Node& row, int index) const;

    Sheet sheet_{"GameBuy"};
    std::optional<Sheet> pageSheet_;
    Balances balances_;
    /// The stars that the player gave, from 1.
    std::optional<int> ownRating_;
};

}  // namespace jinhua
