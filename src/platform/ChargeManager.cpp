/*
 * Starts a checkout through the Java bridge and notes its price, with `buying` as the lock against
 * a second one. The flag is raised here and lowered by the payment callbacks.
 */
#include "platform/ChargeManager.h"

#include "engine/core/Log.h"
#include "platform/JavaBridge.h"
#include "platform/PlatformHooks.h"
#include "platform/Prices.h"
#include "toolkit/BaseUtil.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int kOrderLetters = 6;
// Both bounds have ten digits and fit a 32-bit int, so the suffix has a fixed width.
constexpr int kLowestOrderSuffix = 1'000'000'000;
constexpr int kHighestOrderSuffix = 1'410'065'407;

}  // namespace

void ChargeManager::IapBuyManger(int item) {
    if (buying) return;
    // Shop items count from 0 and the checkout from 1: item 0 becomes 1, priced at 10 yuan.
    const int checkoutItem = item + 1;
    jniAiBeiPay(checkoutItem, getOrdeNumber());
    // A number without a price leaves the previous price standing.
    chargeCoin_ = aiBeiPrice(checkoutItem).value_or(chargeCoin_);
    buying = true;
}

void ChargeManager::WeiPaiIapBuyManger(int type) {
    if (buying) return;
    log::debug("Test:WeiPaiIapBuyManger1");
    jniWeiPaiPay(type, getOrdeNumber());
    log::debug("Test:WeiPaiIapBuyManger2");
    chargeCoin_ = weiPaiPrice(type).value_or(chargeCoin_);
    buying = true;
}

std::string ChargeManager::getOrdeNumber() {
    std::string letters;
    for (int i = 0; i < kOrderLetters; ++i) letters += static_cast<char>(BaseUtil::randNum2('a', 'z'));
    const int64_t userId = platformHooks().userId ? platformHooks().userId() : 0;
    // The user id is padded to ten digits: 42 becomes 0000000042.
    std::string order = format("%s%010lld%s%d", letters, userId, BaseUtil::get_all_time(),
                               BaseUtil::randNum2(kLowestOrderSuffix, kHighestOrderSuffix));
    log::debug("Test---orderno------=%s", order);
    return order;
}

}  // namespace jinhua
