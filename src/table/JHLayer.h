#pragma once

#include <array>
#include <list>
#include <optional>

#include "model/PlayerInfo.h"
#include "model/PokerCard.h"
#include "screens/common/Panel.h"
#include "table/ButtonRules.h"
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

    // ---- JHLayerTalk.cpp: phrases, faces, chat lines, the horn and other players' profiles

    /// `kind` is a `KuaiJieType`. With a target seat, `number` is a `DaoJuType` instead.
    void reqSelfKuaiJie(int kind, int number, int toSeat);
    void reqSelfTableChat(const std::string& text);
    void reqSelfLaBa(const std::string& text);
    void cleanBroadcastEditAndShowLabaRoll();
    /// A chat board without buttons; `GameTalk` is the one that the chat button opens.
    void initTalkBg();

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
    std::vector<TableChatLine> tableChatList;  ///< what the others have said during this visit
    std::string talkDraft;

private:
    // ---- JHLayer.cpp

    void init();
    void initTopBar();
    void initCornerButtons();
    void initExpBar();
    void initBtnAnimationLight(engine::Vec2 point);
    void ButtonActionPromptShowForOneSecond(const std::string& frame);
    void UpdataTimeShow();
    /// A sprite in place of any child with that tag.
    engine::Sprite* replaceSprite(const std::string& picture, engine::Vec2 position, int tag);
    /// Removes a per-seat child from every seat.
    void removeFromSeats(int firstTag);
    static void playSound(const std::string& file);

    // ---- JHLayerSeats.cpp

    void initPlayerData();
    void initInGamePlayerInfo(int seat, int64_t id, int level, int64_t coins, const std::string& name);
    void removeLeavePlayData(int seat);
    void playEntrance(int seat);
    void updataVipImage(int seat);
    void UpdataLevelExperShow(int seat);
    void showExperience();

    void scheduleSmallPhotos();
    void reqSmallPhoto();
    void respSmallPhoto(const engine::Value& tag);
    void updateSmallPhoto(const engine::Value& id);
    void refreshPhoto(int64_t id);

    /// The marks and words for ready (zhun bei), looked (kan pai), folded (qi pai), raised (jia zhu),
    /// followed (gen zhu) and lost (tao tai).
    void initZhunBeiStateShow(int seat);
    void initKanPaiAndShow(int seat);
    void initQiPaiAndShow(int seat);
    void initJiaZhuAndShow(int seat);
    void initGenZhuAndShow(int seat);
    void initTaoTaiStateShow(int seat);
    /// False when no hand runs, and so nothing is shown.
    bool showOutMark(const char* picture, int firstTag, int seat);
    void showRisingWord(const char* picture, engine::Vec2 start, int tag, int code);

    // ---- JHLayerSync.cpp

    void respTableInfo(const engine::Value& reply);
    void resumeHand();
    void showReadyPlayers();
    void respPlayerInfo(const engine::Value& push);
    void onPlayerReady(int seat);
    void onPlayerGone(int seat, bool turnMoved);
    void onPlayerKicked(const engine::Value& push);

    // ---- JHLayerRound.cpp: one hand, from getting ready to the clean-up

    void reqHandUp();
    void respHandUp(const engine::Value& reply);
    void showReadyButton();
    void offerCoins();
    void initCountDown_new(float seconds);
    void reqGamingRoom();
    void respGamingRoom(const engine::Value& reply);
    void initTimeProgress(float seconds, int seat);
    void timeRunActionCallFun(engine::Node* node, int code);

    /// After every action: ends the hand, or starts the next turn.
    void checkOver();
    void BackGameCheckOver();
    bool settleIfDecided();
    void startTurn(bool resynced);
    void pushSelfQiPai();
    void pushOtherPlayerQiPai();
    void foldLocally(PlayerInfo& player);

    void cleanData();
    void resetTableData();
    void finishHand();
    static bool handRuns();
    static int numbelInGameNotLose();
    static int getMePlayStatus();

    // ---- JHLayerActions.cpp: the moves of the players

    void reqSelfAction(ActionMode mode, int number = 0);
    void respSelfAction(const engine::Value& reply);
    void respOtherAction(const engine::Value& push);
    void showAction(const engine::Value& action, bool own);
    void playVoice(int mode, int seat, bool own);
    void showPayment(int seat);
    void showCompare(const engine::Value& action, bool own);
    void showLook(const engine::Value& action, bool own);
    void showFold(const engine::Value& action, bool own);
    void showAllIn(int seat, bool own);
    void showServerFold(int seat, bool own);

    // ---- JHLayerButtons.cpp: the action buttons

    void initActionButtons();
    rules::ActionButtons buttonStates() const;
    void setButtonStates(const rules::ActionButtons& states);
    void applyButtonRules(bool resynced);
    void resetButton();
    void showTick(bool ticked);
    void MoveButtonTo(int y);
    void initButtonQuanYa();
    void openRaisePanel();
    void closeRaisePanel(float towardsX);
    /// The other seats that are still in the hand.
    static std::vector<int> rivalSeats();
    void showCompareArrows();
    void removeCompareArrows();

    // ---- JHLayerTick.cpp

    void run(float dt);
    void promptIfShortOfCoins();
    bool awaitsRelief();
    void runTurnTimer(float dt);
    void tickTurnClock(float dt);
    void runReadyClock(float dt);
    void runOtherWinSign();
    void runDealLock(float dt);

    // ---- JHLayerTouch.cpp

    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;
    void ccTouchCancelled(const engine::Touch& touch) override;
    void keyBackClicked() override;
    void ccTouchesBegan(engine::Vec2 point);
    void ccTouchesEnded(engine::Vec2 point);
    bool hits(int tag, engine::Vec2 point) const;
    bool hitsEnabled(int tag, engine::Vec2 point) const;
    bool isCovered() const;
    void showPressed(int tag, const PressLook& look = press::down());
    void restorePressed();
    void pressActionButton(engine::Vec2 point);
    void pressFollowToEnd();
    void pressCompare();
    void pressAllIn();
    /// Sends the one paying move of this turn.
    void spendTurn(ActionMode mode, int number);
    void releaseOnArrows(engine::Vec2 point);
    void releaseOnRaisePanel(engine::Vec2 point);
    bool releaseOnHorn(engine::Vec2 point);
    void releaseOnButtons(engine::Vec2 point);
    void releaseOnSeats(engine::Vec2 point);
    bool refusesToLeave();
    void tapReady();

    // ---- JHLayerCards.cpp

    /// The seat's three sprites, which always exist; none for a number that is no seat.
    std::vector<engine::Sprite*> cardsOf(int seat) const;
    engine::Vec2 cardPlace(int seat, int index, float spread) const;
    void makeCards();
    void xiPaiAction();
    void launchPoker();
    void RunAction_RotateAndMoveTo(engine::Node* node, float seconds, engine::Vec2 point,
                                   std::function<void()> done);
    void faPaiOver();
    void launchPokerOverCheck();
    void BackInGamIngCleanPoker();
    void BackGamelaunchPoker();
    /// Stops whatever the seat's cards were doing.
    void stillCards(int seat);
    /// Also lays them at the seat's place, `spread` points apart.
    void layCards(int seat, float spread);
    void setCardBacks(int seat, const char* picture);
    void setCardFaces(int seat, const PokerHand& hand);
    void hideCards(int seat);
    static const char* cardBack(int seat, bool greyed);
    bool knowsOwnCards() const;
    void LookPoker(const PokerHand& hand, int seat, bool flip);
    void pokerOverturnEffect(int seat, int index);
    void pokerUpdataTexture(int seat, int index);
    void AbandonPoker(int seat);

    void reqSelfLiangPai();
    void LiangPaiShow(const PokerHand& hand);

    // ---- JHLayerCompare.cpp: two hands are compared (PK)

    void TwoPlayerPKAction(int winner, int loser);
    void bringToCompare(engine::Sprite* panel, int seat, bool left);
    void strikeLightning(bool leftLoses);
    void explode(bool leftLoses);
    void sendCardsHome();
    void removeCompare();

    // ---- JHLayerChips.cpp: chips and amounts

    void initChipNode();
    void initChipAndShow(int seat, int amount);
    void throwChips(int seat, int stake, int64_t count);
    void hideChipsUnder(const engine::Node* chip);
    std::vector<engine::Ref<engine::Node>> chips() const;
    void layOutPot();
    void removeChip();

    static std::string getShortererNum(int64_t value);
    void setChipCountShow(int64_t pot);
    void setDanZhuCountShow(int stake);
    void setHuiHeCountShow(int round);
    void showHandFigures();
    void setPlayerBetCountShow(int seat);

    void initQuanYaEffect();
    void initYaManTeXiao(int threshold);

    // ---- JHLayerSettlement.cpp: the end of a hand

    void showReward(int winner);
    void accountAction(int winner);
    void showRisingAmount(const std::string& text, int seat, int tag, int code);
    void OtherPlayerWinRemind(int seat);
    void reqSelfReward();
    void respSelfReward(const engine::Value& reply);
    void respOtherReward(const engine::Value& push);
    void selfPlayerWinRemind();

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
    void refreshNeighboursCoins();
    void reminderSSCForThreeSecond(const std::string& text, engine::Vec2 position);

    // ---- State

    static constexpr const char* kOutOfCoinsText = "输没了- -！，来点金币翻本吧！";
    static constexpr engine::Vec2 kDeckPos{480, 450};
    /// Of the all-in and the show-cards button; just below the stake of the seat on the right.
    static constexpr engine::Vec2 kSideButtonPos{704, 130};
    static constexpr int kButtonsIn = 20;
    static constexpr int kButtonsOut = -100;
    static constexpr float kCardSpread = 10;
    static constexpr float kOpenCardSpread = 70;

    std::list<Sheet> sheets_;
    std::optional<Sheet> upgradeSheet_;
    std::optional<Sheet> yaManSheet_;
    std::optional<Sheet> hintSheet_;
    HornStrip* ticker_ = nullptr;
    std::function<void()> restorePressed_;
    int pressedTag_ = engine::kNoTag;
    float shownSscRoundTime_ = 0;  ///< where the side bet's round stood at the last tick  ///< whose pressed
                                   ///< look `restorePressed_` takes back

    // For the whole visit

    int shownLevel = 0;
    bool lowCoinPrompted = false;
    int timeoutSeat = kNoSeat;  ///< whose turn has run out, and whose local fold may be pending
    float readyCountdownLeft = 0;
    float dealLockTime = 0;  ///< above 0 around the start of a hand, when its players may not leave
    float sinceLastSecond_ = 0;
    int timedTaskIndex_ = -1;  ///< the task that the task clock counts for
    bool taskButtonLit_ = false;

    // For one hand

    bool dealStarted = false;
    bool skipDealAnimation = false;
    std::vector<int> playSeats;  ///< those who are dealt in, in the order of the deal
    int dealCounter = 0;
    PokerHand selfCards{};  ///< once looked at

    bool buttonsIn = false;
    bool actionArmed = true;  ///< a follow, a raise or a compare may still be sent in this turn
    bool ownLooked = false;
    bool ownOut = false;
    bool followToEnd = false;
    bool allInSeen = false;
    bool quanYaHintShown = false;

    bool choosingCompareTarget = false;
    int compareTaps = 0;
    bool compareBusy = false;  ///< the own compare is being shown
    int pkWinnerSeat = kNoSeat;
    int pkLoserSeat = kNoSeat;

    int chipCounter = 0;
    int yaManThreshold = 0;  ///< the pot that counts as full; 0 once that has been shown
    int chipWinnerSeat = kNoSeat;
    int otherWinFrames = 0;
};

}  // namespace jinhua
