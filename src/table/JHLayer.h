#pragma once

#include <array>
#include <list>
#include <optional>

#include "model/PlayerInfo.h"
#include "model/PokerCard.h"
#include "screens/common/Panel.h"
#include "table/SeatLayout.h"
#include "table/TableTags.h"
#include "toolkit/Sheet.h"

namespace jinhua {

class HornStrip;

enum ExitRoomMode : int {
    EXIT_LIKAI = 0,     ///< leave
    EXIT_HUANZHUO = 1,  ///< change tables
    EXIT_BEITI = 2,     ///< kicked
};

/// A pause that the player must keep between two uses of something.
struct CoolDown {
    float seconds;
    bool active = false;
    float elapsed = 0;

    void start() { active = true; }
    void update(float dt) {
        if (active && (elapsed += dt) >= seconds) *this = {seconds};
    }
};

struct TableChatLine {
    std::string name;
    int vipLevel = 0;
    std::string text;
};

/// The card table. It mirrors the table that the model holds: the server decides turns, amounts and winners,
/// the decoder writes them into the model, and this layer animates them and guards the buttons.
///
/// Every seat is a server seat; a number that is no seat is ignored. Each heading below names its file.
class JHLayer : public Panel {
public:
    // ---- JHLayer.cpp: the scene, its fixed widgets and its short messages

    JHLayer();
    ~JHLayer() override;
    static engine::Ref<JHLayer> create() { return engine::make<JHLayer>(); }
    static engine::Ref<engine::Scene> scene();
    static void enterJHScene();
    /// The table of the running scene, or null.
    static JHLayer* running();

    /// The table's toast.
    void reminderWordShowForOneSecond(const std::string& text);

    // ---- JHLayerEffects.cpp: what follows an animation

    /// `code` is a `TableCallback`.
    void ActionCallFun(engine::Node* node, int code);
    /// The completion callback for an action that runs on `node`.
    std::function<void()> whenDone(engine::Node* node, int code);
    /// Plays the pictures at `position`, in place of any child with that tag, and then calls back `code`.
    engine::Sprite* playFrames(int tag, std::vector<std::string> pictures, float secondsPerFrame,
                               engine::Vec2 position, int code);

    // ---- JHLayerSync.cpp: snapshots, players who come and go, and leaving

    void reqTableInfo();
    void reqExitRoom(int ifchangetable, int ifbeiti = 0, int iTableNum = 0, int64_t iTiRenZheQjwyid = 0,
                     int iTiRenZheSeatNum = 0, int64_t iBeiTiZheQjwyid = 0, int iBeiTiZheSeatNum = 0);
    void reqChangeRoom();
    void reqReconnectTable();
    /// Drops the messages that wait and asks for the table anew.
    void respBackEnterFront(const engine::Value& seconds = {});
    /// Goes to the room choice, or to a new table, without asking the server.
    void leaveTable(int mode);

    // ---- JHLayerSeats.cpp

    /// Clears the seat of the player who was kicked, unless another has taken it since.
    void palyerLeaveforThreeSeconds();

    // ---- JHLayerCards.cpp

    /// Starts the deal (fa pai).
    void faPai();

    // ---- JHLayerChips.cpp

    /// Refreshes the coins of that seat, or of all.
    void setPlayerChipCountShow(int seat, bool all);

    // ---- State

    std::array<SeatLayout, kSeatCount> seatLayouts;
    bool tableActive = true;  ///< until the table is left
    int exitMode = EXIT_LIKAI;
    CoolDown chatCoolDown{6};
    CoolDown kickCoolDown{5};
    bool reliefRequested = false;
    int kickerSeat = kNoSeat;
    int kickedSeat = kNoSeat;
    int64_t kickerId = 0;
    int64_t kickedId = 0;

private:
    void init();

    std::list<Sheet> sheets_;
    HornStrip* ticker_ = nullptr;
    std::optional<Sheet> upgradeSheet_;
    std::optional<Sheet> yaManSheet_;

public:
    // ---- JHLayerTalk.cpp: phrases, faces, chat lines, the horn and other players' profiles

    /// `kind` is a `KuaiJieType`. With a target seat, `number` is a `DaoJuType` instead.
    void reqSelfKuaiJie(int kind, int number, int toSeat);
    void reqSelfTableChat(const std::string& text);
    void reqSelfLaBa(const std::string& text);
    void cleanBroadcastEditAndShowLabaRoll();
    /// A chat board without buttons; `GameTalk` is the one that the chat button opens.
    void initTalkBg();

