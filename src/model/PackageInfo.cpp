/*
 * Names the items and changes their counts in the bag, `ControlCenter::packageInfos`, which is
 * searched by item id. New entries get their name from `itemName` when `create` makes them.
 */
#include "model/PackageInfo.h"

#include "engine/core/Format.h"
#include "model/Balance.h"
#include "model/ControlCenter.h"
#include "model/GlobalClient.h"

namespace jinhua {
namespace {

struct Card {
    ItemID id;
    const char* name;
};

constexpr Card kCards[] = {
    {ITEM_GAI_MING_KA, "改名卡"}, {ITEM_TI_REN_KA, "踢人卡"}, {ITEM_JIA_BEI_KA, "加倍卡"},
    {ITEM_HUAN_PAI_KA, "换牌卡"}, {ITEM_JIN_BI_KA, "禁比卡"}, {ITEM_FANG_JIAN_KA, "房间卡"},
};

}  // namespace

std::string itemName(int id) {
    if (id >= ITEM_VIP_GIFT_FIRST && id <= ITEM_VIP_GIFT_LAST) {
        // Id 50002 is 50002 - 50000 + 1, the pack of VIP 3.
        return engine::format("VIP%d大礼包", id - ITEM_VIP_GIFT_FIRST + 1);
    }
    for (const Card& card : kCards) {
        if (card.id == id) return card.name;
    }
    return {};
}

std::optional<ItemID> cardItemByName(std::string_view name) {
    for (const Card& card : kCards) {
        if (card.name == name) return card.id;
    }
    return std::nullopt;
}

engine::Ref<PackageInfo> PackageInfo::create(int id, int num) {
    auto item = engine::make<PackageInfo>();
    item->setID(id);
    item->setNum(num);
    item->setName(itemName(id));
    return item;
}

// An item that is not in the bag yet enters with `count` whatever the mode. For one that is, an
// unknown mode changes nothing, and the result is still true.
bool PackageInfo::addPackage(int id, int count, int mode) {
    auto& bag = controlCenter().packageInfos;
    PackageInfo* item = bag.find(id);
    if (!item) {
        bag.put(create(id, count));
    } else if (mode == PACKAGE_SET) {
        item->setNum(count);
    } else if (mode == PACKAGE_ADD) {
        item->setNum(saturatingAdd(item->getNum(), count));
    }
    return true;
}

void PackageInfo::subPackage(int id, int count) {
    auto& bag = controlCenter().packageInfos;
    PackageInfo* item = bag.find(id);
    // Strictly less, so that taking 3 of 5 leaves 2, while taking 5 or more erases the entry
    // instead of keeping a zero or negative count.
    if (item && count < item->getNum()) {
        item->setNum(saturatingSub(item->getNum(), count));
    } else {
        bag.erase(id);
    }
}

}  // namespace jinhua
