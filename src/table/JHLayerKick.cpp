/*
 * Handles kicking a player from the table, both by the own user and by others. An own request
 * stores both seats before it is sent, while somebody else's kick brings its seats in the push.
 * Both paths meet in showKick, which starts the cool-down, turns a card over the kicker's avatar
 * and half a second later plays the animation at the kicked seat.
 */
#include <algorithm>

#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

int JHLayer::myTiRenKaCount() const {
    return controlCenter().getPackageNum(ITEM_TI_REN_KA);
}

void JHLayer::reqSelfTiRen(int64_t targetId, int seat) {
    if (kickCoolDown.active) return reminderWordShowForOneSecond("等会儿~踢人太频繁了");
    // The reply handler reads only an error code, so the seats that the animation needs are kept
    // from here.
    kickerSeat = controlCenter().seatNum;
    kickedSeat = seat;
    kickedId = targetId;
    controlCenter().send({MSG_SELF_TI_REN, {{"lcharqjwyid", targetId}, {"iSeatNum", seat}}}, false);
}

void JHLayer::respSelfTiRen(const Value& reply) {
    switch (reply["error"].asInt()) {
        case RESULT_OK: break;
        case RESULT_PLAYER_NOT_FOUND:
        case RESULT_PLAYER_OFFLINE: return reminderWordShowForOneSecond("踢人失败，被踢的人不在线");
        case RESULT_PLAYER_BUSY: return reminderWordShowForOneSecond("踢人失败，游戏中不能踢");
        case RESULT_VIP_TOO_LOW: return reminderWordShowForOneSecond("踢人失败，vip等级比对方低");
        default: return log::debug("未知错误");
    }
    showKick();

    // The kicked player may have been the last whom the table was waiting for.
    constexpr int kSampleCards[] = {cardTag(0, 0), cardTag(3, 0), cardTag(1, 1), cardTag(4, 1)};
    // One visible card among the samples counts as a dealt hand, so a kick in mid-hand does not
    // deal again.
    const bool dealt =
        std::ranges::any_of(kSampleCards, [this](int tag) { return child(tag) && child(tag)->isVisible(); });
    if (controlCenter().tableStatus == TABLE_GAMING && !child(TAG_TURN_RING) && !dealt) faPai();
    log::debug("成功发出踢人的动作");
}

void JHLayer::respOtherTiRen(const Value& push) {
    kickedSeat = push["iBeiTiSeatNum"].asInt();
    kickerSeat = push["iTiRenZheSeatNum"].asInt();
    kickerId = push["iTiRenZheQjwyid"].asInt64();
    showKick();
}

void JHLayer::showKick() {
    // A kick made by another player starts the cool-down too, so it also holds back the next own
    // request.
    kickCoolDown.start();
    initTiRenKaOnImage();
    scheduleOnce("ShowTiRenKaForOneSecond", 0.5f, [this] { ShowTiRenKaForOneSecond(); });
}

void JHLayer::initTiRenKaOnImage() {
    removeChild(TAG_KICK_CARD);
    if (!isSeat(kickerSeat) || !isSeat(kickedSeat)) return;
    // The turn lasts as long as the delay in showKick, so the animation follows when the card
    // comes to rest.
    BaseUtil::RunAction_RotateTo(addSprite(this, "daojuda_04.png", avatarPosOf(kickerSeat), TAG_KICK_CARD),
                                 0.5f, 360);
}

void JHLayer::ShowTiRenKaForOneSecond() {
    initAnimationTiRen(kickerSeat, kickedSeat);
}

void JHLayer::initAnimationTiRen(int bySeat, int seat) {
    ControlCenter& model = controlCenter();
    initAnimation(TAG_KICK, "tiren_%d.png", 8, seat, seat, DONE_KICK);
    const PlayerInfo* const kicker = model.getPlayerInfoBySeat(bySeat);
    if (kicker && seat == model.seatNum) model.kickerName = kicker->getName();
}

void JHLayer::selfBeiTi() {
    leaveTable(EXIT_BEITI);
}

}  // namespace jinhua
