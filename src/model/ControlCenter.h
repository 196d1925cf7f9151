#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Value.h"
#include "model/GameTypes.h"
#include "model/MessageInfo.h"
#include "model/PackageInfo.h"
#include "model/PlayerInfo.h"
#include "model/PokerCard.h"
#include "model/RankInfo.h"
#include "model/RecordMap.h"
#include "model/RoleInfo.h"
#include "model/TaskInfo.h"
#include "net/SocketRequest.h"
#include "net/SocketResponse.h"

namespace engine::http {
struct Request;
struct Response;
}  // namespace engine::http

namespace jinhua {

/// One line of the broadcast board.
struct BoardInfo {
    int kind = 0;  ///< see `BoardKind`
    std::string text;
    bool shown = false;    ///< this is the line that scrolls through the horn strip now
    uint64_t arrival = 0;  ///< later lines have higher numbers
};

/// A tip that waits for the banner.
struct TipInfo {
    std::optional<int64_t> photoID;  ///< the player whom it is about
    std::string name;                ///< empty when it is about nobody
    std::string tip;
    int type = TIP_PLAIN;
};

/// One card of the treasure draw (chou bao).
struct ChouBaoPrize {
    std::string name;  ///< "金币", "钻石", "兑换券" or an item's name
    int count = 0;

    bool operator==(const ChouBaoPrize&) const = default;
};

/// The account-state model: everything that the servers have told the client. The decoder writes it, the
/// encoder notes in it what a reply will need, and the screens read it. `GlobalClient` owns the one instance.
/// Main thread only, except for `getPended`.
class ControlCenter {
public:
    ControlCenter();

    /// Forgets the previous account. The board, the system messages and the fruit machine's chat stay.
    void changeIDInit();
    /// Runs every frame: the online-time counter and the side bet's round clock.
    void updateLogic(float dt);

    // ---- The link

    /// Encodes and sends at once. With `showWaiting`, a spinner stands until the next message arrives.
    void send(const SocketRequest& request, bool showWaiting);
    /// Decodes a message into the model and posts the outcome under its "messageCode".
    void postResponse(const SocketResponse& response);
    /// Decodes a whole message into the model. Gives what is to be posted, if anything.
    std::optional<engine::Dictionary> parseResponse(std::string_view message);
    /// Writes the head over the start of a message whose body is in place.
    static void setMessageHead(std::string& message, int msgCode, uint32_t headParam = 1,
                               uint8_t headFlag = 0);

    void reqSSCInfo();
    void reqSSCResult();
    void reqSGJInfo();
    void reqSGJResult();
    void reqJiFei(int type, const std::string& orderNumber);

    const std::string& getGameServerIP() const { return gameServerIP_; }
    void setGameServerIP(std::string_view ip);
    uint16_t getGameServerPort() const { return gameServerPort_; }
    void setGameServerPort(uint16_t port) { gameServerPort_ = port; }
    /// Set while the game is in the background, where no heartbeats are sent. Readable from any thread.
    bool getPended() const { return pended_; }
    void setPended(bool pended) { pended_ = pended; }

    std::string sessionKey;
    bool isAccountLogin = false;  ///< logged in by name and password, not by device

    // ---- Clocks

    double getModifySCTime() const { return modifySCTime; }
    /// The server's clock, in seconds since the epoch.
    int64_t getServerNow() const;
    /// Whole seconds, rounded.
    int getOnLineTime() const;

    int64_t serverTime = 0;   ///< the server's clock at login
    double modifySCTime = 0;  ///< seconds from the local clock to the server's
    float onLineTime = 0;
    bool countOnLineTime = false;

    // ---- Money: coins (jin bi), diamonds (yuan bao) and exchange vouchers (dui huan quan)

    int64_t getJinBi() const { return jinBi_; }
    void setJinBi(int64_t coins) { jinBi_ = coins; }
    void addJinBi(int64_t amount);
    /// A balance that is short is emptied, and the result is false.
    bool subJinBi(int64_t amount);
    /// Change the balance and, while the player sits at a table, the own seat's coins with it.
    void addJinBiAndSeat(int64_t amount);
    void subJinBiAndSeat(int64_t amount);

    int getYuanBao() const { return yuanBao_; }
    void setYuanBao(int diamonds) { yuanBao_ = diamonds; }
    void addYuanBao(int amount);
    /// A balance that is short is left alone, and the result is false.
    bool subYuanBao(int amount);

    int getDuiHuanQuan() const { return duiHuanQuan_; }
    void setDuiHuanQuan(int vouchers) { duiHuanQuan_ = vouchers; }
    void addDuiHuanQuan(int amount);
    /// A balance that is short is left alone, and the result is false.
    bool subDuiHuanQuan(int amount);

