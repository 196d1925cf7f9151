/*
 * Pays out a task only when the server's own record shows it finished and its claimed bit is still
 * free. Client requests reach `claimDaily` or `claimSystem` with an index into the matching table
 * of the rule book. Both check progress first, then claim the bit, then credit the reward, so an
 * early request uses nothing up and a repeat pays nothing.
 */
#include "server/shop/Tasks.h"

#include "server/shop/Calendar.h"
#include "server/shop/Prices.h"

namespace server {
namespace {

constexpr int kNotFinished = 2;
constexpr int kAlreadyClaimed = 34;

// The values of both enums start at 0, so a task's `kind` has a meaning only together with the
// table it came from. `claimSystem` also relies on `PhotoUploaded` and `GoodsBought` coming first.
enum DailyKind { Free, HandsPlayed, HandsWon, TimeWindow, HandDealt, Welfare, TimeOnline, Share };
enum SystemKind { PhotoUploaded, GoodsBought, Upgraded, Registered };

constexpr size_t kLevelWelfareTask = 18;
constexpr size_t kVipWelfareTask = 19;
/// From here on a daily task's claimed bit is in `taskFlags`.
constexpr size_t kFirstTaskInTaskFlags = 20;
constexpr size_t kRegistrationTask = 3;
constexpr int kNeedsVip = 1;

// A room without a counter of its own gives 0, so a task set there stays below any positive
// target.
int handsPlayed(const Account::Daily& daily, int room) {
    switch (room) {
        case 0: return daily.playCount;
        case 2: return daily.playCountRoom2;
        case 3: return daily.playCountRoom3;
        default: return 0;
    }
}

int handsWon(const Account::Daily& daily, int room) {
    switch (room) {
        case 0: return daily.winCount;
        case 3: return daily.winCountRoom3;
        case 4: return daily.winCountRoom4;
        case 5: return daily.winCountRoom5;
        default: return 0;
    }
}

// Both ends count: window 1 runs from minute 720 to minute 750, so 12:30 still passes and 12:31
// does not.
bool isInWindow(int window, int minute) {
    constexpr int kStarts[] = {9 * 60, 12 * 60, 15 * 60, 18 * 60, 21 * 60 + 30};
    constexpr int kMinutes = 30;
    return window >= 0 && window < std::ssize(kStarts) && minute >= kStarts[window] &&
           minute <= kStarts[window] + kMinutes;
}

/// The client counts its time online by adding up frame times in a float, which can run a little fast.
bool hasStayed(int64_t seconds, int needed) {
    // The allowance is 2 seconds plus a whole-number hundredth of the target. For 600 seconds it
    // is 2 + 6, so 592 seconds are enough.
    return seconds + 2 + needed / 100 >= needed;
}

}  // namespace

Tasks::Tasks(World& world, const RuleBook& rules) : world_(world), rules_(rules) {
    world.events().loggedIn.subscribe(
        [this](const Account& player) { loginTimes_[player.id] = world_.seconds(); });

    world.handle(MSG_DAILY_TASK_INFO, 14, [this](Account& player, const Reader& in) {
        const int result = claimDaily(player, in.u8(13));
        // Success is told by the length alone: the client takes any status for a failure.
        world_.send(player,
                    result == kOk ? Writer(in.code()).i32(13, in.u8(13)) : statusMessage(in.code(), result));
    });
    world.handleWithStatus(MSG_SYSTEM_TASK_INFO, 14, [this](Account& player, const Reader& in) {
        return claimSystem(player, in.u8(13));
    });
    world.handleWithStatus(MSG_REGISTER_TASK_INFO, kHeadSize, [this](Account& player, const Reader&) {
        return claimSystem(player, kRegistrationTask);
    });
    // The upgrade task belonged to an earlier version; today's client neither lists it nor credits its
    // reward.
    world.handleWithStatus(MSG_UPGRADE_TASK_INFO, kHeadSize,
                           [](Account&, const Reader&) { return kNotFinished; });
}

int Tasks::claimDaily(Account& player, size_t index) {
    if (index >= rules_.dailyTasks.size()) return kNotFinished;
    const Task& task = rules_.dailyTasks[index];
    if (dailyProgress(player, task) < task.target) return kNotFinished;
    // A reference, so that the bit is set in the account itself. Index 19 still uses `flags`,
    // index 20 uses `taskFlags`.
    uint32_t& flags = index < kFirstTaskInTaskFlags ? player.daily.flags : player.daily.taskFlags;
    if (!claimBit(flags, task.claimedFlag)) return kAlreadyClaimed;

    // A copy, because the two welfare tasks replace the coins with a sum that depends on the
    // player, while the rule book is shared.
    Amount reward = task.reward;
    if (index == kLevelWelfareTask) reward.coins = levelWelfare(player.level);
    if (index == kVipWelfareTask) reward.coins = vipWelfare(player.vipLevel);
    credit(player, reward);
    return kOk;
}

int Tasks::claimSystem(Account& player, size_t index) const {
    if (index >= rules_.systemTasks.size()) return kNotFinished;
    const Task& task = rules_.systemTasks[index];
    // The first two kinds read a done bit, and `Registered` asks for an account that is no guest.
    // Any other kind counts as not done.
    const bool done = task.kind <= GoodsBought ? (player.accountFlags & task.doneFlag) != 0
                                               : task.kind == Registered && !player.isGuest();
    if (!done) return kNotFinished;
    if (!claimBit(player.accountFlags, task.claimedFlag)) return kAlreadyClaimed;
    credit(player, task.reward);
    return kOk;
}

// Yes-or-no kinds give 1 or 0, so a target above 1 would put them out of reach.
int Tasks::dailyProgress(const Account& player, const Task& task) {
    switch (task.kind) {
        case Free:
        case Share: return 1;
        case HandsPlayed: return handsPlayed(player.daily, task.room);
        case HandsWon: return handsWon(player.daily, task.room);
        case TimeWindow: return isInWindow(task.argument, minuteOfDay(world_));
        // `taskFlags` also holds the claimed bits from index 20 on, so a done bit must not
        // coincide with one of them.
        case HandDealt: return (player.daily.taskFlags & task.doneFlag) != 0;
        case Welfare: return task.argument != kNeedsVip || player.vipLevel > 0;
        case TimeOnline: return hasStayed(world_.seconds() - loginTimes_[player.id], task.argument);
        default: return 0;
    }
}

}  // namespace server
