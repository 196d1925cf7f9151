#include "platform/ChargeManager.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/JavaBridge.h"
#include "platform/PlatformHooks.h"
#include "platform/Prices.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int kOrderLetters = 6;
constexpr int kLowestOrderSuffix = 1'000'000'000;
constexpr int kHighestOrderSuffix = 1'410'065'407;

}  // namespace

void ChargeManager::IapBuyManger(int item) {
    if (buying) return;
    const int checkoutItem = item + 1;
    jniAiBeiPay(checkoutItem, getOrdeNumber());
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
    for (int i = 0; i < kOrderLetters; ++i) letters += static_cast<char>(random::between('a', 'z'));
    const int64_t userId = platformHooks().userId ? platformHooks().userId() : 0;
    char now[20];
    const time_t t = clock::seconds();
    tm local{};
    strftime(now, sizeof now, "%Y%m%d%H%M%S", localtime_r(&t, &local));
    std::string order = format("%s%010lld%s%d", letters, userId, std::string(now),
                               random::between(kLowestOrderSuffix, kHighestOrderSuffix));
    log::debug("Test---orderno------=%s", order);
    return order;
}

}  // namespace jinhua