    int chargeTotal = 0;  ///< all recharges, in yuan
    bool nativePayOpen = false;
    int jiuJiCount = 0;  ///< claims of relief coins

    // ---- The own profile

    /// An account that has not chosen its nickname yet.
    bool isNeedSetName() const;
    bool isUpLoadPhoto() const;
    std::string getLevelName(int ofLevel) const;
    int getExpMaxOfLevel(int ofLevel) const;
    /// The way to the next level, 0 to 1.
    float getExpRate() const;
    /// The way along the whole VIP bar, 0 to 1.
    float levelUpdateRate() const;
    bool canGetVIPGift() const;

    int64_t qjwyid = 0;  ///< user id
    std::string name;
    int sex = SEX_FEMALE;
    std::string gxqm;  ///< signature
    std::string lxfs;  ///< contact text
    std::string szd;   ///< place
    int level = 0;
    int exp = 0;
    int vipLevel = 0;
    int64_t vipEndTime = 0;
    int adminLevel = 0;
    int zan = 0;  ///< likes received
    int photoStatus = PHOTO_SHENHE;
    uint32_t accountFlags = 0;  ///< `kAccountFlag…`, the VIP gifts taken and the system tasks claimed

    int totalPlayCount = 0;
    int totalWinCount = 0;
    int64_t maxWin = 0;
    int bestHandType = 0;  ///< the server's rank of the hand, the lower the better; -1 for none
    PokerHand bestHandCards{};

    // ---- Marriage

    void clearSpouse();
    void clearProposal();

    int64_t lblcharqjwyid = 0;  ///< the spouse's id, or `kNoUser`
    std::string sblCharName;    ///< the spouse's name
    int64_t qiuHunQjwyid = 0;   ///< the proposer's id, or `kNoUser`
    std::string qiuHunName;

    // ---- Gifts and likes

    /// 0 for an id that is no gift.
    int getGiftPrice(int localId) const;
    /// Takes a local or a server id; empty for one that is no gift.
    std::string getGiftName(int id) const;
    int getGiftLocalID(int serverId) const;
    int getGiftServerID(int localId) const;
    /// What so many gifts are worth together.
    int64_t getGiftsValue(const GiftCounts& counts) const;
    void giftCharge(int localId);

    /// Each like pack can be given once a day.
    bool getZanUsed(int mode) const;
    int getZanNumByMode(int mode) const;
    uint32_t getZanServerMode(int mode) const;
    void zanCharge(int mode);

    GiftCounts giftCounts{};  ///< received, by local gift id
    int64_t totalGiftPrice = 0;

    // ---- The shop and the bag

    /// Books a purchase that the server has accepted.
    void goodsCharge(int shopId);
    /// The price of a chest in diamonds.
    int goodsChargeNeed(int chest) const;
    int getGoodsServerID(int shopId) const;
    /// The price of an exchange prize in vouchers.
    int duiHuanNeed(int index) const;
    /// How many of an item the bag holds.
    int getPackageNum(int itemId) const;

    RecordMap<PackageInfo> packageInfos;
    bool packagesLoaded = false;

    // ---- Tasks and rewards. `tasks` is `dailyTasks` or `systemTasks`.

    /// Builds both lists from the task files and the counters of the login record.
    void initTask();
    /// Reports an event: the `DailyTaskType` or `SystemTaskType` of the tasks that it moves.
    void updateTaskProcess(TaskList& tasks, int event, int argument);
    /// Books a claim that the server has accepted.
    void updateTaskReward(TaskList& tasks, int index);
    int getVisableTaskNum(const TaskList& tasks) const;
    /// Whether that time window of the day is open.
    bool timeTaskCanGet(int type) const;
    bool canFreeChouBao() const;
    /// National Day (guo qing): the reward is paid on October 1-7 and may be advertised from September on.
    bool matchGuoQingReward() const;
    bool matchGuoQingShow() const;

    TaskList dailyTasks;
    TaskList systemTasks;
    uint32_t dayFlags = 0;      ///< like packs given, `kDayFlag…` and the daily tasks below 20 claimed
    uint32_t dayTaskFlags = 0;  ///< hands dealt, `kDayTaskFlag…` and the daily tasks from 20 on claimed
    int dayPlayCount = 0;
    int dayPlayCountRoom2 = 0;
    int dayPlayCountRoom3 = 0;
    int dayWinCount = 0;
    int dayWinCountRoom3 = 0;
    int dayWinCountRoom4 = 0;
    int dayWinCountRoom5 = 0;
    int lastTaskCode = 0;  ///< the message code of the task panel's last claim

    bool everydayRewardTaken = false;
    int everydayRewardDay = 0;  ///< day of the login-reward week, from 0

