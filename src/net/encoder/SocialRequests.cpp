// Other players: profiles, likes, friends, gifts, private chat and marriage.

#include "net/encoder/Layout.h"

namespace jinhua::encoder {
namespace {

namespace log = engine::log;

// Shares `reqQjwyid` with `applyFriend`, so the model holds the id of whichever request was built
// last.
void lookUpPlayer(Draft& draft) {
    draft.model.reqQjwyid = draft.id("iqjwyid");
    draft.out.i64(13, draft.model.reqQjwyid);
}

// The id takes 8 bytes from 13 and the mode one byte at 21, which gives the total of 22.
void like(Draft& draft) {
    draft.model.reqZanQjwyid = draft.id("lcharqjwyid");
    draft.model.reqZanMode = draft.lowByte("iMode");
    draft.out.i64(13, draft.model.reqZanQjwyid).u8(21, draft.model.reqZanMode);
}

// Runs before `applyFriend`, so a refusal leaves `reqQjwyid` alone. A player whom the model no
// longer knows is refused too, since the friend state cannot be read then.
bool isAStranger(const Draft& draft) {
    const RoleInfo* role = draft.model.getRoleInfoByID(draft.id("lzdqjwyid"));
    if (!role) {
        log::debug("被更新掉了，不能再发好友申请。");
        return false;
    }
    switch (role->getFriendType()) {
        case FRIEND_YES: log::debug("已成为好友就不要再加了"); return false;
        case FRIEND_ASKED_BY_OTHER: log::debug("都收到好友请求了，就不要再发了"); return false;
        case FRIEND_ASKED_BY_ME: log::debug("已请求成功了，就不要再请求了"); return false;
        default: return true;
    }
}

void applyFriend(Draft& draft) {
    draft.model.reqQjwyid = draft.id("lzdqjwyid");
    log::debug("骚年，发好友请求吧");
    draft.out.i64(13, draft.model.reqQjwyid);
}

// The message index stays in the model; the server is told just the player's id.
void agreeFriend(Draft& draft) {
    draft.model.reqMessageIndex = draft.number("messageIndex");
    draft.out.i64(13, draft.id("lzdqjwyid"));
}

// Remembers the client's gift number but sends the server's id for it. With an 8-byte id and a
// 4-byte gift the message ends at 25.
void gift(Draft& draft) {
    ControlCenter& model = draft.model;
    model.reqGiftRoleID = draft.id("roleID");
    model.reqGiftID = draft.number("giftID");
    draft.out.i64(13, model.reqGiftRoleID).i32(21, model.getGiftServerID(model.reqGiftID));
}

void askIfOnLine(Draft& draft) {
    draft.model.reqChatRoleID = draft.id("roleID");
    draft.out.i64(13, draft.model.reqChatRoleID);
}

// The total of 171 leaves 171 - 21 = 150 bytes for the line, so a change of `kChatLineBytes` also
// concerns the table entry.
void chat(Draft& draft) {
    draft.out.i64(13, draft.id("roleID")).text(21, kChatLineBytes, draft.text("content"));
}

// This id travels as a text of 100 bytes, unlike the 8-byte player ids of the other requests.
void propose(Draft& draft) {
    draft.out.text(13, 100, draft.text("qiuHunID"));
}

// The parameters hold just the answer. The id comes from `qiuHunQjwyid`, which must therefore be
// in the model before this request is built.
void answerProposal(Draft& draft) {
    draft.model.reqAnswerMode = draft.lowByte("iMode");
    draft.out.i64(13, draft.model.qiuHunQjwyid).u8(21, draft.model.reqAnswerMode);
}

void divorce(Draft& draft) {
    draft.out.text(13, 100, draft.text("_id"));
}

constexpr Layout kLayouts[] = {
    {MSG_ON_LINE_ROLE_INFO, 21, lookUpPlayer},
    {MSG_SELF_ZAN, 22, like},
    {MSG_GET_FRIEND_ID},
    {MSG_SELF_APPLY_FRIEND, 21, applyFriend, isAStranger},
    {MSG_SELF_AGREE_FRIEND, 21, agreeFriend},
    {MSG_SELF_GIFT, 25, gift},
    {MSG_IS_ON_LINE, 21, askIfOnLine},
    {MSG_SELF_CHAT, 171, chat},
    {MSG_QIU_HUN, 113, propose},
    {MSG_ANSWER_QIU_HUN, 22, answerProposal},
    {MSG_SELF_LI_HUN, 113, divorce},
    {MSG_LIN_HUI_QIU_HUN_YA_JIN},
};

}  // namespace

std::span<const Layout> socialLayouts() {
    return kLayouts;
}

}  // namespace jinhua::encoder
