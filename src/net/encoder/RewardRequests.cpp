// The broadcast board, rankings, tasks, the shop and the rewards.

#include "net/encoder/Layout.h"

namespace jinhua::encoder {
namespace {

constexpr size_t kBoardLineWidth = 750;

// An exact match, not a minimum: level 6 is refused just as level 4 is.
bool isAdministrator(const Draft& draft) {
    constexpr int kAnnouncerLevel = 5;
    engine::log::debug("iAdminLevel---%d", draft.model.adminLevel);
    return draft.model.adminLevel == kAnnouncerLevel;
}

// The model gets the text while the message is built, without waiting for the server's answer.
void announce(Draft& draft) {
    draft.out.text(13, kBoardLineWidth, draft.text("content"));
    draft.model.addSendBoardInfo(BOARD_GONG_GAO, draft.text("content"));
}

// The prefix goes to the model alone; the server receives the bare content.
void horn(Draft& draft) {
    draft.out.text(13, kBoardLineWidth, draft.text("content"));
    draft.model.addSendBoardInfo(BOARD_LA_BA, "[玩家]" + draft.text("content"));
}

// `ranking` uses the same low byte as an array index, so this check has to stay in front of it.
// The mask rules out negative values: -1 becomes 255.
bool namesARanking(const Draft& draft) {
    return draft.lowByte("iModeType") < kRankTypeCount;
}

void ranking(Draft& draft) {
    const int kind = draft.model.curRankType = draft.lowByte("iModeType");
    RankLoadState& state = draft.model.rankLoadState[kind];
    // A ranking that has already left `RANK_STATE_NONE` keeps its state when it is asked for
    // again.
    if (state == RANK_STATE_NONE) state = RANK_STATE_ASKED;
    // Kinds count from 0 in the client and from 1 in the message, so kind 0 is sent as 1.
    draft.out.u8(13, kind + 1);
}

// Serves both the daily and the system tasks, which share `reqTaskIndex`: the later claim replaces
// the earlier one.
void claimTask(Draft& draft) {
    draft.model.reqTaskIndex = draft.number("iTaskIndex");
    draft.out.u8(13, draft.model.reqTaskIndex);
}

// The model remembers the client's own number of the goods, while the message carries the server's
// id for them.
void buyGoods(Draft& draft) {
    constexpr int kQuantity = 1;
    ControlCenter& model = draft.model;
    model.reqCharNumber = draft.number("iCharNumber");
    model.reqJBorYB = draft.lowByte("cJBorYB");
    draft.out.i32(13, model.getGoodsServerID(model.reqCharNumber)).i32(17, kQuantity).u8(21, model.reqJBorYB);
}

void payment(Draft& draft) {
    draft.out.i32(13, draft.number("iPTType")).text(17, 4000, draft.text("dingdannumber"));
}

void redeemTicket(Draft& draft) {
    draft.out.text(13, 101, draft.text("serialNumber")).u8(114, draft.number("type"));
}

// Three texts of 25 bytes follow the sort: 17 + 25 = 42, 42 + 25 = 67, and 67 + 25 = 92, the total
// in the table.
void exchange(Draft& draft) {
    draft.model.reqDHSort = draft.number("iDHSort");
    draft.out.i32(13, draft.model.reqDHSort)
        .text(17, 25, draft.text("pnumber"))
        .text(42, 25, draft.text("name"))
        .text(67, 25, draft.text("qq"));
}

constexpr Layout kLayouts[] = {
    {MSG_SELF_GONG_GAO, 763, announce, isAdministrator},
    {MSG_SELF_LA_BA, 763, horn},
    {MSG_RANK, 14, ranking, namesARanking},
    {MSG_SYSTEM_GONG_GAO},
    {MSG_ALL_ONLINE_NUM},
    {MSG_DAILY_TASK_INFO, 14, claimTask},
    {MSG_SYSTEM_TASK_INFO, 14, claimTask},
    {MSG_UPGRADE_TASK_INFO},
    {MSG_REGISTER_TASK_INFO},
    {MSG_BUY_GOODS, 22, buyGoods},
    {MSG_JI_FEI, 4017, payment},
    {MSG_JI_FEI_RESULT},
    {MSG_JIANG_QUAN, 119, redeemTicket},
    {MSG_VIP_GIFT},
    {MSG_DUI_HUAN, 92, exchange},
    {MSG_IS_OPEN_DUI_HUAN},
    {MSG_CHOU_BAO_PAI_MIAN, 13, [](Draft& draft) { draft.model.chouBaoPending = true; }},
    {MSG_CHOU_BAO_JIE_GUO},
    {MSG_GUO_QING_REWARD},
    {MSG_EVERYDAY_REWARD},
    {MSG_HUO_DONG_REWARD},
};

}  // namespace

std::span<const Layout> rewardLayouts() {
    return kLayouts;
}

}  // namespace jinhua::encoder
