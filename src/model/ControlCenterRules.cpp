/*
 * Answers questions about the account's level, gifts, likes, shop and rewards, and books accepted
 * purchases on the local balances. Prices and limits come from the `rules` functions or from the
 * model's own lists, while what was already taken or claimed is read from single bits of the flag
 * words. The checks that depend on the date or the time of day go by the server's clock.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "model/Balance.h"
#include "model/ControlCenter.h"
#include "model/LevelRules.h"
#include "model/ShopRules.h"
#include "model/SocialRules.h"
#include "toolkit/BaseUtil.h"

namespace jinhua {
namespace {

constexpr int kSeptember = 9;
constexpr int kOctober = 10;
constexpr int kGuoQingLastDay = 7;

// An index outside the list, negative or too high, gives 0, and so does any index while the list
// is empty.
int entryOrZero(const std::vector<int>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<size_t>(index)] : 0;
}

}  // namespace

// The own profile

bool ControlCenter::isNeedSetName() const {
    // A login by device never counts as lacking a name, whatever the flag says.
    return isAccountLogin && (accountFlags & kAccountFlagNameChosen) == 0;
}

bool ControlCenter::isUpLoadPhoto() const {
    return (accountFlags & kAccountFlagPhotoUploaded) != 0;
}

std::string ControlCenter::getLevelName(int ofLevel) const {
    return rules::levelTitle(ofLevel);
}

int ControlCenter::getExpMaxOfLevel(int ofLevel) const {
    // The list begins with level 1, so level 3 reads entry 2.
    return ofLevel >= 1 && ofLevel <= kMaxLevel ? entryOrZero(expMaxList_, ofLevel - 1) : 0;
}

float ControlCenter::getExpRate() const {
    if (level > kMaxLevel) return 1;
    const int needed = getExpMaxOfLevel(level);
    // Without a known requirement, as for level 0, the bar stays empty and the division by zero
    // below is avoided.
    if (needed <= 0) return 0;
    // With 150 of 200 points this gives 0.75; surplus points stop at 1.
    return std::clamp(static_cast<float>(exp) / static_cast<float>(needed), 0.0f, 1.0f);
}

float ControlCenter::levelUpdateRate() const {
    const float rate = rules::vipProgress(chargeTotal);
    engine::log::debug("------%f", rate);
    return rate;
}

bool ControlCenter::canGetVIPGift() const {
    // Keeps the level's gift bit only if it is not yet taken: bit 4 with flags 3 leaves 4, with
    // flags 7 leaves 0.
    return (vipGiftFlag(vipLevel) & ~accountFlags) != 0;
}

// Gifts and likes

int ControlCenter::getGiftPrice(int localId) const {
    return entryOrZero(giftPriceList_, localId);
}

std::string ControlCenter::getGiftName(int id) const {
    // Ids from the base upwards count as server ids and are shifted down; anything lower is used
    // as a local id unchanged.
    return rules::giftName(id >= rules::kGiftServerIDBase ? getGiftLocalID(id) : id);
}

int ControlCenter::getGiftLocalID(int serverId) const {
    return saturatingSub(serverId, rules::kGiftServerIDBase);
}

int ControlCenter::getGiftServerID(int localId) const {
    return saturatingAdd(localId, rules::kGiftServerIDBase);
}

int64_t ControlCenter::getGiftsValue(const GiftCounts& counts) const {
    int64_t value = 0;
    int localId = 0;
    // The position in `counts` is the local gift id, and a gift without a listed price adds
    // nothing.
    for (const int64_t count : counts) value = saturatingAdd(value, count * getGiftPrice(localId++));
    return value;
}

void ControlCenter::giftCharge(int localId) {
    subJinBi(getGiftPrice(localId));
}

bool ControlCenter::getZanUsed(int mode) const {
    // Modes past the last pack must not reach the bit test, since other bits of `dayFlags` record
    // other things.
    return mode < rules::kZanPackCount && (dayFlags & flagBit(mode)) != 0;
}

int ControlCenter::getZanNumByMode(int mode) const {
    return rules::zanPack(mode).likes;
}

uint32_t ControlCenter::getZanServerMode(int mode) const {
    return flagBit(mode);
}

void ControlCenter::zanCharge(int mode) {
    const rules::ZanPack pack = rules::zanPack(mode);
    // A like may be bought at the table, where the own seat shows the same coins.
    if (pack.coinPrice > 0) subJinBiAndSeat(pack.coinPrice);
    subYuanBao(pack.diamondPrice);
}

// The shop and the bag

void ControlCenter::goodsCharge(int shopId) {
    // An unknown shop id books nothing, but the seat below is still refreshed.
    if (const rules::Goods* goods = rules::findGoods(shopId)) {
        addJinBi(goods->coins);
        subYuanBao(goods->diamondPrice);
        if (goods->coinPrice > 0) subJinBi(goods->coinPrice);
        if (goods->itemCount > 0) PackageInfo::addPackage(goods->item, goods->itemCount, PACKAGE_ADD);
    }
    // The seat keeps its own coin figure, so it is set once every change to the balance is done.
    if (PlayerInfo* seat = getOwnPlayerInfo()) seat->setPlayerJB(jinBi_);
}

int ControlCenter::goodsChargeNeed(int chest) const {
    return rules::chestPrice(chest);
}

int ControlCenter::getGoodsServerID(int shopId) const {
    return rules::goodsServerID(shopId);
}

int ControlCenter::duiHuanNeed(int index) const {
    return rules::exchangePrice(index);
}

int ControlCenter::getPackageNum(int itemId) const {
    const PackageInfo* item = packageInfos.find(itemId);
    return item ? item->getNum() : 0;
}

// Rewards

bool ControlCenter::timeTaskCanGet(int type) const {
    const int64_t now = getServerNow();
    // Windows are compared in minutes since midnight: 12:30 becomes 12 * 60 + 30 = 750.
    return rules::isInRewardWindow(type, BaseUtil::get_hour(now) * 60 + BaseUtil::get_min(now));
}

bool ControlCenter::canFreeChouBao() const {
    return (dayFlags & kDayFlagFreeChouBao) == 0;
}

bool ControlCenter::matchGuoQingReward() const {
    const int64_t now = getServerNow();
    // The year is not looked at, so this holds again every October.
    return BaseUtil::get_month(now) == kOctober && BaseUtil::get_day(now) <= kGuoQingLastDay;
}

bool ControlCenter::matchGuoQingShow() const {
    return BaseUtil::get_month(getServerNow()) == kSeptember || matchGuoQingReward();
}

}  // namespace jinhua
