/*
 * Answers questions about gifts and like packs from constant tables, where a gift's local id or a
 * pack's mode is the index.
 */
#include "model/SocialRules.h"

#include "model/GameTypes.h"

namespace jinhua::rules {
namespace {

constexpr const char* kGiftNames[kGiftCount] = {
    "爱心",     "丘比特",   "普通婚戒",   "爱情玫瑰", "百合花",   "爱情气球", "连心巧克力",
    "美味曲奇", "游艇",     "跑车",       "豪宅",     "金砖",     "一箱美钞", "私人飞机",
    "大钻石",   "明牌衣服", "女式晚礼服", "高档西服", "奢华墨镜", "华贵项链",
};

// The position is the mode, so a reordering changes what each mode buys. Mode 0 has no price.
constexpr ZanPack kZanPacks[kZanPackCount] = {
    {.likes = 1},
    {.likes = 5, .coinPrice = 2000},
    {.likes = 15, .coinPrice = 5000},
    {.likes = 50, .coinPrice = 15'000},
    {.likes = 250, .diamondPrice = 5},
    {.likes = 500, .diamondPrice = 10},
    {.likes = 1000, .diamondPrice = 20},
};

}  // namespace

std::string giftName(int localId) {
    return localId >= 0 && localId < kGiftCount ? kGiftNames[localId] : "";
}

std::string giftPicture(int localId) {
    if (localId < kRomanticGiftCount) return "langman_" + std::to_string(localId + 1) + ".png";
    // The count starts again here: the id equal to kRomanticGiftCount gives "shehua_1.png".
    return "shehua_" + std::to_string(localId - kRomanticGiftCount + 1) + ".png";
}

ZanPack zanPack(int mode) {
    // An unknown mode also has no price; its 0 likes tell it from the free pack.
    return mode >= 0 && mode < kZanPackCount ? kZanPacks[mode] : ZanPack{};
}

}  // namespace jinhua::rules
