// The card table.

#include "net/encoder/Layout.h"

namespace jinhua::encoder {
namespace {

namespace log = engine::log;

// Checks that the key is present, not that its value names an existing room. Without the key no
// message is built.
bool namesARoom(const Draft& draft) {
    return draft.has("roomType");
}

void enterRoom(Draft& draft) {
    draft.out.u8(13, draft.number("roomType"));
    log::debug("自己发送进入房间指令，房间类型%d", draft.number("roomType"));
}

// The fields lie end to end: two flags at 13 and 14, then 4, 8, 4, 8 and 4 bytes from 15 on, which
// ends at 43. The table number is the model's; the rest comes from the parameters.
void exitRoom(Draft& draft) {
    draft.out.u8(13, draft.number("ifchangetable"))
        .u8(14, draft.number("ifbeiti"))
        .i32(15, draft.model.tableNum)
        .i64(19, draft.id("iTiRenZheQjwyid"))
        .i32(27, draft.number("iTiRenZheSeatNum"))
        .i64(31, draft.id("iBeiTiZheQjwyid"))
        .i32(39, draft.number("iBeiTiZheSeatNum"));
    // Affects the log alone, as the fields are already written. Being kicked takes precedence over
    // changing tables.
    if (draft.number("ifbeiti") != 0) {
        log::debug("自己被踢发送退出房间指令");
    } else {
        log::debug(draft.number("ifchangetable") == 0 ? "自己发送退出房间指令" : "自己发送换房指令");
    }
}

void selfAction(Draft& draft) {
    // The server takes a comparison under this number, and answers with the usual one.
    constexpr int kCompareOnTheWire = 13;
    // The model keeps the client's own code, `ACTION_BIPAI` included, because the answer comes
    // back under that one.
    const int action = draft.model.reqActionMode = draft.lowByte("iActionMode");
    const int argument = draft.model.reqKuoZhanNumber = draft.number("iKuoZhanNumber");
    draft.out.u8(13, action == ACTION_BIPAI ? kCompareOnTheWire : action).i32(14, argument);
    switch (action) {
        case ACTION_GENZHU: log::debug("跟注"); break;
        case ACTION_JIAZHU:
            log::debug("加注:%d", argument);
            log::debug("加注----%d", argument);
            break;
        case ACTION_BIPAI: log::debug("比牌----%d", argument); break;
        case ACTION_KANPAI: log::debug("看牌"); break;
        case ACTION_QIPAI: log::debug("弃牌"); break;
        default: break;
    }
}

void reconnectTable(Draft& draft) {
    draft.out.i32(13, draft.number("iTableNum")).i32(17, draft.number("iSeatNum"));
}

// The number ends at 18 and the seat starts at 26, so the 8 bytes between them stay zero. A
// message without `_iToSeatNum` is addressed to `kNoSeat`.
void quickMessage(Draft& draft) {
    draft.out.u8(13, draft.number("_iKjyOrBq"))
        .i32(14, draft.number("_iNumber"))
        .i32(26, draft.has("_iToSeatNum") ? draft.number("_iToSeatNum") : kNoSeat);
}

void tableChat(Draft& draft) {
    draft.out.text(13, 108, draft.text("_schatcontent"));
}

// The id is kept in the model; the seat number is sent but not remembered.
void kick(Draft& draft) {
    const int64_t id = draft.model.reqTiRenQjwyid = draft.id("lcharqjwyid");
    log::debug("Test:---_lcharqjwyid--%lld-", id);
    log::debug("Test:---_iSeatNum--%d-", draft.number("iSeatNum"));
    draft.out.i64(13, id).i32(21, draft.number("iSeatNum"));
}

// The functions written in place here merely log, so those messages have no body. A total must
// reach the end of the last field its function writes: `tableChat` needs 13 + 108 = 121.
constexpr Layout kLayouts[] = {
    {MSG_ENTER_ROOM, 14, enterRoom, namesARoom},
    {MSG_HAND_UP, 13, [](Draft&) { log::debug("自己发送举手准备指令"); }},
    {MSG_EXIT_ROOM, 43, exitRoom},
    {MSG_GAMING_ROOM, 13, [](Draft&) { log::debug("自己发送获取庄家指令"); }},
    {MSG_SELF_ACTION, 18, selfAction},
    {MSG_SELF_REWARD, 13, [](Draft&) { log::debug("发送获取个人奖励"); }},
    {MSG_TABLE_INFO, 13, [](Draft&) { log::debug("发送获取拍桌信息"); }},
    {MSG_RECONNECT_TABLE, 21, reconnectTable},
    {MSG_SELF_LIANG_PAI},
    {MSG_LING_QU_JIU_JI},
    {MSG_SELF_KUAI_JIE, 30, quickMessage},
    {MSG_SELF_TABLE_CHAT, 121, tableChat},
    {MSG_SELF_TI_REN, 25, kick},
};

}  // namespace

std::span<const Layout> tableLayouts() {
    return kLayouts;
}

}  // namespace jinhua::encoder
