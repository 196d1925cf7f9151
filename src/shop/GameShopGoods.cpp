// The shop's pages of diamond packs, chests and props, and the way from a tap to a purchase.

#include "model/ShopRules.h"
#include "platform/ChargeManager.h"
#include "screens/common/Hosts.h"
#include "screens/common/Prompt.h"
#include "screens/common/Screen.h"
#include "shop/GameShop.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr float kItemY = 400;
constexpr float kDotX[] = {460, 500};
constexpr float kDotY = 254;
constexpr int kHeldItemOpacity = 150;

// A pack of the strip that initZuanShi fills. The x runs across both screens: the pack at 1000
// lies on the second one, where it appears at 40, just as the first pack does on the first.
struct DiamondPack {
    float x;
    // The charge manager's number, independent of the pack's place: the first pack has item 2.
    int paymentItem;
};

constexpr DiamondPack kDiamondPacks[] = {{40, 2},   {264, 0},  {488, 3},  {712, 4},
                                         {1000, 1}, {1224, 5}, {1448, 6}, {1672, 7}};
// Positions along the same strip of two screens, three chests on each: 1136 is 176 on the second
// screen.
constexpr float kChestX[] = {176, 492, 808, 1136, 1452, 1768};

struct Prop {
    const char* picture;
    const char* count;  ///< may be null
    const char* price;
    const char* question;
};

constexpr int kFirstProp = 100;  // its shop id; the only one that is paid in coins
constexpr int kPropsInARow = 4;
// The order fixes the shop ids: entry 0 is 100 and entry 7 is 107. The amounts in the questions
// are plain text; canAfford takes its prices from the shop's rules, so a change of price has to be
// made in both places.
constexpr Prop kProps[] = {
    {"daojuda_03.png", "1zhang.png", "jiage04.png", "此道具将花费您2000金币"},
    {"daojuda_01.png", "1zhang.png", "jiage01.png", "此道具将花费您1颗钻石"},
    {"daojuda_02.png", "1zhang.png", "jiage01.png", "此道具将花费您1颗钻石"},
    {"daojuda_04.png", "1zhang.png", "jiage01.png", "此道具将花费您1颗钻石"},
    {"daojuda_01.png", "6zhang.png", "jiage02.png", "此道具将花费5颗钻石"},
    {"daojuda_02.png", "6zhang.png", "jiage02.png", "此道具将花费5颗钻石"},
    {"daojuda_04.png", "6zhang.png", "jiage02.png", "此道具将花费5颗钻石"},
    {"daojuda_07.png", nullptr, "jiage03.png", "此道具将花费20颗钻石"},
};

// One row of props in the page's coordinates: y is the bottom edge of the shelf, propY the height
// at which its cards stand.
struct Shelf {
    float y;
    float propY;
};

constexpr Shelf kShelves[] = {{240, 410}, {20, 184}};
constexpr float kPriceStripY = 56;

// These values go into the purchase message as they are.
enum Currency { kPayInCoins = 0, kPayInDiamonds = 1 };

// An id that the rules don't know counts as not affordable. Both prices must be covered, so goods
// priced in one currency need a price in the other that any balance meets.
bool canAfford(int shopId) {
    const rules::Goods* const goods = rules::findGoods(shopId);
    const ControlCenter& model = controlCenter();
    return goods && model.getJinBi() >= goods->coinPrice && model.getYuanBao() >= goods->diamondPrice;
}

// The question before a purchase. The OK button runs the callback; the close button only dismisses
// the panel.
class ConfirmPanel : public Panel {
public:
    ConfirmPanel(const std::string& text, Buttons::Callback onConfirmed) {
        enum { TAG_OK = 1, TAG_CLOSE = 2 };
        addDimmer(this, 0.5f);
        Sprite* const board = addSprite(this, "shangdian_quedinggoumai.png", {480, 360});
        const auto [width, height] = board->size();
        addSprite(board, "shangdian_quedinggoumai_biaoti.png", {width / 2, height - 60});
        addLabel(board, text, bold(24), {width / 2, height * 3 / 5});
        addButton(board, "shangdian_annniu_queding.png", {width / 2, height / 3}, TAG_OK, press::down(),
                  [this, onConfirmed = std::move(onConfirmed)] {
                      removeFromParent();
                      onConfirmed();
                  });
        addButton(board, "shangdian_anniu_guanbi.png", {width - 82, height - 50}, TAG_CLOSE, press::down(),
                  closing());
    }
};

}  // namespace

// Clears the old page, builds what the diamond packs and the chests have in common, and returns
// the empty strip for the caller to fill.
Node* GameShop::initItemScreens() {
    closePage();
    initZuanShiMiaoShu();
    addSprite(this, "zjm_xuanchuantu_yeshu.png", {kDotX[0], kDotY}, TAG_FIRST_DOT);
    addSprite(this, "zjm_xuanchuantu_yeshu.png", {kDotX[1], kDotY}, TAG_SECOND_DOT);
    Sprite* const dot =
        addSprite(this, "zjm_xuanchuantu_yeshu_xuanzhong.png", {kDotX[0], kDotY}, TAG_CURRENT_DOT);

    Node* const items = add(Node::create(), TAG_ITEMS);
    // One step moves the strip by a full screen: -960 brings an item from x 1000 to 40.
    pager_ = SwipePager(items, {.area = {0, 200, 960, 440}, .step = {-960, 0}});
    // Holds a plain pointer to the dot, which is sound only as long as closePage drops the dot and
    // the pager together. The screen number is the index into kDotX, so a third screen would need
    // a third entry.
    pager_.onPage = [dot](int screen) { dot->setX(kDotX[screen]); };
    return items;
}

