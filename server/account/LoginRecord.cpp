/*
 * Lays an account out as the login reply, with a fixed offset for each value. The offsets are
 * written out by hand, so widening a field does not move the next one but runs into it: the name
 * fills 13 to 52, and the id starts at 53. The daily counters are copied as they stand, so the
 * caller must renew the day first.
 */
#include "server/account/LoginRecord.h"

#include "server/bets/SideBetRules.h"

namespace server {

Writer loginRecord(const Account& player, const Account* spouse, int64_t nowSeconds) {
    const Account::Daily& daily = player.daily;
    Writer out(MSG_GAME_SERVER_LOGIN, 596);
    out.text(13, 40, player.name);
    out.i64(53, player.id);
    out.i32(61, daily.flags);
    out.i32(65, player.accountFlags);
    out.i64(69, player.coins);
    out.i64(77, nowSeconds);
    out.i32(85, player.diamonds);
    out.i32(89, player.vouchers);
    out.i32(93, player.level);
    out.u8(97, player.sex);
    out.text(98, 65, player.signature);
    out.text(163, 65, player.contact);
    out.u8(228, player.adminLevel);
    out.i32(229, player.exp);
    out.u8(233, player.vipLevel);
    out.i32(238, player.likes);
    out.i32(242, daily.playCount);
    out.i32(246, daily.winCount);
    out.i32(250, daily.winCountRoom3);
    out.i32(254, daily.winCountRoom4);
    // Four bytes a kind from 258, with the next field at 338: there is room for 20 kinds.
    for (int kind = 0; kind < kGiftKinds; ++kind) out.i32(258 + 4 * kind, player.giftCounts[kind]);
    out.u16(338, daily.reliefCount);
    out.i32(340, player.chargeTotal);
    out.i32(344, player.bestHandType);
    out.text(348, 20, player.bestHandCards);
    out.i32(368, player.totalWinCount);
    out.i32(372, player.totalPlayCount);
    out.i64(376, player.maxWin);
    out.text(384, 65, player.place);
    out.i64(449, player.vipEndTime);
    out.i32(457, daily.taskFlags);
    out.i32(461, daily.playCountRoom2);
    out.i32(465, daily.playCountRoom3);
    out.i32(469, daily.winCountRoom5);
    out.i32(473, kSideBetPrice);
    out.u8(477, daily.loginRewardTaken);
    out.u8(478, daily.loginRewardDay);
    out.i64(479, player.spouse);
    // The id above comes from the player, the name from the spouse's own account; without that
    // account the name is empty.
    out.text(487, 40, spouse ? spouse->name : "");
    out.i32(527, daily.treasureDraws);
    return out;
}

}  // namespace server
