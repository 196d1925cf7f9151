/*
 * Checks the rules behind the profile pages as plain functions, without a game or a server. The
 * refusal functions return the message to show, or a null pointer when the action is allowed, and
 * where several reasons apply the order of the checks decides which one is shown.
 */
#include "social/ProfileRules.h"

#include <gtest/gtest.h>

namespace jinhua::rules {
namespace {

// A count of zero or less gives an empty text.
std::string times(int count, const std::string& piece) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST(ProfileRules, AGiftValueAboveTenThousandIsCutToOneDecimal) {
    EXPECT_EQ(shortGiftValue(10'000), "10000");
    // 1.0001 is cut to 1.0, and 25,999 gives 2.5 where rounding would give 2.6.
    EXPECT_EQ(shortGiftValue(10'001), "1.0万");
    EXPECT_EQ(shortGiftValue(25'999), "2.5万");
    EXPECT_EQ(shortGiftValue(50'000'009'000), "5000000.9万");
}

TEST(ProfileRules, AKickIsRefusedForTheCardThenTheVipLevelThenTheHand) {
    PlayerInfo target;
    target.vipLevel = 2;
    target.status = SEAT_IN_HAND;
    // The target gives cause for each refusal at once; every later call removes the reason
    // reported before it.
    EXPECT_STREQ(kickRefusal(0, 1, target), "抱歉，您踢人卡不足，请购买再来");
    EXPECT_STREQ(kickRefusal(1, 1, target), "抱歉，您vip等级比对方低");
    EXPECT_STREQ(kickRefusal(1, 2, target), "抱歉，不能踢游戏中的玩家");
    target.status = SEAT_READY;
    EXPECT_EQ(kickRefusal(1, 2, target), nullptr);
}

TEST(ProfileRules, ANicknameCountsCharactersAndNeedsACard) {
    EXPECT_EQ(renameRefusal(times(6, "花"), 1), nullptr);
    // Too long and without a card: the length is reported first.
    EXPECT_STREQ(renameRefusal(times(7, "花"), 0), "昵称不能超过6个汉字");
    EXPECT_STREQ(renameRefusal("花", 0), "改名卡用完了，请购买后再试");
}

TEST(ProfileRules, TextsAreCheckedForCharactersFirstAndThenForBytes) {
    // Twenty characters of three bytes make 60 bytes, within both limits. Sixteen roses of four
    // bytes make exactly 64, and one more letter breaks only the limit on bytes.
    const std::string full = times(20, "花");
    const std::string bytes64 = times(16, "🌹");
    const std::string bytes65 = bytes64 + "a";
    const std::string many = times(21, "a");
    const struct {
        std::string signature, contact, place;
        const char* refusal;
    } cases[] = {
        {full, bytes64, "", nullptr},
        {many, many, many, "个性签名不能超过20个汉字，请修改"},
        {bytes65, many, many, "联系方式不能超过20个汉字，请修改"},
        {bytes65, bytes65, many, "所在地不能超过20个汉字，请修改"},
        {bytes65, bytes65, bytes65, "个性签名太长了，请修改"},
        {full, bytes65, bytes65, "联系方式太长了，请修改"},
        {full, full, bytes65, "所在地太长了，请修改"},
    };
    for (const auto& each : cases) {
        // EXPECT_STREQ accepts two null pointers as equal, which covers the row without a refusal.
        EXPECT_STREQ(profileTextsRefusal(each.signature, each.contact, each.place), each.refusal);
    }
}

}  // namespace
}  // namespace jinhua::rules
