/*
 * Serves a fixed table of activities over the web API: the list, a page with the player's own
 * state, the prize and the pictures. The table is constant, and what a player has claimed is known
 * only to the ledger, under a name made from the activity's id. Page and prize both go by stateOf,
 * so the button that a client shows and the claim that is accepted follow the same rule.
 */
#include "server/web/Activities.h"

#include <algorithm>

#include "server/web/Files.h"
#include "server/web/WebText.h"
#include "server/wire/Decimal.h"

namespace server {
namespace {

constexpr std::string_view kPictureFolder = "/images/";
constexpr const char* kPeriod = "长期有效";
/// Raise it when the pictures change, and clients will fetch them again.
constexpr size_t kPictureVersion = 1;

/// What the claim button of a page does.
enum State : size_t { LeadsToShop, Claimable, Claimed };

struct Activity {
    std::string_view id;
    const char* title;
    const char* summary;
    const char* rules;
    /// The client files these under the last 19 and 24 characters of their addresses, so that is their
    /// length.
    const char* logo;
    const char* picture;
    bool needsPayment;
    Amount prize;

    // The ledger's key, such as "activity 1". With another id the ledger would be asked about a
    // new name, and earlier claims would no longer count.
    std::string claimName() const { return "activity " + std::string(id); }
};

// The amounts stand three times, in the summary, in the rules and in the prize. Only the prize is
// granted, so change all three together.
constexpr Activity kActivities[] = {
    {"1",
     "新人见面礼",
     "初来乍到，送你6666金币和8颗钻石",
     "1. 所有玩家均可参加，每个账号限领一次。\n2. 奖励为6666金币和8颗钻石。\n3. 点击“领取”后，奖励立即到账。",
     "activity_logo_1.png",
     "activity_picture_001.png",
     false,
     {.coins = 6666, .diamonds = 8}},
    {"2",
     "首充有好礼",
     "充值任意金额，再送50000金币和10颗钻石",
     "1. 充值任意金额后即可领取，每个账号限领一次。\n2. 奖励为50000金币和10颗钻石。\n3. "
     "可与首次充值的双倍钻石同时享受。",
     "activity_logo_2.png",
     "activity_picture_002.png",
     true,
     {.coins = 50'000, .diamonds = 10}},
};

const Activity* activityOf(const HttpRequest& request) {
    const auto* found = std::ranges::find(kActivities, request.field("id"), &Activity::id);
    return found == std::end(kActivities) ? nullptr : found;
}

Account* playerOf(World& world, const HttpRequest& request) {
    // A missing or malformed id becomes kNobody, so callers must be ready for a null account.
    return world.accounts().find(parseDecimal<PlayerId>(request.field("qjwyid")).value_or(kNobody));
}

// The page sends this as a number, so the order of State matters to the client. Activity "2" gives
// 0 while chargeTotal is 0, 1 after a payment, and 2 once it is claimed.
State stateOf(const Activity& activity, const Account& player, Ledger& ledger) {
    if (ledger.hasClaimed(player, activity.claimName())) return Claimed;
    return activity.needsPayment && player.chargeTotal == 0 ? LeadsToShop : Claimable;
}

std::string address(const HttpRequest& request, const char* picture) {
    return "http://" + request.host + std::string(kPictureFolder) + picture;
}

}  // namespace

HttpReply Activities::list(const HttpRequest& request) const {
    WebText out;
    out.number(std::size(kActivities));
    for (const Activity& activity : kActivities) {
        out.number(0)
            .number(0)
            .text(activity.id)
            .number(kPictureVersion)
            .text(address(request, activity.logo));
        out.text(activity.title).text(kPeriod).text(activity.summary);
    }
    return {out.bytes()};
}

HttpReply Activities::page(const HttpRequest& request) {
    const Activity* activity = activityOf(request);
    const Account* player = playerOf(world_, request);
    if (!activity || !player) return HttpReply::notFound();

    WebText out;
    out.text(activity->title).text(kPeriod).text(activity->summary).text(activity->rules);
    out.number(kPictureVersion)
        .text(address(request, activity->picture))
        .number(stateOf(*activity, *player, ledger_));
    return {out.bytes()};
}

HttpReply Activities::claimPrize(const HttpRequest& request) {
    const Activity* activity = activityOf(request);
    Account* player = playerOf(world_, request);
    // The order counts: the state is checked first, then the claim is recorded, and the prize is
    // granted only if the ledger accepted the claim. A repeated request finds Claimed and gets
    // "0".
    const bool claimed = activity && player && stateOf(*activity, *player, ledger_) == Claimable &&
                         ledger_.claim(*player, activity->claimName());
    if (claimed) ledger_.grant(*player, activity->prize);
    return HttpReply::outcome(claimed);
}

bool Activities::servesPicture(std::string_view path) {
    return path.starts_with(kPictureFolder);
}

HttpReply Activities::picture(const HttpRequest& request) const {
    for (const Activity& activity : kActivities) {
        for (const char* name : {activity.logo, activity.picture}) {
            // The whole path must equal a name from the table, so no other part of a request ever
            // becomes a file name.
            if (request.path == std::string(kPictureFolder) + name)
                return servePicture(world_.options().assetsDir, name);
        }
    }
    return HttpReply::notFound();
}

}  // namespace server