    std::vector<ChouBaoPrize> chouBaoPrizeList;
    int chouBaoCount = 0;
    bool chouBaoPending = false;  ///< the prizes were asked for and no card is picked yet
    int chouBaoWinIndex = 0;      ///< -1 for none

    // ---- Other players and messages

    /// Null for a player who is not known.
    RoleInfo* getRoleInfoByID(int64_t id) const;
    int getOnLineNum() const;
    int getOutLineNum() const;
    int getFriendNum() const;
    /// In the order of `roleInfos`.
    std::vector<RoleInfo*> getFriends() const;
    /// Where that player's latest request for friendship is among `friendMessageInfos`, while this client has
    /// not agreed to it: a local refusal tells the server nothing, so the request still stands there.
    std::optional<int> friendRequestIndex(int64_t askerId) const;
    void addTip(std::optional<int64_t> photoID, std::string aboutName, std::string tip, int type);
    void addSystemMessage(std::string content);
    /// Each message list keeps its newest `kKeptMessages`; called after adding to one.
    void forgetOldMessages();

    RecordMap<RoleInfo> roleInfos;
    std::vector<engine::Ref<FriendMessageInfo>> friendMessageInfos;
    std::vector<engine::Ref<ZanMessageInfo>> zanMessageInfos;
    std::vector<engine::Ref<GiftMessageInfo>> giftMessageInfos;
    std::vector<engine::Ref<SystemMessageInfo>> systemMessageInfos;
    /// How many messages the four lists have forgotten, so that a new one counts as new in a full list.
    int forgottenMessages = 0;
    std::vector<TipInfo> tipInfos;

    // ---- The broadcast board

    /// Announcements go ahead of horn messages, and those ahead of everything else.
    void addReceiveBoardInfo(int kind, std::string text, bool shown);
    /// The shown line has scrolled out: drops it and marks the next one.
    void updateReceiveBoardInfos();
    /// The own last announcement or horn message, kept until the server accepts it.
    void addSendBoardInfo(int kind, std::string text);
    const std::optional<BoardInfo>& getSendBoardInfo() const { return sendBoardInfo_; }
    void setSendBoardInfo(std::optional<BoardInfo> line) { sendBoardInfo_ = std::move(line); }

    std::vector<BoardInfo> receiveBoardInfos;
    uint64_t boardArrivals = 0;  ///< the `arrival` of the last line added

    // ---- The lobby and the rankings

    bool firstEnterLobby = true;
    int lobbyEnterCount = 0;  ///< since login

    std::array<std::vector<engine::Ref<RankInfo>>, kRankTypeCount> rankInfoLists;
    std::array<RankLoadState, kRankTypeCount> rankLoadState{};
    std::vector<std::string> rankNotices;
    int curRankType = 0;  ///< of the last request; check it before using it as an index

    // ---- The current table

    /// Each is null when there is no such player at the table.
    PlayerInfo* getPlayerInfoByID(int64_t id) const;
    PlayerInfo* getPlayerInfoBySeat(int seat) const;
    PlayerInfo* getOwnPlayerInfo() const;
    /// The next seat that is still in the hand; `seat` itself when there is none.
    int nextOnePlayerSeat(int seat) const;
    int getNotLosePlayerNum() const;
    /// The ante (di zhu) of `roomType`.
    int getBaseDizhu() const;

    bool inRoom = false;
    int roomType = ROOM_ANY;
    int tableNum = 0;
    int seatNum = 0;  ///< the own seat
    std::vector<engine::Ref<PlayerInfo>> playerInfos;
    int tableStatus = TABLE_IDLE;
    int64_t readyCountdown = 0;
    int bankerSeat = 0;
    int actingSeat = 0;
    float turnTimeLeft = 0;
    int roundCount = 0;
    int currentBet = 0;  ///< the single stake
    int lastBetAmount = 0;
    int64_t pot = 0;
    std::map<int, PokerHand> seatCards;  ///< the hands that comparisons have revealed, by seat
    PokerHand liangPaiCards{};           ///< the hand that a winner shows (liang pai)
    int liangPaiType = 0;
    bool tableFramesLoaded = false;
    bool kickedOut = false;
    std::string kickerName;

    // ---- The side bet (ssc) and the fruit machine (sgj)

    void addFruitMachineChatInfo(std::string text);

    int selectType = 0;  ///< the `PaiXing`, or the fruit, of the last bet

    int sscRunning = 0;  ///< the round clock runs while this is above 0
    bool sscTicked = false;
    bool sscPanelOpen = false;
    float sscRoundTime = 0;
    int sscBetPrice = 0;
    int sscBetCount = 0;    ///< the own bets of this round
    int64_t sscBetNum = 0;  ///< everybody's
    int64_t sscJackpot = 0;
    SscResultState sscResultState = SSC_RESULT_NONE;
    PokerHand sscCards{};
    int sscWinType = PAIXING_NONE;
    std::optional<int64_t> sscCreditedRound;  ///< start time of the last round whose win was credited

