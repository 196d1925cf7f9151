// Tasks, the shop, payments, the treasure draw and the other rewards.

#include "model/GlobalClient.h"
#include "model/ShopRules.h"
#include "net/LinkHooks.h"
#include "net/decoder/Route.h"
#include "platform/ChargeManager.h"
#include "toolkit/BaseUtil.h"
#include "toolkit/Notify.h"

namespace jinhua::decoder {
namespace {

// Tasks

/// A share task is claimed by the free-coins panel, which listens under a name of its own.
Reply dailyTaskReply(int result, const ControlCenter& model) {
    // The screens get "error" even on success, then with `RESULT_OK`. For a share task the
    // "messageCode" set here replaces the one that `decode` has put in.
    Dictionary reply{{"error", result}};
    if (model.reqTaskIndex == kShareQQTaskIndex || model.reqTaskIndex == kShareQzoneTaskIndex) {
        reply.set("messageCode", std::to_string(NOTIFY_FEN_XIANG_REWARD));
    }
    return reply;
}

Reply dailyTaskClaimed(const MessageReader&, ControlCenter& model) {
    log::debug("每日任务领取成功");
    // The reply does not name the task. The index kept from the request does, so it must still be
    // the one that was claimed.
    model.updateTaskReward(model.dailyTasks, model.reqTaskIndex);
    return dailyTaskReply(RESULT_OK, model);
}

// The mask undoes the sign of the status byte, so -56 is reported as 200.
Reply dailyTaskRefused(int result, ControlCenter& model) {
    return dailyTaskReply(result & 0xFF, model);
}

Reply dailyTaskBadLength(const MessageReader&, ControlCenter& model) {
    return dailyTaskReply(RESULT_BAD_LENGTH, model);
}

void systemTaskClaimed(ControlCenter& model) {
    model.updateTaskReward(model.systemTasks, model.reqTaskIndex);
}

void upgradeNoted(ControlCenter& model) {
    model.updateTaskProcess(model.systemTasks, SYSTEM_TASK_UPGRADE, 0);
}

void registerTaskClaimed(ControlCenter& model) {
    // Uses a fixed index, so unlike the other claims it does not depend on `reqTaskIndex`.
    model.updateTaskReward(model.systemTasks, kRegisterTaskIndex);
}

// The shop and payments

void goodsBought(ControlCenter& model) {
    // The purchase task moves on only for goods paid in diamonds, while the charge below is made
    // for either currency. Both read what the request left in the model.
    constexpr int kPaidInDiamonds = 1;
    if (model.reqJBorYB == kPaidInDiamonds) model.updateTaskProcess(model.systemTasks, SYSTEM_TASK_BUY, 0);
    model.goodsCharge(model.reqCharNumber);
}

// Serves the direct reply and the one fetched after a notice. The fields fill the 24 bytes without
// a gap: the first-recharge flag at 13, an amount at 14, the VIP level at 18, a second amount at
// 19 and the currency at 23.
Reply paymentArrived(const MessageReader& in, ControlCenter& model) {
    enum Currency { IN_TEN_THOUSAND_COINS = 0, IN_DIAMONDS = 1 };
    const bool firstRecharge = in.u8(13) != 0;
    // The first amount is widened before the sum, so two large 32-bit values cannot overflow.
    const int64_t amount = int64_t{in.i32(14)} + in.i32(19);
    const int currency = in.u8(23);

    model.vipLevel = in.u8(18);
    if (PlayerInfo* own = model.getOwnPlayerInfo()) own->vipLevel = model.vipLevel;
    if (firstRecharge) model.accountFlags |= kAccountFlagFirstCharge;
    model.chargeTotal = saturatingAdd(model.chargeTotal, chargeManager().getChargeCoin());
    // Coin amounts come in units of ten thousand: 50 and 10 give 60, which adds 600,000 coins.
    // With currency 1 the same numbers add 60 diamonds. Another currency adds neither, but the VIP
    // level and the charge total are still updated.
    if (currency == IN_TEN_THOUSAND_COINS) model.addJinBiAndSeat(amount * 10'000);
    if (currency == IN_DIAMONDS) model.addYuanBao(clampToInt(amount));
    model.updateTaskProcess(model.dailyTasks, DAILY_TASK_WELFARE, 0);
    if (in.u16(2) == MSG_JI_FEI_RESULT) log::debug("Test-aibei----领取成功----");
    return error(RESULT_OK);
}

// The notice credits nothing. It asks for the result, and `paymentArrived` books the payment when
// that reply comes, so crediting here would count it twice.
Reply paymentWaiting(const MessageReader&, ControlCenter& model) {
    model.send({MSG_JI_FEI_RESULT}, true);
    return std::nullopt;
}

Reply vipGifts(const MessageReader& in, ControlCenter& model) {
    for (const std::string& field : CCUtil::strJGSplit(in.text(13, in.size() - 13), ',')) {
        const int item = BaseUtil::strToInt(field);
        // An id outside the range is passed over by itself, and the rest of the list is still
        // granted.
        if (item < ITEM_VIP_GIFT_FIRST || item > ITEM_VIP_GIFT_LAST) {
            log::debug("Test----%zu-----获取vip礼包ID出错", in.size());
            continue;
        }
        // The gift flags count from 1, so the first gift item maps to `vipGiftFlag(1)`.
        model.accountFlags |= vipGiftFlag(item - ITEM_VIP_GIFT_FIRST + 1);
        PackageInfo::addPackage(item, 1, model.packagesLoaded ? PACKAGE_ADD : PACKAGE_SET);
    }
    return error(RESULT_OK);
}

void exchanged(ControlCenter& model) {
    model.addDuiHuanQuan(-model.duiHuanNeed(model.reqDHSort));
}

// The treasure draw

constexpr int kDrawPrizeCount = 5;
// These names are both the text searched for in an entry and the prize name that `creditPrize`
// compares, so the two uses must stay the same.
constexpr const char* kCoins = "金币";
constexpr const char* kDiamonds = "钻石";
constexpr const char* kVouchers = "兑换券";

/// "500金币", "2钻石", "10兑换券", or an item as "踢人卡+2".
std::optional<ChouBaoPrize> parsePrize(const std::string& entry) {
    // Currencies are tried first, because their entries have no plus sign. "500金币" gives the coin
    // name and 500, while "踢人卡+2" is split into the card name and 2. An entry that fits neither
    // form gives no prize.
    for (const char* currency : {kCoins, kDiamonds, kVouchers}) {
        if (entry.find(currency) != std::string::npos)
            return ChouBaoPrize{currency, BaseUtil::strToInt(entry)};
    }
    const auto parts = CCUtil::strJGSplit(entry, '+');
    if (parts.size() < 2) return std::nullopt;
    const int count = BaseUtil::strToInt(parts[1]);
    if (count == 0) log::debug("------------");
    return ChouBaoPrize{parts[0], count};
}

Reply drawPrizes(const MessageReader& in, ControlCenter& model) {
    const auto entries = CCUtil::strJGSplit(in.text(13, 800), '|');
    // Checked before the model is touched, so a list that is too short leaves the earlier prizes
    // and the draw count as they were.
    if (entries.size() < kDrawPrizeCount) return badContent(in, "a prize is missing");
    increment(model.chouBaoCount);
    model.chouBaoPrizeList.clear();
    for (const std::string& entry : entries) {
        if (const auto prize = parsePrize(entry)) {
            model.chouBaoPrizeList.push_back(*prize);
        } else {
            log::debug("抽宝牌面信息配置出错");
        }
    }
    // The sizes differ when an entry could not be parsed. The readable prizes stay in the list,
    // but the screen is told of bad content.
    return model.chouBaoPrizeList.size() == entries.size() ? posted() : error(RESULT_BAD_CONTENT);
}

/// No cards wait to be picked after a refusal, unless that is the reason for it.
Reply drawRefused(int result, ControlCenter& model) {
    model.chouBaoPending = result == RESULT_ALREADY_DONE;
    return error(result);
}

// A name that is neither a currency nor a known card credits nothing.
void creditPrize(const ChouBaoPrize& prize, ControlCenter& model) {
    if (prize.name == kCoins) {
        model.addJinBi(prize.count);
    } else if (prize.name == kDiamonds) {
        model.addYuanBao(prize.count);
    } else if (prize.name == kVouchers) {
        model.addDuiHuanQuan(prize.count);
    } else if (const auto item = cardItemByName(prize.name)) {
        PackageInfo::addPackage(*item, prize.count, PACKAGE_ADD);
    }
}

/// The cards are turned over in a new order, so that the list seen before does not give them away.
void shufflePrizes(const std::optional<ChouBaoPrize>& won, ControlCenter& model) {
    auto& prizes = model.chouBaoPrizeList;
    if (prizes.size() < kDrawPrizeCount) return;
    // The server may send more than five entries, but the swaps below use indices 0 to 4 only.
    prizes.resize(kDrawPrizeCount);
    for (int swap = 0; swap < kDrawPrizeCount; ++swap) {
        const int first = BaseUtil::randNum2(0, kDrawPrizeCount - 1);
        const int second = BaseUtil::randNum2(0, kDrawPrizeCount - 1);
        if (first != second) std::swap(prizes[first], prizes[second]);
    }
    // Looked up after the swaps, since they move the prizes. An empty `won` equals no prize, so
    // the index is then left alone.
    const auto found = std::find(prizes.begin(), prizes.end(), won);
    if (found != prizes.end()) model.chouBaoWinIndex = static_cast<int>(found - prizes.begin());
}

Reply drawResult(const MessageReader& in, ControlCenter& model) {
    const std::string entry = in.text(13, 100);
    log::debug("抽宝结果--------------%s", entry);
    const auto won = parsePrize(entry);
    if (!won) log::debug("抽宝结果信息配置出错");

    model.chouBaoPending = false;
    if (won) creditPrize(*won, model);
    shufflePrizes(won, model);
    // Asked before the flag below is set, so that this draw is judged by the state before it and a
    // free one costs nothing.
    if (!model.canFreeChouBao()) model.subJinBi(kChouBaoPrice);
    model.dayFlags |= kDayFlagFreeChouBao;
    return won ? posted() : error(RESULT_BAD_CONTENT);
}

// Other rewards

Reply ticketRedeemed(const MessageReader& in, ControlCenter& model) {
    constexpr int kCoinTicket = 0;
    const int type = in.u8(114);
    const int64_t number = in.u32(115);
    // Only coin tickets are credited here; for other types the screen just receives the type and
    // the number.
    if (type == kCoinTicket) model.addJinBi(number);
    return Dictionary{{"error", RESULT_OK}, {"type", type}, {"number", number}};
}

Reply nationalDayReward(const MessageReader& in, ControlCenter& model) {
    // Read as unsigned into 64 bits, so 3,000,000,000 stays positive.
    const int64_t coins = in.u32(13);
    model.addJinBiAndSeat(coins);
    return Dictionary{{"reward", coins}};
}

void loginRewardTaken(ControlCenter& model) {
    const int day = model.everydayRewardDay;
    // The day is an index from 0. Outside the table no coins are added, but the reward is still
    // marked as taken.
    if (day >= 0 && day < std::ssize(rules::kLoginRewardCoins)) model.addJinBi(rules::kLoginRewardCoins[day]);
    model.everydayRewardTaken = true;
}

Reply activityRewardWaiting(const MessageReader&, ControlCenter& model) {
    model.send({MSG_HUO_DONG_REWARD}, false);
    return std::nullopt;
}

/// The text is "coins,diamonds".
Reply activityReward(const MessageReader& in, ControlCenter& model) {
    const auto amounts = CCUtil::strJGSplit(in.text(13, 100), ',');
    model.addJinBiAndSeat(CCUtil::changeCCStringToInt64(amounts.front()));
    if (amounts.size() > 1) model.addYuanBao(clampToInt(CCUtil::changeCCStringToInt64(amounts[1])));
    if (linkHooks().rewardCredited) linkHooks().rewardCredited();
    return std::nullopt;
}

// A row with both a status and a data handler tells them apart by size: a payment of 24 bytes is
// booked, while a lone status byte is reported as its result. Text replies have a fixed size, such
// as 813 for 13 bytes of head and 800 of prizes. The two notices take any length, since nothing in
// them is read.
constexpr Route kRoutes[] = {
    {MSG_DAILY_TASK_INFO, dailyTaskRefused, exactly(17), dailyTaskClaimed, dailyTaskBadLength},
    {MSG_SYSTEM_TASK_INFO, bookAndReport<systemTaskClaimed>, {}, nullptr, badLength},
    {MSG_UPGRADE_TASK_INFO, bookAndReport<upgradeNoted>, {}, nullptr, badLength},
    {MSG_REGISTER_TASK_INFO, bookAndReport<registerTaskClaimed>, {}, nullptr, badLength},
    {MSG_BUY_GOODS, bookAndReport<goodsBought>, {}, nullptr, badLength},
    {MSG_JI_FEI, reportResult, exactly(24), paymentArrived, badLength},
    {MSG_JI_FEI_NOTICE, nullptr, kAnyLength, paymentWaiting},
    {MSG_JI_FEI_RESULT, reportUnsigned, exactly(24), paymentArrived, badLength},
    {MSG_VIP_GIFT, reportResult, atLeast(13), vipGifts},
    {MSG_DUI_HUAN, bookAndReport<exchanged>, {}, nullptr, badLength},
    {MSG_IS_OPEN_DUI_HUAN, reportResult, {}, nullptr, badLength},
    {MSG_CHOU_BAO_PAI_MIAN, drawRefused, exactly(813), drawPrizes, badLength},
    {MSG_CHOU_BAO_JIE_GUO, reportResult, exactly(113), drawResult, badLength},
    {MSG_JIANG_QUAN, reportResult, exactly(119), ticketRedeemed, badLength},
    {MSG_GUO_QING_REWARD, reportResult, exactly(17), nationalDayReward, badLength},
    {MSG_EVERYDAY_REWARD, bookAndReport<loginRewardTaken>, {}, nullptr, badLength},
    {MSG_HUO_DONG_NOTICE, nullptr, kAnyLength, activityRewardWaiting},
    {MSG_HUO_DONG_REWARD, nullptr, exactly(113), activityReward},
};

}  // namespace

std::span<const Route> rewardRoutes() {
    return kRoutes;
}

}  // namespace jinhua::decoder
