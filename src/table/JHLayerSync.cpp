// Keeping the card table in step with the server: snapshots, players who come and go, and leaving.

#include "net/SocketClient.h"
#include "screens/common/RoomEntry.h"
#include "screens/common/RoomRules.h"
#include "screens/common/Screen.h"
#include "screens/start/LoadingLayer.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

// Snapshots

void JHLayer::reqTableInfo() {
    controlCenter().send({MSG_TABLE_INFO}, false);
}

void JHLayer::reqReconnectTable() {
    ControlCenter& model = controlCenter();
    model.send({MSG_RECONNECT_TABLE, {{"iTableNum", model.tableNum}, {"iSeatNum", model.seatNum}}}, false);
}

void JHLayer::respBackEnterFront(const Value&) {
    // The old answers are dropped before the snapshot is requested. Handled later, they would act
    // on a table that the snapshot has already brought up to date.
    socketClient().clearResponseQueue();
    // Moves may have been lost with the queue, so the mark goes on all players before the fresh
    // state is asked for.
    for (PlayerInfo* player : controlCenter().playerInfos) player->movesMissed = true;
    reqTableInfo();
    controlCenter().reqSSCInfo();
}

void JHLayer::respTableInfo(const Value& reply) {
    const int error = reply["error"].asInt();
    // Having no seat any more is handled as being kicked. Any other error leaves the table exactly
    // as it is drawn.
    if (error == RESULT_NOT_SEATED) return selfBeiTi();
    if (error != RESULT_OK) return;

    ControlCenter& model = controlCenter();
    // The own seat shows the balance. A ready player's is short of the ante, which the seat pays at the deal.
    if (PlayerInfo* own = model.getOwnPlayerInfo(); own && own->status != SEAT_READY) {
        own->setPlayerJB(model.getJinBi());
    }

    removeCompare();
    // Left true, this would keep the buttons dead, since both ccTouchesBegan and ccTouchesEnded
    // test it.
    compareBusy = false;
    removeChild(TAG_TURN_RING);
    // All seats are cleared, not just the occupied ones, so that someone who left in the meantime
    // does not stay on the screen. The loop below then fills the seats the model knows.
    for (int seat = 0; seat < kSeatCount; ++seat) removeLeavePlayData(seat);
    for (const PlayerInfo* player : model.playerInfos) {
        const int seat = player->seatNum;
        initInGamePlayerInfo(seat, player->qjwyid, player->level, player->getPlayerJB(), player->getName());
        setPlayerBetCountShow(seat);
    }

    if (model.tableStatus == TABLE_GAMING) {
        resumeHand();
    } else if (model.tableStatus == TABLE_IDLE) {
        cleanData();
        resetTableData();
        removeChild(TAG_READY_CLOCK);
        showReadyPlayers();
    } else if (model.tableStatus == TABLE_ZHUNBEI) {
        initCountDown_new(static_cast<float>(model.readyCountdown));
        cleanData();
        // With less than one second left there is no time to get ready. From 1 upwards the button
        // stays for now, and runReadyClock takes it away as the countdown ends.
        if (model.readyCountdown < 1) removeChild(TAG_BTN_READY);
        showReadyPlayers();
    }
}

// Puts the player back into a hand that is already running: no deal animation, no ready clock or
// button, and cards, figures and pot drawn from the model.
void JHLayer::resumeHand() {
    skipDealAnimation = true;
    removeChild(TAG_READY_CLOCK);
    removeChild(TAG_BTN_READY);
    showHandFigures();
    BackInGamIngCleanPoker();
    // The pot is laid out only when no chips are counted on the table, so a second snapshot in the
    // same hand does not pile them up twice.
    if (chipCounter == 0) layOutPot();

    const PlayerInfo* const own = controlCenter().getOwnPlayerInfo();
    if (!own || !own->isStillInHand()) {
        // The exchange marks the buttons as in and tells whether they already were, so they slide
        // in once and a repeated snapshot does not start the move again.
        resetButton();
    } else if (!std::exchange(buttonsIn, true)) {
        MoveButtonTo(kButtonsIn);
    }
    scheduleOnce("BackGameCheckOver", 1.0f, [this] { BackGameCheckOver(); });
}

void JHLayer::showReadyPlayers() {
    for (const PlayerInfo* player : controlCenter().playerInfos) {
        if (player->status == SEAT_READY) initZhunBeiStateShow(player->seatNum);
    }
    // A player who is ready must not be offered the button a second time.
    if (getMePlayStatus() == SEAT_READY) removeChild(TAG_BTN_READY);
}

// The other players

