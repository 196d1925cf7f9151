/*
 * Holds the client's copy of the player's state: balances, roles, messages and the lines of the
 * broadcast board. Balances change through saturating arithmetic, and the functions that append
 * tips, system messages, chat lines and board lines also trim their lists. Indexes into a trimmed
 * list therefore shift, which `forgetOldMessages` corrects for the pending request. On the board,
 * `addReceiveBoardInfo` queues a line and `updateReceiveBoardInfos` retires the one on show and
 * picks the next.
 */
#include "model/ControlCenter.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/services/Plist.h"
#include "model/Balance.h"
#include "model/GlobalClient.h"
#include "model/KeptLists.h"
#include "platform/ChargeManager.h"

namespace jinhua {
namespace {

constexpr size_t kMaxAddressBytes = 31;
constexpr const char* kWelcomeMessage =
    "亲爱的玩家,系统更新为V1.1.1版本,调整了大厅界面的布局，加入QQ好友分享、Qzone空间分享，祝您玩的愉快！";
constexpr const char* kRulesNotice =
    "为营造绿色和谐的游戏环境,游戏内严禁交易筹码!参与者将会受到禁言、扣除筹码、封停账号处理！";

std::vector<int> readNumberList(const std::string& file) {
    const engine::Value list = engine::readPlist(file);
    std::vector<int> numbers;
    for (const engine::Value& entry : list.asArray()) numbers.push_back(entry.asInt());
    return numbers;
}

}  // namespace

ControlCenter::ControlCenter()
    : giftPriceList_(readNumberList("giftPrice.plist")),
      expMaxList_(readNumberList("exp.plist")),
      frameTask_([this](float dt) {
          updateLogic(dt);
          updateBoardFetch(dt);
      }) {
    addSystemMessage(kWelcomeMessage);
    // Added as already shown, since the board is still empty and this line opens it.
    addReceiveBoardInfo(BOARD_RULES, kRulesNotice, true);
    reqHttpLaba();
}

// Returns the state tied to one login to its starting values. System messages and received board
// lines stay, among them the welcome and the rules notice that the constructor added.
void ControlCenter::changeIDInit() {
    lobbyEnterCount = 0;
    clearSpouse();
    clearProposal();
    reqAnswerMode = ANSWER_NONE;
    photoStatus = PHOTO_WEISHANGCHUAN;
    picDownload = false;
    picOptionApplied = false;
    bestHandCards = {};

    onLineTime = 0;
    countOnLineTime = false;
    selectType = 0;
    sscTicked = false;
    sscRunning = 0;
    sscBetCount = 0;
    sscJackpot = 0;
    sscBetNum = 0;
    sscRoundTime = 0;
    sscResultState = SSC_RESULT_NONE;
    sscPanelOpen = false;
    sscCreditedRound.reset();
    sgjRoundTime = 0;
    sgjCreditedRound.reset();
    sgjCanBet = true;  // the reply to a bet of the last connection will never come

    chargeManager().buying = false;
    nativePayOpen = false;
    setPended(false);
    editName.clear();
    editSzd.clear();
    editGxqm.clear();
    editLxfs.clear();

    inRoom = false;
    kickedOut = false;
    playerInfos.clear();
    seatCards.clear();

    packageInfos.clear();
    packagesLoaded = false;
    dailyTasks.clear();
    systemTasks.clear();
    chouBaoCount = 0;
    chouBaoPrizeList.clear();
    chouBaoWinIndex = -1;
    chouBaoPending = false;

    roleInfos.clear();
    friendMessageInfos.clear();
    zanMessageInfos.clear();
    giftMessageInfos.clear();
    tipInfos.clear();
    sendBoardInfo_.reset();

    rankInfoLists = {};
    rankLoadState.fill(RANK_STATE_NONE);
    rankNotices.clear();
}

void ControlCenter::setGameServerIP(std::string_view ip) {
    gameServerIP_ = engine::utf8::fitBytes(ip, kMaxAddressBytes);
}

// Money

void ControlCenter::addJinBi(int64_t amount) {
    jinBi_ = saturatingAdd(jinBi_, amount);
}

bool ControlCenter::subJinBi(int64_t amount) {
    // With 100 coins held, taking 150 leaves 0 and returns false.
    return takeOrEmpty(jinBi_, amount);
}

void ControlCenter::addJinBiAndSeat(int64_t amount) {
    addJinBi(amount);
    // Without an own seat there is only the balance to change.
    if (PlayerInfo* seat = getOwnPlayerInfo()) seat->addPlayerJB(amount);
}

void ControlCenter::subJinBiAndSeat(int64_t amount) {
    subJinBi(amount);
    if (PlayerInfo* seat = getOwnPlayerInfo()) seat->subPlayerJB(amount);
}

void ControlCenter::addYuanBao(int amount) {
    yuanBao_ = saturatingAdd(yuanBao_, amount);
}

bool ControlCenter::subYuanBao(int amount) {
    // With 5 held, taking 8 returns false and leaves the 5, whereas coins would drop to 0.
    return takeOrKeep(yuanBao_, amount);
}

void ControlCenter::addDuiHuanQuan(int amount) {
    duiHuanQuan_ = saturatingAdd(duiHuanQuan_, amount);
}

bool ControlCenter::subDuiHuanQuan(int amount) {
    return takeOrKeep(duiHuanQuan_, amount);
}

// Other players and messages

void ControlCenter::clearSpouse() {
    lblcharqjwyid = kNoUser;
    sblCharName.clear();
}

void ControlCenter::clearProposal() {
    qiuHunQjwyid = kNoUser;
    qiuHunName.clear();
}

RoleInfo* ControlCenter::getRoleInfoByID(int64_t id) const {
    return roleInfos.find(id);
}

int ControlCenter::getOnLineNum() const {
    return roleInfos.countIf([](const RoleInfo& role) { return role.getOnLine() == ROLE_ON_LINE; });
}

int ControlCenter::getOutLineNum() const {
    return roleInfos.countIf([](const RoleInfo& role) { return role.getOnLine() == ROLE_OUT_LINE; });
}

int ControlCenter::getFriendNum() const {
    return roleInfos.countIf([](const RoleInfo& role) { return role.getFriendType() == FRIEND_YES; });
}

// The result points at the entries of `roleInfos` and copies none, so it should not be kept across
// a change to that list, such as the clear in `changeIDInit`.
std::vector<RoleInfo*> ControlCenter::getFriends() const {
    std::vector<RoleInfo*> friends;
    for (RoleInfo* role : roleInfos) {
        if (role->getFriendType() == FRIEND_YES) friends.push_back(role);
    }
    return friends;
}

std::optional<int> ControlCenter::friendRequestIndex(int64_t askerId) const {
    // Searches from the newest back, so of two open requests by one asker, at 2 and 7, it returns
    // 7. The size is cast before 1 is taken off, so an empty list starts at -1 and skips the loop.
    for (int index = static_cast<int>(friendMessageInfos.size()) - 1; index >= 0; --index) {
        const FriendMessageInfo& message = *friendMessageInfos[index];
        const FriendMessageStatus status = message.getStatus();
        if (message.getRoleID() == askerId && (status == FRIEND_MSG_ASKED || status == FRIEND_MSG_I_REFUSED))
            return index;
    }
    return std::nullopt;
}

void ControlCenter::addTip(std::optional<int64_t> photoID, std::string aboutName, std::string tip, int type) {
    tipInfos.push_back({photoID, std::move(aboutName), std::move(tip), type});
    keepNewest(tipInfos, kKeptTips);
}

void ControlCenter::addSystemMessage(std::string content) {
    const auto message = SystemMessageInfo::create();
    message->setContent(std::move(content));
    systemMessageInfos.push_back(message);
    forgetOldMessages();
}

void ControlCenter::forgetOldMessages() {
    // Entries go from the front, so the rest move down by the number removed: with 2 gone, index 5
    // becomes 3 and index 1 becomes -1.
    const auto requests = static_cast<int>(keepNewest(friendMessageInfos, kKeptMessages));
    // The answer to a request finds it by its place in the list, which is none once it has gone.
    if (requests > 0) reqMessageIndex = reqMessageIndex >= requests ? reqMessageIndex - requests : -1;
    const size_t others = keepNewest(zanMessageInfos, kKeptMessages) +
                          keepNewest(giftMessageInfos, kKeptMessages) +
                          keepNewest(systemMessageInfos, kKeptMessages);
    // A running total over all four lists, not just the friend requests.
    forgottenMessages += requests + static_cast<int>(others);
}

void ControlCenter::addFruitMachineChatInfo(std::string text) {
    fruitMachineChatInfos.push_back(std::move(text));
    keepNewest(fruitMachineChatInfos, kKeptChatLines);
}

// The broadcast board

void ControlCenter::addReceiveBoardInfo(int kind, std::string text, bool shown) {
    auto& board = receiveBoardInfos;
    auto position = board.end();
    // Kinds up to `BOARD_LA_BA` are queued by rank, lower numbers first; higher kinds go to the
    // end.
    if (kind <= BOARD_LA_BA) {
        const auto goesAhead = [kind](const BoardInfo& line) { return line.kind <= kind; };
        // `base()` is the place just behind the line found, so equal kinds keep their order of
        // arrival. A new 2 among 1, 2, 3 lands before the 3. If no line goes ahead, the new one is
        // put at the front, even before a line on show.
        position = std::find_if(board.rbegin(), board.rend(), goesAhead).base();
    }
    // The arrival number records age, which the position in a ranked queue does not tell.
    board.insert(position, {kind, std::move(text), shown, ++boardArrivals});

    // The line on show and the rules notice, which comes round again and again, stay.
    const auto mayGo = [](const BoardInfo& line) { return !line.shown && line.kind != BOARD_RULES; };
    while (board.size() > kKeptBoardLines) {
        auto oldest = board.end();
        for (auto line = board.begin(); line != board.end(); ++line) {
            if (mayGo(*line) && (oldest == board.end() || line->arrival < oldest->arrival)) oldest = line;
        }
        // When no line may go, the board stays over its limit; without this exit the loop would
        // erase `end()`.
        if (oldest == board.end()) break;
        board.erase(oldest);
    }
}

void ControlCenter::updateReceiveBoardInfos() {
    auto& board = receiveBoardInfos;
    if (board.empty()) return;

    // The line on show need not be at the front, since a lower kind may have been queued before
    // it, so it is found by its flag.
    const auto lastShown =
        std::find_if(board.rbegin(), board.rend(), [](const BoardInfo& line) { return line.shown; });
    // `base()` lies one past the line found, hence the step back. With nothing on show, the front
    // line is the one retired.
    const auto position = lastShown == board.rend() ? board.begin() : std::prev(lastShown.base());
    BoardInfo finished = std::move(*position);
    board.erase(position);

    // The notice is queued again before the next line is chosen, so a board that holds nothing
    // else shows it once more instead of going blank.
    if (finished.kind == BOARD_RULES) addReceiveBoardInfo(BOARD_RULES, std::move(finished.text), false);
    if (!board.empty()) board.front().shown = true;
}

void ControlCenter::addSendBoardInfo(int kind, std::string text) {
    // Only the kind and the text are given; the line does not enter the received board here.
    setSendBoardInfo(BoardInfo{kind, std::move(text)});
}

}  // namespace jinhua
