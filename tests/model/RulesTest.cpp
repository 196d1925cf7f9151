/*
 * Pins the model's price tables, level and VIP bars and calendar windows against worked values.
 * The tests set fields of the model and read the answer back, with no server message in between.
 * Dates are reached by the manual clock or by modifySCTime, the seconds that the model adds to the
 * device's clock.
 */
#include <ctime>

#include "model/ModelFixture.h"

namespace jinhua {
namespace {

using Rules = ModelFixture;

TEST_F(Rules, GiftsGoByLocalOrServerIdAndTheirValueNeeds64Bits) {
    EXPECT_EQ(model.getGiftName(3), "爱情玫瑰");
    EXPECT_EQ(model.getGiftName(10119), "华贵项链");
    for (const int id : {-1, 20}) {
        EXPECT_EQ(model.getGiftName(id), "");
        EXPECT_EQ(model.getGiftPrice(id), 0);
    }

    GiftCounts counts{};
    counts[0] = 1;
    counts[13] = 1000;
    counts[19] = 2;
    // The sum is 3,001,802,000, above the 2,147,483,647 that a signed 32-bit integer holds. Gift
    // 13 alone brings 3,000,000 a piece.
    EXPECT_EQ(model.getGiftsValue(counts), 2000 + 3'000'000'000 + 1'800'000);
}

TEST_F(Rules, PurchasesAreBookedOnTheBalancesTheBagAndTheSeat) {
    // The coins and diamonds are changes to the balances: pack 4 adds 1,440,000 coins for 128
    // diamonds. Item 0 means that the bag gains nothing, and pack 9 has a server id but changes
    // nothing.
    const struct {
        int shopId, serverId, coins, diamonds, item, count;
    } cases[] = {
        {4, 10003, 1'440'000, -128, 0, 0}, {8, 10007, 20'000, -2, 0, 0}, {100, 70002, -2000, 0, 70002, 1},
        {106, 80000, 0, -5, 70001, 6},     {9, 10008, 0, 0, 0, 0},
    };
    const PlayerInfo* seat = sit(kOwnID, 2);
    for (const auto& goods : cases) {
        SCOPED_TRACE(goods.shopId);
        model.setJinBi(10'000);
        model.setYuanBao(200);
        model.goodsCharge(goods.shopId);
        EXPECT_EQ(model.getJinBi(), 10'000 + goods.coins);
        EXPECT_EQ(seat->getPlayerJB(), model.getJinBi());
        EXPECT_EQ(model.getYuanBao(), 200 + goods.diamonds);
        EXPECT_EQ(model.getPackageNum(goods.item), goods.count);
        EXPECT_EQ(model.getGoodsServerID(goods.shopId), goods.serverId);
    }
    EXPECT_EQ(model.packageInfos.size(), 2u);
}

TEST_F(Rules, LikePacksCostCoinsOrDiamonds) {
    model.setJinBi(20'000);
    model.setYuanBao(30);
    for (const int mode : {-1, 0, 3, 4, 7}) model.zanCharge(mode);
    EXPECT_EQ(model.getJinBi(), 5000);
    EXPECT_EQ(model.getYuanBao(), 25);

    // Every bit but bit 1 is set. Mode 1 thus reads as unused, while -1 and 7 read as unused
    // whatever the bits say.
    model.dayFlags = ~2u;
    for (int mode = -1; mode <= 7; ++mode)
        EXPECT_EQ(model.getZanUsed(mode), mode == 0 || (mode >= 2 && mode <= 6));
    EXPECT_EQ(model.getZanServerMode(32), 0u);
}

TEST_F(Rules, TablesEndWhereTheyShould) {
    for (const auto& [chest, price] : {std::pair{0, 128}, {1, 8}, {6, 648}, {7, 128}}) {
        EXPECT_EQ(model.goodsChargeNeed(chest), price);
    }
    for (const auto& [prize, price] :
         {std::pair{0, 0}, {1, 1200}, {8, 928'800}, {14, 1200}, {16, 3600}, {17, 0}}) {
        EXPECT_EQ(model.duiHuanNeed(prize), price);
    }
    for (const auto& [level, title] :
         {std::pair{0, "屌丝"}, {12, "主管"}, {13, "经理"}, {50, "大亨"}, {51, ""}}) {
        EXPECT_EQ(model.getLevelName(level), title);
    }
}

TEST_F(Rules, ExperienceBar) {
    for (int level = 1; level <= 50; ++level)
        EXPECT_GT(model.getExpMaxOfLevel(level), model.getExpMaxOfLevel(level - 1));
    EXPECT_EQ(model.getExpMaxOfLevel(51), 0);

    model.exp = model.getExpMaxOfLevel(2) / 2;
    // Level 51 has a maximum of 0, so its bar must come out full without a division by it.
    for (const auto& [level, rate] : {std::pair{0, 0.0f}, {2, 0.5f}, {51, 1.0f}}) {
        model.level = level;
        EXPECT_FLOAT_EQ(model.getExpRate(), rate);
    }
    model.level = 1;
    model.exp = 1'000'000;
    EXPECT_EQ(model.getExpRate(), 1);
}

TEST_F(Rules, VipBarAndGift) {
    // Each VIP step fills an eighth of the bar, evenly within the step. A total of 55 is halfway
    // from 10 to 100, so 0.125 + 0.0625 = 0.1875.
    const std::pair<int, float> cases[] = {{-1, 0},       {5, 0.0625f},      {10, 0.125f}, {55, 0.1875f},
                                           {300, 0.375f}, {9999, 0.999975f}, {10'000, 1}};
    for (const auto& [total, rate] : cases) {
        model.chargeTotal = total;
        EXPECT_FLOAT_EQ(model.levelUpdateRate(), rate) << total;
    }

    // VIP level n uses bit 7 + n, so bit 13 marks the gift of level 6 as taken.
    model.accountFlags = 1u << 13;
    for (const auto& [vip, can] : {std::pair{0, false}, {1, true}, {6, false}, {8, true}, {9, false}}) {
        model.vipLevel = vip;
        EXPECT_EQ(model.canGetVIPGift(), can) << vip;
    }
}

TEST_F(Rules, TimedRewardsFollowTheServersClockEvenWhenTheDeviceIsYearsOff) {
    // A float would round this to 700,000,000, which would turn 9:00:00 into 8:59:59 and shut the
    // window.
    constexpr int64_t kDeviceLag = 700'000'001;
    model.modifySCTime = kDeviceLag;
    const struct {
        int window, hour, minute, second;
        bool open;
    } cases[] = {
        {0, 8, 59, 59, false},  {0, 9, 0, 0, true},  {0, 9, 30, 59, true}, {0, 9, 31, 0, false},
        {4, 21, 29, 59, false}, {4, 22, 0, 0, true}, {9, 0, 0, 59, true},  {9, 0, 1, 0, false},
    };
    for (const auto& at : cases) {
        setClock(kMidnight + (at.hour * 3600 + at.minute * 60 + at.second) - kDeviceLag);
        EXPECT_EQ(model.timeTaskCanGet(at.window), at.open) << at.hour << ":" << at.minute;
    }
}

TEST_F(Rules, NationalDayLastsAWeekAndIsShownFromSeptember) {
    // mktime carries days out of range into the months before: month 9 is October, so day 0 is 30
    // September and -29 is 1 September.
    for (const int day : {-30, -29, 0, 1, 7, 8}) {
        std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = 9, .tm_year = 124, .tm_isdst = -1};
        model.modifySCTime = static_cast<double>(std::mktime(&noon) - engine::clock::seconds());
        EXPECT_EQ(model.matchGuoQingReward(), day >= 1 && day <= 7) << day;
        EXPECT_EQ(model.matchGuoQingShow(), day >= -29 && day <= 7) << day;
    }
}

}  // namespace
}  // namespace jinhua
