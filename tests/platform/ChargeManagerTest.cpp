/*
 * Buys through ChargeManager against a fake Java host and reads back the recorded calls, the price
 * and the order number. A purchase sets buying, which blocks further ones until a pay callback has
 * been handled in a frame. PlatformProbe supplies the hooks that lead the callback to the manager
 * and the order number to the user id.
 */
#include "platform/ChargeManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "platform/JavaCallbacks.h"
#include "platform/PlatformProbe.h"
#include "support/basics/FakeJavaHost.h"
#include "toolkit/BaseUtil.h"

namespace jinhua {
namespace {

// Set before each purchase, so an item without a price of its own shows itself by leaving 77 in
// place.
constexpr int kEarlierPrice = 77;

TEST(ChargeManager, ChecksOutEachItemAtItsPrice) {
    const auto expectCheckout = [](auto buy, int item, const char* method, int passed, int yuan) {
        SCOPED_TRACE(testing::Message() << method << " " << item);
        FakeJavaHost java;
        ChargeManager charge;
        charge.setChargeCoin(kEarlierPrice);
        (charge.*buy)(item);
        ASSERT_EQ(java.callsOf(method).size(), 1u);
        EXPECT_EQ(java.calls[0].arguments[0].asInt(), passed);
        EXPECT_EQ(java.calls[0].arguments[1].asString().size(), 40u);
        EXPECT_EQ(charge.getChargeCoin(), yuan);
        EXPECT_TRUE(charge.buying);
    };
    // Runs from -1 to 9 beside the prices: -1 and 9 keep the earlier price, 0 costs 10, and 8 sets
    // 0.
    int item = -1;
    for (int yuan : {kEarlierPrice, 10, 20, 30, 50, 100, 300, 500, 1000, 0, kEarlierPrice}) {
        expectCheckout(&ChargeManager::IapBuyManger, item, "checkout", item + 1, yuan);
        ++item;
    }
    int type = 0;
    for (int yuan : {kEarlierPrice, 6, 18, 2, kEarlierPrice}) {
        expectCheckout(&ChargeManager::WeiPaiIapBuyManger, type, "WeiPaiPay", type, yuan);
        ++type;
    }
}

TEST(ChargeManager, IgnoresPurchasesUntilTheFirstHasEnded) {
    FakeJavaHost java;
    PlatformProbe probe;
    probe.charge.IapBuyManger(0);
    probe.charge.IapBuyManger(1);
    probe.charge.WeiPaiIapBuyManger(1);
    EXPECT_EQ(java.calls.size(), 1u);
    // Still the 10 of item 0: an ignored purchase must not change the price either.
    EXPECT_EQ(probe.charge.getChargeCoin(), 10);

    payCallBack();
    probe.frame();
    probe.charge.WeiPaiIapBuyManger(1);
    EXPECT_EQ(java.calls.size(), 2u);
}

TEST(ChargeManager, OrderNumbersHoldLettersUserTimeAndARandomNumber) {
    PlatformProbe probe;
    // The clock stands still, so now matches all 300 orders.
    engine::clock::setManual(1'700'000'000 * engine::clock::kMicrosPerSecond);
    const std::string now = BaseUtil::get_all_time();
    std::set<char> letters;
    for (int i = 0; i < 300; ++i) {
        const std::string order = ChargeManager::getOrdeNumber();
        letters.insert(order.begin(), order.begin() + 6);
        // Six letters, ten digits of user, fourteen of time and ten at random make 40 characters.
        // A longer user id is not cut, so the order then grows.
        EXPECT_EQ(order.substr(6, 24), "0000000042" + now);
        EXPECT_GE(std::stoll(order.substr(30)), 1'000'000'000);
        EXPECT_LE(std::stoll(order.substr(30)), 1'410'065'407);
    }
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "abcdefghijklmnopqrstuvwxyz");

    probe.userId = 123'456'789'012;
    EXPECT_EQ(ChargeManager::getOrdeNumber().substr(6, 26), "123456789012" + now);
    engine::clock::useSystem();
}

}  // namespace
}  // namespace jinhua