void JHLayer::respPlayerInfo(const Value& push) {
    const int seat = push["iSeatNum"].asInt();
    switch (push["iSmallMsgCode"].asInt()) {
        case SMALL_MSG_ZUOXIA:
            initInGamePlayerInfo(seat, push["lPlayerqjwyID"].asInt64(), push["iPlayerLevel"].asInt(),
                                 push["lPlayerJB"].asInt64(), push["sPlayerName"].asString());
            playEntrance(seat);
            return scheduleSmallPhotos();
        case SMALL_MSG_JUSHOU: return onPlayerReady(seat);
        case SMALL_MSG_LIKAI: {
            // First, so that a turn ring which moves on is not taken away with the seat.
            removeLeavePlayData(seat);
            return onPlayerGone(seat, push["bNextPlayer"].asBool());
        }
        // The kick is recorded and shown first; only then does onPlayerGone deal with the
        // countdown or the turn.
        case SMALL_MSG_BEITI: onPlayerKicked(push); return onPlayerGone(seat, push["bNextPlayer"].asBool());
        default: return;
    }
}

// When the table is already in play, this was the player the deal waited for, so the cards go out.
void JHLayer::onPlayerReady(int seat) {
    const ControlCenter& model = controlCenter();
    if (model.tableStatus == TABLE_GAMING) return faPai();
    // The clock starts with the first player reported ready. Those who follow find it running and
    // must not set it back to its full time.
    if (model.tableStatus == TABLE_ZHUNBEI && !child(TAG_READY_CLOCK)) {
        initCountDown_new(static_cast<float>(model.readyCountdown));
    }
    if (model.tableStatus == TABLE_ZHUNBEI || model.tableStatus == TABLE_IDLE) initZhunBeiStateShow(seat);
}

// turnMoved is the server's word that the turn passed on because of this departure. What follows
// depends on the table: an idle one calls off its countdown, a running hand may have to deal, move
// the turn or end.
void JHLayer::onPlayerGone(int seat, bool turnMoved) {
    const ControlCenter& model = controlCenter();
    if (model.tableStatus == TABLE_IDLE && child(TAG_READY_CLOCK)) {
        removeChild(TAG_READY_CLOCK);
        // The countdown is called off, perhaps after its last second has taken the button away.
        if (getMePlayStatus() == SEAT_SEATED) showReadyButton();
    }
    if (!handRuns()) return;
    if (model.roundCount == 0) return faPai();  // that was the last one who was not ready

    if (seat == model.bankerSeat) removeChild(TAG_BANKER_MARK);
    // With four still in and one leaving out of turn, three remain and nothing needs checking.
    // With two in, the departure leaves one, and the hand has to be checked even if the turn did
    // not move.
    if (turnMoved || model.getNotLosePlayerNum() == 1) checkOver();
}

void JHLayer::onPlayerKicked(const Value& push) {
    // showKick takes no arguments, so these four fields must be filled before the call.
    kickedId = push["iBeiTiZheQjwyid"].asInt64();
    kickerId = push["iTiRenZheQjwyid"].asInt64();
    kickedSeat = push["iBeiTiZheSeatNum"].asInt();
    kickerSeat = push["iTiRenZheSeatNum"].asInt();
    showKick();
}

// Leaving

void JHLayer::reqExitRoom(int ifchangetable, int ifbeiti, int iTableNum, int64_t iTiRenZheQjwyid,
                          int iTiRenZheSeatNum, int64_t iBeiTiZheQjwyid, int iBeiTiZheSeatNum) {
    // The mode is noted before the request goes out. An ifbeiti of 1 outranks ifchangetable, so a
    // kick is remembered as EXIT_BEITI even if a table change was asked for too.
    exitMode = ifbeiti == 1 ? EXIT_BEITI : ifchangetable;
    controlCenter().send({MSG_EXIT_ROOM,
                          {{"ifchangetable", ifchangetable},
                           {"ifbeiti", ifbeiti},
                           {"iTableNum", iTableNum},
                           {"iTiRenZheQjwyid", iTiRenZheQjwyid},
                           {"iTiRenZheSeatNum", iTiRenZheSeatNum},
                           {"iBeiTiZheQjwyid", iBeiTiZheQjwyid},
                           {"iBeiTiZheSeatNum", iBeiTiZheSeatNum}}},
                         true);
}

void JHLayer::reqChangeRoom() {
    const ControlCenter& model = controlCenter();
    // A balance equal to the room's minimum is enough; one coin less brings the reminder and no
    // request is sent.
    if (model.getJinBi() >= roomMinimumCoins(model.roomType)) return reqExitRoom(EXIT_HUANZHUO);
    reminderWordShowForOneSecond("亲爱的玩家，您的金币不足，无法换桌！");
}

void JHLayer::leaveTable(int mode) {
    constexpr float kFadeSeconds = 0.1f;
    // From here on run returns early, so no countdown, automatic fold or deal can start while the
    // scene fades.
    tableActive = false;
    switch (mode) {
        case EXIT_HUANZHUO: LoadingLayer::goToNewTable(kFadeSeconds); break;
        // The flag is set before the scene changes, and the shared case below then leads to the
        // level selection, as for a player leaving freely.
        case EXIT_BEITI: controlCenter().kickedOut = true; [[fallthrough]];
        case EXIT_LIKAI: LoadingLayer::goTo(SCENE_SELECT_LEVEL, kFadeSeconds); break;
        default: return;
    }
    unloadTableSheets();
}

}  // namespace jinhua
