/*
 * Builds messages from a code, a total size and fields written at fixed offsets. The small
 * builders each fill one layout and return the `Wire`, so a test can overwrite or add single
 * fields before delivery. `comparison` extends `action`, and `dataMessages` gathers the builders'
 * results together with samples written in place. The ids, the table number and the coin amounts
 * are also used by the fixtures and expectations, so changing one here shifts results in the
 * tests.
 */
#pragma once

#include <vector>

#include "support/basics/Wire.h"

/// Well-formed server messages about one small world, for the decoder's tests and its fuzzer. Codes are
/// written as numbers here, so that a wrong number in the client's own list shows.
namespace jinhua::test {

// The three ids lie above 4,294,967,295, so an id cut to 32 bits would no longer match.
constexpr int64_t kMe = 5'000'000'001;
constexpr int64_t kAnn = 6'000'000'002;
constexpr int64_t kBob = 7'000'000'003;
constexpr int kTable = 17;

/// Level 3, with 10,000,000 coins, 100 diamonds and 5000 vouchers; single, and without a best hand.
inline Wire loginRecord() {
    Wire record(10, 596);
    record.text(13, "lee__0").i64(53, kMe).i64(69, 10'000'000).i32(85, 100).i32(89, 5000).i32(93, 3);
    return record.i32(344, -1).i32(473, 2000).i64(479, -1);
}

/// A hand runs at a table of room 3: the player on seat 0 has the turn, Ann is on seat 2 and Bob on seat 4.
inline Wire snapshot(int code = 15) {
    // Each column has one entry per seat. The ids start at 13 with 8 bytes each, so seat 2 is at
    // 29 and seat 4 at 45; -1 marks seats 1 and 3 as empty.
    Wire table(code, 737);
    table.i64(13, kMe).i64(21, -1).i64(29, kAnn).i64(37, -1).i64(45, kBob);
    table.text(58, "lee__0").text(138, "Ann").text(218, "Bob");
    table.i64(283, 10'000'000).i64(299, 5'000'000'000).i64(315, 40'000);
    // Statuses take 4 bytes a seat and bets 8, so seat 4 lands at 339 and 457. The three bets of
    // 1000 make up the pot of 3000 written at 489.
    for (int seat : {0, 2, 4}) table.i32(323 + 4 * seat, 2).i64(425 + 8 * seat, 1000);
    return table.i32(363, 2).text(375, "3,17,0").i32(473, 1).i64(477, 20).i32(485, 1000).i64(489, 3000);
}

// The tests use `change` 0 for an arrival, 1 for a new status and 2 for leaving.
inline Wire seatPush(int change, int64_t id, int seat, int tableStatus = 2) {
    return Wire(18, 174).u16(13, change).i64(15, id).i32(81, kTable).i32(85, tableStatus).i32(89, seat);
}

/// Code 21 is the own action, 22 another player's.
inline Wire action(int code, int mode, int seat, int paid = 0) {
    return Wire(code, 135).u8(14, mode).i32(19, kTable).i32(23, seat).i32(27, paid).i32(39, -1).i32(114, 2);
}

inline Wire comparison(int code, int seat, int askedSeat, int losingSeat) {
    // The first hand belongs to `seat` and the second, after the dollar sign, to `askedSeat`,
    // whichever of them loses.
    return action(code, 3, seat, 2000)
        .i32(15, askedSeat)
        .i32(35, losingSeat)
        .text(43, "14,A|14,B|9,C$2,D|3,D|7,A");
}

inline Wire textReply(int code, std::string_view text) {
    return Wire(code, 113).text(13, text);
}

inline Wire broadcast(int code, std::string_view text) {
    // The 3 at 13 is the length of "Ann". The text ends the message without padding, so a larger
    // length at 17 would point past the end.
    return Wire(code, 19 + text.size()).u8(13, 3).text(14, "Ann").u16(17, text.size()).text(19, text);
}

inline Wire boardEvent(int event, int amount, std::string_view name) {
    // The name length has one byte, so it can describe at most 255 bytes.
    return Wire(39, 19 + name.size()).u8(13, event).i32(14, amount).u8(18, name.size()).text(19, name);
}

inline Wire drawPrizes() {
    return Wire(73, 813).text(13, "500金币|2钻石|10兑换券|踢人卡+2|9000金币");
}

/// One message for every form that is more than a result byte.
inline std::vector<Wire> dataMessages() {
    const std::string annsId = std::to_string(kAnn);
    // In the lists of codes 13 and 14 the names sit at 813 in the order of the ids at 13, each led
    // by its length in one byte, as \3 before Ann.
    return {
        Wire(0, 19).u8(13, 1).u8(16, 127),
        Wire(1, 201).text(82, "key"),
        loginRecord(),
        Wire(11, 13),
        Wire(13, 2313).text(13, annsId + ",8").text(813, "\3Ann\1x"),
        Wire(14, 2313).text(13, "9").text(813, "\1y"),
        snapshot(15),
        Wire(17, 34).i32(13, 2).i32(25, 2).i32(30, 1000),
        seatPush(0, 8, 1),
        textReply(19, "500"),
        Wire(20, 34).i32(14, 2).i32(18, 4).i32(22, 25).i32(30, kTable),
        comparison(21, 0, 2, 2),
        comparison(22, 2, 0, 0),
        textReply(23, "3000$2900$14,A|14,B|9,C$4$12$800"),
        snapshot(24),
        Wire(25, 449),
        Wire(27, 397).text(13, "Ann"),
        Wire(29, 65).text(13, "Ann").i64(53, kAnn).i32(61, 5),
        Wire(30, 110).i64(13, kMe).i64(61, kBob).text(69, "Bob"),
        textReply(31, annsId),
        Wire(45, 61).i64(13, kAnn).text(21, "Ann"),
        textReply(32, annsId),
        Wire(33, 21).i32(13, 70001).i32(17, 3),
        Wire(36, 73).text(13, "Ann").i64(53, kAnn).i64(61, kMe).i32(69, 10100),
        broadcast(38, "hello"),
        boardEvent(5, 123'456, "[Ann]"),
        broadcast(41, "Ann:hi"),
        Wire(42, 17),
        Wire(44, 87).i32(13, kTable).text(21, "2,D|3,D|7,A"),
        textReply(46, annsId),
        textReply(48, "70001+2|70002+1"),
        textReply(49, "1"),
        Wire(51, 171).i64(13, kAnn).text(21, "hi"),
        Wire(53, 24).i32(14, 6),
        Wire(55, 30).i32(18, kTable).i32(22, 2).i32(26, -1),
        Wire(57, 121).text(13, "hi").i32(113, kTable).i32(117, 2),
        Wire(59, 87).i32(13, kTable).i32(17, 2),
        Wire(60, 71).text(13, "Ann"),
        Wire(61, 1224).text(13, "title"),
        Wire(62, 17),
        Wire(63, 119).i32(115, 100),
        Wire(66, 30).text(13, "50001,50002"),
        Wire(70, 33).i32(13, kTable).i32(21, 2),
        drawPrizes(),
        textReply(74, "踢人卡+2"),
        Wire(76, 50).i64(14, 1000).i64(22, 1119).i32(30, 3'000'002),
        Wire(78, 88).i64(29, 900).text(37, "14,B|2,C|3,D"),
        Wire(80, 13),
        Wire(81, 24).i32(14, 6).u8(23, 1),
        Wire(84, 17).i32(13, 100),
        Wire(86, 13),
        textReply(87, "100,2"),
        Wire(89, 65).text(13, "Ann").i64(53, kAnn),
        Wire(90, 113),
        Wire(91, 65).text(13, "Ann").i64(53, kAnn),
        Wire(92, 13),
        Wire(94, 13),
        Wire(97, 162),
        Wire(98, 38).i64(29, 900),
    };
}

}  // namespace jinhua::test
