#include "server/shop/RuleBook.h"

#include "server/core/Plist.h"

namespace server {
namespace {

uint32_t bit(int number) {
    return number >= 0 && number < 32 ? 1U << number : 0;
}

std::vector<Task> readTasks(const std::string& path) {
    const Plist file = readPlist(path).value_or(Plist());
    std::vector<Task> tasks;
    while (tasks.size() < file.keys.size()) {
        const Plist& entry = file[std::to_string(tasks.size())];
        tasks.push_back(
            {.kind = entry["tp"].number(),
             .target = entry["targetCount"].number(),
             .room = entry["changCi"].number(),
             .argument = entry["serverType2"].number(),
             .doneFlag = bit(entry["serverType2"].number()),
             .claimedFlag = bit(entry["serverType"].number()),
             .reward = {.coins = entry["coinReward"].number(), .vouchers = entry["duiHuanReward"].number()}});
    }
    return tasks;
}

}  // namespace

int64_t RuleBook::giftValue(const Account& player) const {
    int64_t value = 0;
    for (int kind = 0; kind < kGiftKinds; ++kind)
        value += int64_t{player.giftCounts[kind]} * giftPrices[kind];
    return value;
}

std::optional<RuleBook> RuleBook::load(const std::string& assetsDir) {
    RuleBook book{readTasks(assetsDir + "/dailyTask.plist"), readTasks(assetsDir + "/systemTask.plist")};
    const Plist prices = readPlist(assetsDir + "/giftPrice.plist").value_or(Plist());
    if (book.dailyTasks.empty() || book.systemTasks.empty() || prices.items.size() != kGiftKinds)
        return std::nullopt;
    for (int kind = 0; kind < kGiftKinds; ++kind) book.giftPrices[kind] = prices.items[kind].number();
    return book;
}

}  // namespace server