    bool sgjCanBet = true;
    int sgjResultPhase = SGJ_PHASE_BETTING;
    float sgjRoundTime = 0;
    FruitBets sgjMyBets{};
    FruitBets sgjTotalBets{};
    int sgjResultRow = 0;  ///< of the spin table
    std::string sgjWinnerName;
    int64_t sgjWinnerWin = 0;
    int64_t sgjMyWin = 0;
    std::optional<int64_t> sgjCreditedRound;  ///< start time of the last round whose win was credited
    std::vector<std::string> fruitMachineChatInfos;

    // ---- What a request has said, kept for its reply

    std::string editName;
    int editSex = SEX_FEMALE;
    std::string editSzd;
    std::string editGxqm;
    std::string editLxfs;
    int reqActionMode = 0;
    int reqKuoZhanNumber = 0;  ///< the action's argument
    int reqTaskIndex = 0;
    int64_t reqQjwyid = 0;  ///< looked up, or asked to be a friend
    int64_t reqZanQjwyid = 0;
    int reqZanMode = 0;
    int reqMessageIndex = 0;
    int reqCharNumber = 0;  ///< shop id
    int reqJBorYB = 0;      ///< paid in coins or in diamonds
    int64_t reqGiftRoleID = 0;
    int reqGiftID = 0;  ///< local gift id
    int64_t reqChatRoleID = 0;
    int reqWupinNumber = 0;      ///< item id
    int reqDHSort = 0;           ///< exchange prize
    int64_t reqTiRenQjwyid = 0;  ///< to be kicked
    int reqAnswerMode = ANSWER_ACCEPT;

    // ---- Sent by the server and not used

    int loginSpare = 0;
    std::string loginSpareText;
    int tableSpare = 0;
    int otherKuoZhanNumber = 0;

    // ---- The web API and the photo cache

    /// Fetches lines for the board, unless it is full.
    void reqHttpLaba();
    void respHttpLaba(const engine::http::Response& response);
    /// Reports which device has logged in.
    void reqHttpLogin() const;

    /// A photo that has arrived is announced by `NOTIFY_PHOTO` or `NOTIFY_SMALL_PHOTO`, with its tag: the
    /// user id as text, after "s_" for a small one.
    void reqPhoto(int64_t id, bool big);
    void respPhoto(const engine::http::Response& response);
    /// The same for a photo that has passed review; a big one is also announced by `NOTIFY_PASS_PHOTO`.
    void reqPassPhoto(int64_t id, bool big);
    void respPassPhoto(const engine::http::Response& response);

    /// The game's own folder, ending in "/".
    std::string getWritablePath() const;
    /// The folder of all cached pictures, ending in "/".
    std::string getHeadImagePath() const;
    std::string getPhotoPath(int64_t id, bool big) const;
    bool isPhotoExist(int64_t id, bool big) const;
    /// The own photo that was picked for upload.
    std::string getTempPhotoPath(bool big) const;
    bool isTempPhotoExist(bool big) const;
    std::string getCarouselImagePath(int number) const;
    bool isCarouselImageExist(int number) const;
    void clearAllPhoto() const;

    bool writableOK = true;         ///< the game's folder can be used
    bool picDownload = false;       ///< the player allows photo downloads
    bool picOptionApplied = false;  ///< `picDownload` has had its default for the network type

private:
    void updateOnLineTime(float dt);
    void updateSscClock(float dt);
    void updateBoardFetch(float dt);

    void noteDailyEvent(int event, int argument);
    void updateWelfareTasks();
    int dailyTaskCount(const TaskInfo& task) const;
    int systemTaskCount(const TaskInfo& task) const;
    uint32_t& claimedFlags(const TaskList& tasks, int index);

    void fetch(engine::http::Request request, void (ControlCenter::*handler)(const engine::http::Response&));
    bool mayDownloadPhotos() const { return writableOK && picDownload; }
    std::string photoFile(const std::string& tag) const;
    /// Posts that the photo was saved once it has proved whole; a reviewed big one also as reviewed.
    void savePhoto(const std::string& tag, std::string bytes, bool reviewed) const;

    std::string gameServerIP_;
    uint16_t gameServerPort_ = 0;
    std::atomic<bool> pended_ = false;
    int64_t jinBi_ = 0;
    int yuanBao_ = 0;
    int duiHuanQuan_ = 0;
    std::vector<int> giftPriceList_;
    std::vector<int> expMaxList_;
    std::optional<BoardInfo> sendBoardInfo_;
    float sinceBoardFetch_ = 0;
    engine::FrameTask frameTask_;
};

}  // namespace jinhua
