/*
 * Feeds hand-built web replies to the ranking and activity readers, in which a text follows its
 * length in bytes as four digits. Cutting a good reply at each byte, or spoiling one digit, shows
 * that the records before the damage are kept and the rest is dropped. Picture names are checked
 * through the activity list too, since they are worked out while an entry is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "model/CoinText.h"
#include "net/WebActivities.h"
#include "net/WebRanking.h"

namespace jinhua {
namespace {

std::string field(const std::string& text) {
    return engine::format("%04zu", text.size()) + text;
}

std::string activityWith(const std::string& address) {
    return "00000000" + field("7") + "0003" + field(address) + field("head") + field("date") +
           field("detail");
}

TEST(WebReplies, ARankingEndsAtItsFirstBrokenRecord) {
    // After 0001 come four counted fields: 0006 with lee__0, 0010 with 4294967297, 0001 with 1,
    // and 0010 with 5000000000. Both long numbers exceed 32 bits; the first would shrink to 1 if
    // cut to them.
    const std::string good =
        "00010006lee__000104294967297000110010"
        "5000000000";
    const std::vector<WebRankRow> rows = {{"游客lee", 4'294'967'297, 1, 5'000'000'000}};
    // The count 9999 promises more records than follow, so the end of the text has to stop the
    // reader.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        EXPECT_EQ(readWebRanking("9999" + good + good.substr(0, cut)), rows) << cut;
    }
    for (const char* broken :
         {"000x0001a000110001100011", "00020001a0001x0001100011", "00020001a00011000110002 1"}) {
        EXPECT_EQ(readWebRanking("0003" + good + broken + good), rows) << broken;
    }
    EXPECT_EQ(readWebRanking("0001" + good + good), rows);
    EXPECT_EQ(readWebRanking("00010001" + field(std::string(50, 'a')) + "000110001100011").at(0).name.size(),
              39U);
    EXPECT_FALSE(readWebRankNotice("0005abc"));
}

TEST(WebReplies, ARankedAmountIsCutAndNotRounded) {
    EXPECT_EQ(rankCoinText(10'000), "10000");
    EXPECT_EQ(rankCoinText(10'001), "1.0万");
    // This is 12.3999万, which rounding would turn into 12.4万.
    EXPECT_EQ(rankCoinText(123'999), "12.3万");
}

TEST(WebReplies, OnlyWholeActivitiesAreRead) {
    const std::string entry = activityWith("http://host/a.png");
    for (size_t cut = 0; cut < entry.size(); ++cut) {
        EXPECT_EQ(readActivityList("0002" + entry + entry.substr(0, cut)).size(), 1U) << cut;
    }
    const std::string page =
        "0001h0001d0001t0005rules0002" + field("http://host/activity_picture_001.png") + "0001";
    for (size_t cut = 0; cut < page.size(); ++cut)
        EXPECT_FALSE(readActivityContent(page.substr(0, cut))) << cut;
    const ActivityContent content = readActivityContent(page).value_or(ActivityContent());
    EXPECT_EQ(content.guiZe, "rules");
    EXPECT_EQ(content.picture.name, "activity_picture_001.png");
    EXPECT_EQ(content.picture.version, 2);
    EXPECT_EQ(content.state, ACTIVITY_CLAIMABLE);
}

TEST(WebReplies, APictureNameStaysInItsFolderAndOffTheGamesKeys) {
    const auto nameOf = [](const std::string& address) {
        return readActivityList("0001" + activityWith(address)).at(0).logo.name;
    };
    EXPECT_EQ(nameOf("https://host/xx_activity_logo_1.png"), "activity_logo_1.png");
    for (const char* address : {"UserName", "", "file:///activity_logo_1.png"})
        EXPECT_EQ(nameOf(address), "");
    for (const char* address :
         {"http://a/b", "http://host/../../../../../../x.png", "http://host/a-key-without-any-dot"}) {
        // Removing the leading hexadecimal digits must leave exactly .png, so no slash or dots of
        // the address survive in the name.
        const std::string name = nameOf(address);
        EXPECT_EQ(name.substr(name.find_first_not_of("0123456789abcdef")), ".png") << address;
    }
}

}  // namespace
}  // namespace jinhua