void GameShop::initZuanShiMiaoShu() {
    // The tag may also hold the review list, which takes the same place.
    removeChild(TAG_DESCRIPTION);
    addSprite(this, "shangdian_zuanshi_chongzhi.png", {480, 120}, TAG_DESCRIPTION);
}

void GameShop::initZuanShi() {
    Node* const items = initItemScreens();
    int slot = 0;
    for (const DiamondPack& pack : kDiamondPacks) {
        // Slots count from 1 and serve as the tag and in the picture's name: slot 1 shows
        // shangdian_zuanshi11.png.
        ++slot;
        Sprite* const button = addButton(items, format("shangdian_zuanshi%d.png", 10 + slot),
                                         {pack.x, kItemY}, slot, press::opacity(kHeldItemOpacity),
                                         [&pack] { chargeManager().IapBuyManger(pack.paymentItem); });
        // Makes the x of the table the pack's left edge.
        button->setAnchor(anchor::kLeft);
        button->setScale(0.8f);
    }
}

void GameShop::initBaoXiang() {
    Node* const items = initItemScreens();
    // Drops the player's rating, so that a review list opened later doesn't start with it.
    ownRating_.reset();
    // The chest's number from 1 is at once its tag, its picture number and its shop id.
    for (int chest = 1; chest <= std::ssize(kChestX); ++chest) {
        addButton(items, format("shangdian_wuping%d.png", chest), {kChestX[chest - 1], kItemY}, chest,
                  press::opacity(kHeldItemOpacity), [this, chest] { offerChest(chest); });
    }
}

void GameShop::initDaoJuLayer() {
    closePage();
    pageSheet_.emplace("Shop_DaoJu");
    Sprite* const page = addSprite(this, "duihuan_mianban.png", {}, TAG_PROPS_PAGE, anchor::kBottomLeft);
    for (const Shelf& shelf : kShelves) {
        Sprite* const row =
            addSprite(page, "duihuan_mianban2.png", {8, shelf.y}, kNoTag, anchor::kBottomLeft);
        addSprite(row, "jiagemianban.jpg", {0, kPriceStripY}, kNoTag, anchor::kBottomLeft);
    }
    addLabel(page, "温馨提示：道具卡可以在后期开放的道具场中使用，请妥善保管！！", bold(24, {244, 213, 88}),
             {page->width() / 2, 40});

    for (int index = 0; index < std::ssize(kProps); ++index) {
        const Prop& prop = kProps[index];
        // Index 5 falls on the lower shelf in column 1: the card stands at x 334, y 184, and sells
        // shop id 105.
        const Shelf& shelf = kShelves[index / kPropsInARow];
        Sprite* const card = addButton(
            page, prop.picture, {104 + 230 * (index % kPropsInARow), shelf.propY}, index + 1,
            press::opacity(180), [this, index] { offerProp(kFirstProp + index, kProps[index].question); });
        // Both are the card's children, so that a tap on them is a tap on the card.
        if (prop.count) addSprite(card, prop.count, {card->width() + 4, 44}, kNoTag, anchor::kLeft);
        // A child is placed from its parent's lower left corner, so the strip's height on the page
        // must be converted. If a card at y 410 were 200 high, its bottom would be 310 and the
        // price would go to 240 + 56 - 310 = -14, below the card. This relies on the card being
        // anchored at its centre.
        const float cardBottom = card->y() - card->height() / 2;
        addSprite(card, prop.price, {0, shelf.y + kPriceStripY - cardBottom}, kNoTag, anchor::kBottomLeft);
    }
}

// A chest's price is compared with the balance only after the player confirms, whereas offerProp
// compares before it asks.
void GameShop::offerChest(int chest) {
    initAffirmBuyShow(format("此宝箱将花费您%d颗钻石", controlCenter().goodsChargeNeed(chest)),
                      [this, chest] { canAfford(chest) ? reqBuyGoods(chest) : initFailBuyShow(); });
}

void GameShop::offerProp(int shopId, const std::string& question) {
    if (!canAfford(shopId)) return initFailBuyShow();
    initAffirmBuyShow(question, [this, shopId] { reqBuyGoods(shopId); });
}

void GameShop::initAffirmBuyShow(const std::string& text, Buttons::Callback onConfirmed) {
    add(make<ConfirmPanel>(text, std::move(onConfirmed)), TAG_CONFIRM);
}

void GameShop::initFailBuyShow() {
    // The first button has no action of its own; the second opens the diamond page.
    Prompt::open(this, TAG_FAILURE, "你的钻石不足，购买失败，请您充值钻石后再进行购买",
                 {{"tishimianban_anniu_1.png", {450, 140}},
                  {"tishimianban_anniu_3.png", {750, 140}, [this] { initZuanShi(); }}});
}

void GameShop::reqBuyGoods(int shopId) {
    // Only shop id 100 is sent as paid in coins; chests and the other props go out as paid in
    // diamonds.
    const int currency = shopId == kFirstProp ? kPayInCoins : kPayInDiamonds;
    controlCenter().send({MSG_BUY_GOODS, {{"iCharNumber", shopId}, {"cJBorYB", currency}}}, true);
}

void GameShop::respBuyGoods(const Value& reply) {
    switch (reply["error"].asInt()) {
        case RESULT_OK:
            updataCoinAndZuanShi();
            hosts::lobbyToast("物品购买成功");
            break;
        case RESULT_NOT_FOR_SALE: hosts::lobbyToast("该物品是不能购买的"); break;
        // The balance was checked before the request, but the reply has the last word and leads to
        // the same prompt.
        case RESULT_LACK_MONEY: initFailBuyShow(); break;
        case RESULT_BAG_FULL: hosts::lobbyToast("你的背包满了，装不下物品了"); break;
        // Other results go to the log alone, with no message to the player.
        default: log::debug("意外错误");
    }
}

}  // namespace jinhua
