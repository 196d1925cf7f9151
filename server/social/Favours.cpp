#include "server/social/Favours.h"

#include "server/shop/Prices.h"
#include "server/social/Board.h"
#include "server/social/Company.h"
#include "server/social/Requests.h"

namespace server {
namespace {

constexpr int kRefused = 2;
constexpr int kPackUsedToday = 34;
constexpr int kOffline = 36;

constexpr int kNewsworthyLikes = 250;

}  // namespace

Favours::Favours(World& world, const RuleBook& rules) : world_(world), rules_(rules) {
    world.handleWithStatus(MSG_SELF_ZAN, 22, std::bind_front(&Favours::like, this));
    world.handleWithStatus(MSG_SELF_GIFT, 25, std::bind_front(&Favours::give, this));
}

int Favours::like(Account& player, const Reader& in) {
    Account* other = findOnline(world_, in.i64(13));
    const int mode = in.u8(21);
    const std::optional<LikePack> pack = findLikePack(mode);
    if (!other) return kOffline;
    if (!pack || other == &player) return kRefused;
    const uint32_t usedToday = 1U << mode;
    if (player.daily.flags & usedToday) return kPackUsedToday;
    if (!charge(player, pack->price)) return kCannotAfford;

    // A computer player never logs in, so no new day would ever give it its packs back.
    if (!player.computer) player.daily.flags |= usedToday;
    other->likes += pack->likes;
    world_.send(*other, pushAbout(MSG_OTHER_ZAN, player).i32(61, pack->likes));
    if (pack->likes >= kNewsworthyLikes)
        announce(world_, BoardEvent::Likes, player.displayName(), pack->likes);
    if (!player.computer) respondIfComputer(world_, *other, request::like(player.id));
    return kOk;
}

int Favours::give(Account& player, const Reader& in) {
    Account* receiver = findOnline(world_, in.i64(13));
    const int giftId = in.i32(21);
    if (!receiver) return kOffline;
    if (giftId < request::kFirstGiftId || giftId >= request::kFirstGiftId + kGiftKinds) return kRefused;
    const int kind = giftId - request::kFirstGiftId;
    if (!charge(player, {.coins = rules_.giftPrices[kind]})) return kCannotAfford;
    ++receiver->giftCounts[kind];

    // The giver's table sees the seat's coins go down. The giver's own client does that on the reply, and
    // needs the push only for a gift to oneself.
    const Writer push = pushAbout(MSG_OTHER_GIFT, player).i64(61, receiver->id).i32(69, giftId);
    world_.send(*receiver, push);
    for (const Account* onlooker : world_.tablemates(player)) {
        if (onlooker != receiver) world_.send(*onlooker, push);
    }
    return kOk;
}

}  // namespace server
