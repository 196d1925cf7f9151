// The shop's exchange (dui huan) page: prizes for vouchers.

#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "shop/DuiHuanEditLayer.h"
#include "shop/GameShop.h"

namespace jinhua {

using namespace engine;

namespace {

// Numbers may repeat because each tag is looked up under its own parent: the window in the page,
// the list in the window, the count on the plate.
enum ExchangeTag { TAG_WINDOW = 1, TAG_LIST = 1, TAG_VOUCHER_PLATE = 101, TAG_VOUCHER_COUNT = 1 };

constexpr int kRows = 4;
constexpr int kColumns = 4;
// The entry at position - 1 is the prize id, so position 3 stands for prize 14. Pictures are
// numbered by position, not by prize.
constexpr int kPrizeByPosition[kRows * kColumns] = {1, 2, 14, 9, 15, 16, 3, 4, 10, 11, 13, 12, 5, 6, 7, 8};

}  // namespace

int GameShop::duiHuanIndex(int position) {
    // A position outside 1 to 16 gives 0, which is no prize in the table.
    return position >= 1 && position <= std::ssize(kPrizeByPosition) ? kPrizeByPosition[position - 1] : 0;
}

void GameShop::initExchangeLayer() {
    closePage();
    // Has to follow closePage, which resets this sheet.
    pageSheet_.emplace("ExchangeLayer");
    Sprite* const page = addSprite(this, "duihuan_mianban.png", {}, TAG_EXCHANGE_PAGE, anchor::kBottomLeft);
    Sprite* const plate = addSprite(page, "duihuan_mianban3.jpg", {190, 584}, TAG_VOUCHER_PLATE);
    addLabel(plate, "", bold(20), {plate->width() / 2, plate->height() / 3}, TAG_VOUCHER_COUNT);
    // Finds the label through its tags, so the plate and its empty label must already be in place.
    updataDuiHuanJuanNum();

    Node* const list =
        addAt(page, ClipNode::create({960, 516}), {0, 10}, TAG_WINDOW)->add(Node::create(), TAG_LIST);
    for (int row = 0; row < kRows; ++row) {
        Sprite* const shelf =
            addSprite(list, "duihuan_mianban2.png", {10, -250 * row}, row + 1, anchor::kTopLeft);
        for (int column = 0; column < kColumns; ++column) {
            // Row 1, column 2 gives position 7: the picture is duihuan_07.png and the prize is 3.
            const int position = kColumns * row + column + 1;
            addButton(shelf, format("duihuan_%02d.png", position), {44 + 230 * column, 54}, column + 1,
                      press::opacity(180), [this, position] { offerPrize(duiHuanIndex(position)); })
                ->setAnchor(anchor::kBottomLeft);
        }
    }
    // The shelves hang below the list's origin, hence a first page at height 530.
    pager_ = SwipePager(list, {.area = {0, 0, 960, 530}, .firstPage = {0, 530}, .step = {0, 450}});
}

void GameShop::offerPrize(int prizeId) {
    const ControlCenter& model = controlCenter();
    // Checked against the local balance first, so that nobody fills in the form in vain; the reply
    // can still report a shortage.
    if (model.getDuiHuanQuan() < model.duiHuanNeed(prizeId)) return hosts::lobbyToast("兑换劵不够");
    add(DuiHuanEditLayer::create([this, prizeId](const Contact& contact) {
            reqDuiHuan(prizeId, contact.phone, contact.name, contact.qq);
        }),
        TAG_CONTACT_FORM);
}

void GameShop::updataDuiHuanJuanNum() {
    setText(childAs<Label>(TAG_EXCHANGE_PAGE, TAG_VOUCHER_PLATE, TAG_VOUCHER_COUNT),
            std::to_string(controlCenter().getDuiHuanQuan()));
}

void GameShop::reqIsOpenDuiHuan() {
    controlCenter().send({MSG_IS_OPEN_DUI_HUAN}, true);
}

void GameShop::respIsOpenDuiHuan(const Value& reply) {
    // With any other result the present page stays, and no message appears.
    if (reply["error"].asInt() == RESULT_OK) initExchangeLayer();
}

void GameShop::reqDuiHuan(int prizeId, const std::string& phone, const std::string& name,
                          const std::string& qq) {
    controlCenter().send(
        {MSG_DUI_HUAN, {{"iDHSort", prizeId}, {"pnumber", phone}, {"name", name}, {"qq", qq}}}, true);
}

void GameShop::respDuiHuan(const Value& reply) {
    switch (reply["error"].asInt()) {
        case RESULT_OK:
            hosts::lobbyToast("兑换成功");
            // No vouchers are deducted here: the count is read again from the model, which must
            // hold the new number by then.
            updataDuiHuanJuanNum();
            break;
        case RESULT_LACK_MONEY: hosts::lobbyToast("兑换券不足"); break;
        default: hosts::lobbyToast("兑换失败");
    }
}

}  // namespace jinhua
