/*
 * Puts requests to the client's encoder and compares the bytes that come out with messages built
 * field by field at fixed offsets. Each message starts with a 13-byte head, so a body begins at
 * offset 13. The model is a second input: requests take names, keys and table numbers from it and
 * leave flags in it, so the order of the calls inside a test matters.
 */
#include "net/NetFixture.h"

namespace jinhua::test {
namespace {

using namespace std::string_literals;

// As a password, abc travels as this digest in requests 1 and 3, but as plain text in request 2.
constexpr const char* kMd5OfAbc = "900150983cd24fb0d6963f7d28e17f72";

class Encoder : public NetFixture {
protected:
    /// Every byte but the head's constant fields and checksum must be as in `expected`.
    void expectSent(const Wire& expected, engine::Dictionary params = {}) {
        // An older message would spoil the count below, so the list must start empty.
        sent.clear();
        ask(expected.code(), std::move(params));
        ASSERT_EQ(sent.size(), 1u) << expected.code();
        // Zeroes bytes 4 to 7 and 9 to 12 of what was sent. Byte 8, between them, is still
        // compared.
        EXPECT_EQ(Wire(sent[0]).i32(4, 0).i32(9, 0).bytes(), expected.bytes()) << expected.code();
    }
};

TEST_F(Encoder, WritesTheHeadWithTheChecksumOfTheBody) {
    ask(MSG_HEART_BREAK);
    link.dispatchResponseCallbacks();
    ask(MSG_SELF_ACTION, {{"iActionMode", 3}, {"iKuoZhanNumber", 4}});
    // A bare head: length 13, code 11 and, with no body to sum, a checksum of 0. The s suffix is
    // needed because a plain literal would end at its first zero byte.
    EXPECT_EQ(sent.at(0).bytes(), "\x00\x0D\x00\x0B\x00\x00\x00\x01\x00\x00\x00\x00\x00"s);
    // Length 18, code 21, then the checksum in bytes 9 to 12. Mode 3 goes out as 13 (0x0D) in the
    // body's first byte, while the model keeps 3.
    EXPECT_EQ(sent.at(1).bytes(),
              "\x00\x12\x00\x15\x00\x00\x00\x01\x00\x39\xDF\xF7\xB5\x0D\x00\x00\x00\x04"s);
    EXPECT_EQ(model.reqActionMode, 3);
}

TEST_F(Encoder, AccountRequests) {
    model.sessionKey = std::string(45, 'k');
    expectSent(Wire(0, 19));
    expectSent(Wire(1, 201).text(127, "test-install").i32(167, 99999).text(171, "hw"),
               {{"hardwareid", "hw"}});
    EXPECT_FALSE(model.isAccountLogin);
    // The name field runs from 17 to 81, so 70 characters are cut to 65.
    expectSent(Wire(1, 201).text(17, std::string(65, 'n')).text(82, kMd5OfAbc).i32(167, 99999),
               {{"username", std::string(70, 'n')}, {"password", "abc"}});
    EXPECT_TRUE(model.isAccountLogin);
    expectSent(Wire(2, 157).text(17, "dev").text(57, "lee").text(113, "abc").i32(153, 99999),
               {{"deviceid", "dev"}, {"username", "lee"}, {"password", "abc"}});
    expectSent(Wire(3, 162).text(17, "lee").text(73, kMd5OfAbc).text(118, "new").i32(158, 99999),
               {{"username", "lee"}, {"oldpassword", "abc"}, {"newpassword", "new"}});
    // The password given here is not sent; the session key goes in its place.
    expectSent(Wire(10, 171).text(17, "lee").text(82, model.sessionKey).i32(167, 99999),
               {{"username", "lee"}, {"password", "abc"}});
    expectSent(Wire(10, 171).text(82, model.sessionKey).text(127, "test-install").i32(167, 99999));

    model.name = "lee";
    model.sex = SEX_MALE;
    expectSent(Wire(26, 397).text(13, "lee").u8(53, 1).text(54, "a").text(119, "b").text(184, "c"),
               {{"gxqm", "a"}, {"lxfs", "b"}, {"szd", "c"}});
    expectSent(Wire(26, 397).text(13, "Lee"), {{"name", "Lee"}, {"sex", 0}});
    // The second request named no gxqm, so the value from the first must still be there.
    EXPECT_EQ(model.editGxqm, "a");
    expectSent(Wire(67, 54).text(13, "Li").u8(53, 1), {{"sZhuCharName", "Li"}, {"iSex", 1}});
    expectSent(Wire(48, 25).i32(13, 1).i32(17, 50001), {{"iWupinNumber", 50001}, {"iNumber", 9}});
}

TEST_F(Encoder, TableRequests) {
    model.tableNum = 17;
    expectSent(Wire(15, 14).u8(13, 3), {{"roomType", 3}});
    // The table is the model's 17, not the 5 passed in. An id given as decimal text is sent as a
    // 64-bit number.
    expectSent(Wire(19, 43).u8(13, 1).u8(14, 1).i32(15, 17).i64(19, kAnn).i32(27, 2).i64(31, kMe).i32(39, 4),
               {{"ifchangetable", 1},
                {"ifbeiti", 1},
                {"iTableNum", 5},
                {"iTiRenZheQjwyid", "6000000002"},
                {"iTiRenZheSeatNum", 2},
                {"iBeiTiZheQjwyid", kMe},
                {"iBeiTiZheSeatNum", 4}});
    expectSent(Wire(21, 18).u8(13, 2).i32(14, 5000), {{"iActionMode", 2}, {"iKuoZhanNumber", 5000}});
    expectSent(Wire(25, 21).i32(13, 9).i32(17, 2), {{"iTableNum", 9}, {"iSeatNum", 2}});
    // A missing _iToSeatNum goes out as -1, which keeps it apart from the explicit 0 below.
    expectSent(Wire(54, 30).u8(13, 1).i32(14, 7).i32(26, -1), {{"_iKjyOrBq", 1}, {"_iNumber", 7}});
    expectSent(Wire(54, 30), {{"_iToSeatNum", 0}});
    expectSent(Wire(56, 121).text(13, std::string(108, 'x')), {{"_schatcontent", std::string(120, 'x')}});
    expectSent(Wire(69, 25).i64(13, kAnn).i32(21, 2), {{"lcharqjwyid", kAnn}, {"iSeatNum", 2}});
}

TEST_F(Encoder, SocialRequests) {
    model.roleInfos.put(RoleInfo::create(kAnn));
    model.qiuHunQjwyid = kBob;
    expectSent(Wire(27, 21).i64(13, kAnn), {{"iqjwyid", kAnn}});
    expectSent(Wire(28, 22).i64(13, kAnn).u8(21, 4), {{"lcharqjwyid", kAnn}, {"iMode", 4}});
    expectSent(Wire(31, 21).i64(13, kAnn), {{"lzdqjwyid", kAnn}});
    expectSent(Wire(32, 21).i64(13, kAnn), {{"lzdqjwyid", kAnn}, {"messageIndex", 3}});
    expectSent(Wire(35, 25).i64(13, kAnn).i32(21, 10107), {{"roleID", kAnn}, {"giftID", 7}});
    expectSent(Wire(49, 21).i64(13, kAnn), {{"roleID", kAnn}});
    expectSent(Wire(50, 171).i64(13, kAnn).text(21, "你好"), {{"roleID", kAnn}, {"content", "你好"}});
    expectSent(Wire(88, 113).text(13, "6000000002"), {{"qiuHunID", kAnn}});
    expectSent(Wire(90, 22).i64(13, kBob).u8(21, 1), {{"iMode", 1}});
    expectSent(Wire(93, 113).text(13, "6000000002"), {{"_id", "6000000002"}});
}

TEST_F(Encoder, ShopBoardAndBetRequests) {
    model.adminLevel = 5;
    expectSent(Wire(34, 22).i32(13, 80002).i32(17, 1).u8(21, 1), {{"iCharNumber", 104}, {"cJBorYB", 1}});
    expectSent(Wire(37, 763).text(13, "hear"), {{"content", "hear"}});
    expectSent(Wire(40, 763).text(13, std::string(750, 'x')), {{"content", std::string(800, 'x')}});
    // Only the sent text is cut to 750 characters; the model keeps all 800 behind the prefix.
    EXPECT_EQ(model.getSendBoardInfo()->text, "[玩家]" + std::string(800, 'x'));
    expectSent(Wire(42, 14).u8(13, 32), {{"iTaskIndex", 32}});
    expectSent(Wire(43, 14).u8(13, 2), {{"iTaskIndex", 2}});
    expectSent(Wire(53, 4017).i32(13, 2).text(17, "order"), {{"iPTType", 2}, {"dingdannumber", "order"}});
    expectSent(Wire(60, 14).u8(13, 1), {{"iModeType", 0}});
    expectSent(Wire(63, 119).text(13, "code").u8(114, 1), {{"serialNumber", "code"}, {"type", 1}});
    expectSent(Wire(68, 92).i32(13, 9).text(17, "555").text(42, "Li").text(67, "42"),
               {{"iDHSort", 9}, {"pnumber", "555"}, {"name", "Li"}, {"qq", "42"}});
    expectSent(Wire(77, 17).i32(13, 6), {{"type", 6}});
    EXPECT_TRUE(model.sgjCanBet);
    expectSent(Wire(96, 17).i32(13, 8), {{"type", 8}});
    EXPECT_FALSE(model.sgjCanBet);
    expectSent(Wire(105, 763).text(13, "hi"), {{"_schatcontent", "hi"}});
    for (int code : {12, 13, 14, 17, 20, 23, 24, 30, 33, 47, 52, 61, 62, 64,  65, 66,
                     71, 73, 74, 75, 76, 78, 81, 84, 85, 87, 95, 97, 98, 103, 104}) {
        expectSent(Wire(code, 13));
    }
    EXPECT_TRUE(model.chouBaoPending);
    EXPECT_EQ(model.sscResultState, SSC_RESULT_ASKED);
}

TEST_F(Encoder, CutsATextAtTheLastWholeCharacter) {
    const std::string thirteen = "一二三四五六七八九十百千万";
    // Thirteen characters of three bytes take 39 of the field's 40. A fourteenth would need 42, so
    // one byte stays unused rather than hold a part of it.
    expectSent(Wire(67, 54).text(13, thirteen), {{"sZhuCharName", thirteen + "亿"}});
    EXPECT_EQ(model.editName, thirteen);
    // This field has 25 bytes, 42 to 66, enough for eight characters (24 bytes).
    expectSent(Wire(68, 92).text(42, "一二三四五六七八"), {{"name", thirteen}});
}

TEST_F(Encoder, SendsNothingAndShowsNoSpinnerForWhatItRefuses) {
    for (int code : {4,  15, 16, 18, 22, 29, 36, 37, 38, 39, 41, 44,   45,   46,
                     51, 55, 57, 59, 70, 80, 86, 89, 91, 92, 94, 4000, 13001}) {
        // Codes 15 and 37 are sent in the tests above, where they carry parameters. A spinner for
        // a refused request would stay up until some unrelated message took it down.
        model.send({code}, true);
    }
    model.send({MSG_RANK, {{"iModeType", 7}}}, true);
    model.send({MSG_SELF_APPLY_FRIEND, {{"lzdqjwyid", kAnn}}}, true);
    for (FriendType type : {FRIEND_YES, FRIEND_ASKED_BY_OTHER, FRIEND_ASKED_BY_ME}) {
        model.roleInfos.put(RoleInfo::create(kAnn))->setFriendType(type);
        model.send({MSG_SELF_APPLY_FRIEND, {{"lzdqjwyid", kAnn}}}, true);
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(spinners, 0);
}

TEST_F(Encoder, EachLoudRequestAddsASpinnerAndAnyMessageTakesOne) {
    // Even when sent loudly, these put up no spinner; nor does a quiet request below.
    for (int code : {11, 13, 14, 30, 61, 62, 76, 85, 87}) model.send({code}, true);
    model.send({MSG_PACKAGES}, false);
    EXPECT_EQ(spinners, 0);
    model.send({MSG_UPLOAD_SELF_PHOTO_ID}, true);
    model.send({MSG_PACKAGES}, true);
    // Two loud requests make two spinners, and a message that answers neither still takes one.
    receive(Wire(5000, 13));
    EXPECT_EQ(spinners, 1);
}

}  // namespace
}  // namespace jinhua::test
