#pragma once

#include <string>
#include <string_view>

#include "server/core/Account.h"
#include "server/wire/Wire.h"

/// The requests between players, as a client lays them out. Computer players act by sending these, under the
/// same rules as anyone; a test can make them do so with `LocalServer::sendAs`.
namespace server::request {

/// A gift travels as its kind, 0 to 19, plus this.
constexpr int kFirstGiftId = 10100;

enum class Answer { Accept, Refuse };

inline Writer like(PlayerId to, int pack = 0) {
    return Writer(MSG_SELF_ZAN).i64(13, to).u8(21, pack);
}
inline Writer gift(PlayerId to, int kind) {
    return Writer(MSG_SELF_GIFT).i64(13, to).i32(21, kFirstGiftId + kind);
}
inline Writer askFriend(PlayerId to) {
    return Writer(MSG_SELF_APPLY_FRIEND).i64(13, to);
}
inline Writer acceptFriend(PlayerId asker) {
    return Writer(MSG_SELF_AGREE_FRIEND).i64(13, asker);
}
inline Writer chat(PlayerId to, std::string_view line) {
    return Writer(MSG_SELF_CHAT).i64(13, to).text(21, 150, line);
}
inline Writer horn(std::string_view line) {
    return Writer(MSG_SELF_LA_BA).text(13, 750, line);
}
inline Writer announcement(std::string_view line) {
    return Writer(MSG_SELF_GONG_GAO).text(13, 750, line);
}
inline Writer propose(PlayerId to) {
    return Writer(MSG_QIU_HUN).text(13, 100, std::to_string(to));
}
inline Writer answerProposal(PlayerId proposer, Answer answer) {
    return Writer(MSG_ANSWER_QIU_HUN).i64(13, proposer).u8(21, static_cast<int>(answer));
}
inline Writer divorce(PlayerId spouse) {
    return Writer(MSG_SELF_LI_HUN).text(13, 100, std::to_string(spouse));
}

}  // namespace server::request