    std::vector<TableChatLine> tableChatList;  ///< what the others have said during this visit
    std::string talkDraft;

    // ---- JHLayerProps.cpp: what one seat sends to another

    void reqSelfGift(int64_t roleId, int giftId);

    // ---- JHLayerKick.cpp: kicking a player (ti ren) with a kick card

    int myTiRenKaCount() const;
    void reqSelfTiRen(int64_t targetId, int seat);
    /// For a server that reports a kick by a push of its own, and not by the player push.
    void respOtherTiRen(const engine::Value& push);

    // ---- JHLayerMoney.cpp: quick buy, relief coins (jiu ji), tasks and the side bet

    void initFastBuyBgShow();
    /// Asks whether `price` yuan are to be spent.
    void initBuyQueRen(int price);

private:
    // ---- JHLayerTalk.cpp

    /// The observers of this file and the three that follow.
    void observeTalk();
    void openGameTalk();
    void respOtherKuaiJie(const engine::Value& push);
    void showKuaiJie(int kind, int number, int fromSeat, int toSeat);
    void initGameTalkShowForTwoSecond(int kind, int number, int seat);
    void initGameTalkInputShowForTwoSecond(const std::string& text, int seat,
                                           engine::Color color = engine::kWhite);
    engine::Sprite* showBobbing(const std::string& picture, engine::Vec2 position, int seat);
    /// A VIP face; they are all cats (mao).
    void initAnimationMao(int tag, int face, int frames, int seat, int code);
    void respOtherTableChat(const engine::Value& push);
    void initBroadcastBgShow(int mode);
    void respSelfLaBa(const engine::Value& reply);
    void reqOnLineRoleInfo(int64_t id);
    void respOnLineRoleInfo(const engine::Value& reply);

    // ---- JHLayerProps.cpp

    void openGameAnimation(int seat);
    engine::Vec2 avatarPosOf(int seat) const;
    /// Plays a numbered series that flies from one seat to another; a gun stays, and is aimed.
    void initAnimation(int tag, const char* pattern, int frames, int fromSeat, int toSeat, int code);
    void startProp(int prop, int from, int to);
    void playProp(int tag, const char* pattern, int frames, const char* sound, int from, int to);
    void initAnimationFeiWen(int from, int to);
    void initAnimationGanBei(int from, int to);
    void initAnimationDog(int from, int to);
    void initAnimationJiDan(int from, int to);
    void initAnimationShouQiang(int from, int to);
    void initAnimationShouQiang_bullet(int from, int to);
    void initAnimationWoShou(int from, int to);
    void initAnimationXianHua(int from, int to);
    void initAnimationZhaDan(int from, int to);
    void initAnimationFanQie(int from, int to);
    void initAnimationAK(int from, int to);
    void initAnimationAK_bullet(int from, int to);
    void respSelfGift(const engine::Value& reply);
    void respOtherGift(const engine::Value& push);
    void initGiftForThreeSecond(int giftId, int fromSeat, int toSeat);

    // ---- JHLayerKick.cpp

    void respSelfTiRen(const engine::Value& reply);
    /// Starts the cool-down, and plays the kick that the kick fields describe: the card, then the boot.
    void showKick();
    void initTiRenKaOnImage();
    void ShowTiRenKaForOneSecond();
    void initAnimationTiRen(int bySeat, int seat);
    /// The own player was kicked.
    void selfBeiTi();

    // ---- JHLayerMoney.cpp

    void removeFastBuyBg();
    void reqBuyGoods(int goods);
    void respBuyGoods(const engine::Value& reply);
    void respJiFei(const engine::Value& reply);
    bool isReliefDue() const;
    void reqLingQuJiuJi();
    void respLingQuJiuJi(const engine::Value& reply);
    void initSystemGivingCoin(const std::string& text);
    void initTaskBgShow();
    void removeTaskBg();
    void reqTaskInfo(int code, int index);
    void respTaskInfo(const engine::Value& reply);
    void updateTaskClocks();
    void blinkTaskButton();
    void initSideBetAndTaskClocks();
    void updateSideBetWidgets();
    void realTimeReward();
    void respSSCResult(const engine::Value& reply);
    void reminderSSCForThreeSecond(const std::string& text, engine::Vec2 position);

    int timedTaskIndex_ = -1;  ///< the task that the task clock counts for
    bool taskButtonLit_ = false;
};

}  // namespace jinhua
