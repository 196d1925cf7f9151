/*
 * Fills a new database with a fixed cast of computer players. A table holds what makes each one a
 * character, and the rest of the account is worked out from the level and the VIP level, so that
 * richer characters also look more experienced.
 */
#include "server/account/ComputerAccounts.h"

namespace server {
namespace {

struct Character {
    const char* name;
    int sex;
    int level;
    int vipLevel;
    int64_t coins;
    const char* place;
    const char* signature;
};

/// Their fortunes are spread so that every room finds its own company.
constexpr Character kCast[] = {
    {"小桃子", kFemale, 2, 0, 38'600, "成都", "新手上路，请多关照"},
    {"阿飞", kMale, 3, 0, 52'300, "广州", "闷到底，不看牌"},
    {"糖糖", kFemale, 4, 0, 74'800, "杭州", "今天手气一定好"},
    {"老周", kMale, 6, 0, 91'200, "西安", "小赌怡情"},
    {"柠檬茶", kFemale, 3, 0, 46'900, "厦门", "输了就去喝奶茶"},
    {"大熊", kMale, 5, 0, 128'400, "哈尔滨", "稳住，我们能赢"},
    {"南方姑娘", kFemale, 7, 0, 156'700, "昆明", "牌品即人品"},
    {"追风少年", kMale, 4, 0, 63'500, "武汉", "快点出牌啊"},
    {"苏小暖", kFemale, 9, 0, 268'000, "苏州", "愿你被好牌温柔以待"},
    {"三叔", kMale, 11, 1, 342'000, "长沙", "姜还是老的辣"},
    {"月亮湾", kFemale, 10, 0, 415'000, "青岛", "看海，打牌"},
    {"一杯浓茶", kMale, 13, 0, 486'000, "福州", "舍也是得"},
    {"红玫瑰", kFemale, 15, 1, 735'000, "上海", "带刺的才好看"},
    {"江湖小白", kMale, 14, 0, 868'000, "重庆", "人在江湖，牌不由己"},
    {"琉璃", kFemale, 17, 2, 940'000, "南京", "你猜我有没有金花"},
    {"北漂老李", kMale, 18, 0, 690'000, "北京", "下班来两把"},
    {"紫霞", kFemale, 22, 2, 2'380'000, "兰州", "我猜中了开头"},
    {"铁算盘", kMale, 24, 3, 3'160'000, "太原", "每一注都算过"},
    {"冰美人", kFemale, 26, 0, 4'720'000, "大连", "面不改色"},
    {"东海船长", kMale, 28, 3, 5'850'000, "宁波", "风浪越大鱼越贵"},
    {"金凤凰", kFemale, 32, 5, 9'600'000, "深圳", "不鸣则已"},
    {"豹子头", kMale, 35, 4, 12'800'000, "济南", "三条A在向我招手"},
    {"云上仙子", kFemale, 38, 6, 18'500'000, "桂林", "输赢都是浮云"},
    {"钱多多", kMale, 43, 7, 26'800'000, "温州", "交个朋友"},
};

}  // namespace

void createComputerAccounts(Accounts& accounts) {
    // One computer player is enough to skip the whole cast. A restart therefore neither doubles
    // them nor resets their coins, and a character added to the table does not reach a database
    // that already has some.
    if (accounts.findIf([](const Account& account) { return account.computer; })) return;
    for (const Character& character : kCast) {
        Account& account = accounts.create();
        account.computer = true;
        account.name = character.name;
        account.sex = character.sex;
        account.level = character.level;
        account.vipLevel = character.vipLevel;
        account.coins = character.coins;
        account.place = character.place;
        account.signature = character.signature;
        account.accountFlags = kPhotoUploaded | kNameChosen;
        // VIP level 7 gives 280 diamonds, level 0 none.
        account.diamonds = character.vipLevel * 40;
        // Grows with the square of the level: 12 likes at level 2, 5547 at level 43.
        account.likes = character.level * character.level * 3;
        // The divisor rises by 2 with each kind and the division rounds down: level 43 gives 21,
        // 10, 7, 5 and so on, level 2 gives 1 and then zeros.
        for (int kind = 0; kind < kGiftKinds; ++kind)
            account.giftCounts[kind] = character.level / (2 + kind * 2);
        // 60 rounds and 14 wins a level, so they all show the same win rate of about 23 percent.
        account.totalPlayCount = character.level * 60;
        account.totalWinCount = character.level * 14;
    }
}

}  // namespace server
