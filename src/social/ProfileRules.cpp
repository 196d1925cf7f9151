/*
 * Holds the stateless rules of the profile screens: how names and gift values are written, which
 * picture an item has, and why an action is refused. Each refusal function tests its conditions in
 * order and returns the text of the first that fails, so the order decides which message the
 * player sees.
 */
#include "social/ProfileRules.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"

namespace jinhua::rules {

using namespace engine;

namespace {

/// The field on the wire has one more, for the terminator.
constexpr size_t kProfileTextBytes = 64;

}  // namespace

std::string marriedName(const std::string& name, int sex, const std::string& spouseName) {
    return format(sex == SEX_FEMALE ? "%s(%s的老婆)" : "%s(%s的老公)", name, spouseName);
}

std::string shortGiftValue(int64_t coins) {
    // Exactly 10,000 is still written in full. Above that the decimal is cut, not rounded: 25,999
    // gives 2 and 5,999 / 1,000 = 5, so "2.5万".
    if (coins <= 10'000) return std::to_string(coins);
    return format("%lld.%lld万", coins / 10'000, coins % 10'000 / 1000);
}

const char* itemPicture(int itemId) {
    switch (itemId) {
        case ITEM_JIN_BI_KA: return "daojuda_01.png";
        case ITEM_HUAN_PAI_KA: return "daojuda_02.png";
        case ITEM_JIA_BEI_KA: return "daojuda_03.png";
        case ITEM_TI_REN_KA: return "daojuda_04.png";
        case ITEM_FANG_JIAN_KA: return "daojuda_06.png";
        case ITEM_GAI_MING_KA: return "daojuda_07.png";
        // The VIP packs are a range of ids, both ends included, that shares one picture.
        default: return isVipGiftPack(itemId) ? "daojuda_08.png" : nullptr;
    }
}

bool isVipGiftPack(int itemId) {
    return itemId >= ITEM_VIP_GIFT_FIRST && itemId <= ITEM_VIP_GIFT_LAST;
}

const char* kickRefusal(int kickCards, int ownVipLevel, const PlayerInfo& target) {
    if (kickCards < 1) return "抱歉，您踢人卡不足，请购买再来";
    // An equal VIP level is enough for a kick.
    if (ownVipLevel < target.vipLevel) return "抱歉，您vip等级比对方低";
    if (target.status == SEAT_IN_HAND) return "抱歉，不能踢游戏中的玩家";
    return nullptr;
}

const char* renameRefusal(std::string_view name, int renameCards) {
    if (utf8::length(name) > kNicknameCharacters) return "昵称不能超过6个汉字";
    if (renameCards < 1) return "改名卡用完了，请购买后再试";
    return nullptr;
}

const char* profileTextsRefusal(std::string_view signature, std::string_view contact,
                                std::string_view place) {
    if (utf8::length(signature) > kProfileTextCharacters) return "个性签名不能超过20个汉字，请修改";
    if (utf8::length(contact) > kProfileTextCharacters) return "联系方式不能超过20个汉字，请修改";
    if (utf8::length(place) > kProfileTextCharacters) return "所在地不能超过20个汉字，请修改";
    // A text within 20 characters can still be too many bytes: 20 Chinese characters of three
    // bytes make 60 and fit, but 17 emoji of four bytes make 68 and do not.
    if (signature.size() > kProfileTextBytes) return "个性签名太长了，请修改";
    if (contact.size() > kProfileTextBytes) return "联系方式太长了，请修改";
    if (place.size() > kProfileTextBytes) return "所在地太长了，请修改";
    return nullptr;
}

}  // namespace jinhua::rules
