/*
 * Shows five cards and opens a RankingList for the one tapped, once its data is there. Coins,
 * levels and gifts are asked for over the socket, one at a time, and respRank goes on to a card
 * that had to wait. Recharges and winnings are fetched from the web at every tap, and respHttpRank
 * writes their rows into the model. Both ways meet in openList, which relies on rankKind_, the
 * card chosen last, so a reply for a card since abandoned does not open a list. The load states in
 * the control center tell what has been asked for and what has arrived.
 */
#include "shop/RankingLayer.h"

#include "net/WebApi.h"
#include "net/WebRanking.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"
#include "shop/RankingList.h"

namespace jinhua {

using namespace engine;

namespace {

// Values repeat because tags are looked up under one parent: the first two are children of the
// layer, the rest of the page.
enum Tag : int {
    TAG_PAGE = 1,
    TAG_LIST = 2,

    // On the page
    TAG_BACK = 1,
    TAG_FIRST_CARD = 10,
    TAG_NOTICE_BOARD = 100,
    TAG_NOTICE = 101,
};

struct Card {
    RankType kind;
    const char* badge;
    bool lightsUp = true;
};

// The order counts: a card's index gives its x (10, 198, 386 and so on), its tag and the number in
// its picture names. The today entry stands for all the recharge lists.
constexpr Card kCards[] = {
    {RANK_JINBI, "jinbiPK.png"},         {RANK_DENGJI, "dengjiPK.png"},
    {RANK_LIWU, "liwuPK.png"},           {RANK_CHONGZHI_TODAY, "chongzhiPK.png"},
    {RANK_LINGQU, "huoliPK.png", false},
};

bool comesOverSocket(RankType kind) {
    // Rests on the order of RankType: whatever comes after RANK_LIWU is fetched from the web.
    return kind <= RANK_LIWU;
}

bool isLoaded(RankType kind) {
    return controlCenter().rankLoadState[kind] == RANK_STATE_LOADED;
}

/// Whether the list that has just arrived is the last that the chosen card waits for.
bool completes(RankType arrived, RankType chosen) {
    // The recharge card waits for today and yesterday, in either order, but not for the month. If
    // yesterday arrives first, today is still only asked for and the answer is false; when today
    // arrives it is true.
    if (chosen != RANK_CHONGZHI_TODAY) return arrived == chosen;
    return (arrived == RANK_CHONGZHI_TODAY || arrived == RANK_CHONGZHI_YESTERDAY) &&
           isLoaded(RANK_CHONGZHI_TODAY) && isLoaded(RANK_CHONGZHI_YESTERDAY);
}

}  // namespace

RankingLayer::RankingLayer() {
    page_ = addSprite(this, "renwu_mianban.jpg", BaseUtil::screenCentre(), TAG_PAGE);
    addBackButton(page_, TAG_BACK, closing());
    addRankingBalances(page_);
    addSprite(page_, "paihangbang_biaoti.png", {480, 590});
    initCards();
    addSprite(page_, "paihangbang_gonggao.png", {480, 130}, TAG_NOTICE_BOARD);
    addLabel(page_, "正在获取信息...", bold(24), {20, 120}, TAG_NOTICE, anchor::kTopLeft)->setBox({920, 120});

    observe(MSG_RANK, &RankingLayer::respRank);
    reqHttpLaba();
}

void RankingLayer::initCards() {
    for (int i = 0; i < std::ssize(kCards); ++i) {
        const Card& entry = kCards[i];
        Sprite* const card = addButton(
            page_, "paihangbang_weixuanzhong.png", {10 + 188 * static_cast<float>(i), 130},
            TAG_FIRST_CARD + i, entry.lightsUp ? press::picture("paihangbang_xuanzhong.png") : press::none(),
            [this, kind = entry.kind] { choose(kind); });
        card->setAnchor(anchor::kBottomLeft);
        const float middle = card->width() / 2;
        addSprite(card, format("paihangbang_tuan_0%d.png", i + 1), card->centre() + Vec2(0, 30));
        addSprite(card, format("paihangbang_0%d.png", i + 1), {middle, 120});
        addSprite(card, format("paihangbang_shuoming%d.png", i + 1), {middle, 80});
        addSprite(card, entry.badge, {middle - 10, 384});
    }
}

void RankingLayer::choose(RankType kind) {
    rankKind_ = kind;
    if (comesOverSocket(kind)) {
        // Any state but none opens the list at once, even if its rows have yet to arrive;
        // refreshList tells the open list when they do.
        if (controlCenter().rankLoadState[kind] != RANK_STATE_NONE) return openList();
        // While another reply is awaited nothing is sent; respRank sees the new choice and asks
        // then.
        if (!awaitedKind_) reqRank(kind);
        return;
    }

    if (kind == RANK_LINGQU) {
        reqHttpLingQuRank();
    } else {
        reqHttpChongZhiRank(RANK_CHONGZHI_TODAY, "today");
        reqHttpChongZhiRank(RANK_CHONGZHI_YESTERDAY, "yesterday");
        reqHttpChongZhiRank(RANK_CHONGZHI_MONTH, "month");
    }
    hosts::lobbyToast("信息读取中...");
}

void RankingLayer::openList() {
    // Does nothing while a list is open, so two replies or quick taps cannot stack a second one.
    if (rankKind_ && !child(TAG_LIST)) add(RankingList::create(*rankKind_), TAG_LIST);
}

void RankingLayer::refreshList(RankType kind) {
    if (RankingList* const list = childAs<RankingList>(TAG_LIST)) list->listArrived(kind);
}

void RankingLayer::reqRank(RankType kind) {
    awaitedKind_ = kind;
    controlCenter().send({MSG_RANK, {{"iModeType", kind}}}, false);
}

void RankingLayer::respRank(const Value&) {
    // Taken and emptied in one step, which frees the slot for the reqRank below. Say coins are
    // awaited and levels are tapped: the coins reply refreshes, does not open, and sends the
    // request for levels, whose own reply opens the list.
    const std::optional<RankType> arrived = std::exchange(awaitedKind_, std::nullopt);
    if (!arrived || !rankKind_) return;
    refreshList(*arrived);
    if (rankKind_ == arrived) return openList();
    // Another card was chosen meanwhile, and may have had to wait its turn.
    if (comesOverSocket(*rankKind_) && controlCenter().rankLoadState[*rankKind_] == RANK_STATE_NONE)
        reqRank(*rankKind_);
}

void RankingLayer::reqHttpLaba() {
    controlCenter().rankNotices.clear();
    fetch(webApi::signedPost("ranknotice"), "排行榜公告", [this](const std::string& body) {
        const std::optional<std::string> notice = readWebRankNotice(body);
        // Without a readable notice the label keeps its "fetching" text.
        if (!notice) return;
        controlCenter().rankNotices.push_back(*notice);
        setText(page_->childAs<Label>(TAG_NOTICE), *notice);
    });
}

void RankingLayer::reqHttpChongZhiRank(RankType kind, const char* date) {
    reqHttpRank(kind, webApi::post(webApi::url("rechargerank"), http::formBody({{"date", date}})));
}

void RankingLayer::reqHttpLingQuRank() {
    reqHttpRank(RANK_LINGQU, webApi::signedPost("winlist"));
}

// `curRankType` is left alone: a socket reply that is still on its way is filed under it.
void RankingLayer::reqHttpRank(RankType kind, http::Request request) {
    // Set back to asked at every tap, even if an older list is loaded, so that completes waits for
    // the new replies.
    controlCenter().rankLoadState[kind] = RANK_STATE_ASKED;
    request.tag = std::to_string(kind);
    fetch(std::move(request), "排行榜", [this, kind](const std::string& body) { respHttpRank(kind, body); });
}

void RankingLayer::respHttpRank(RankType kind, const std::string& body) {
    ControlCenter& model = controlCenter();
    // Must come before completes, which reads this state. A body that yields no rows still counts
    // as loaded, with an empty list.
    model.rankLoadState[kind] = RANK_STATE_LOADED;
    model.rankInfoLists[kind].clear();
    for (const WebRankRow& row : readWebRanking(body)) {
        RankInfo& info = *model.rankInfoLists[kind].emplace_back(RankInfo::create());
        info.name = row.name;
        info.qjwyid = row.qjwyid;
        info.sex = row.sex;
        info.rankValue = row.rankValue;
    }

    // An open list hears of every arrival, including the month's, which never opens one.
    refreshList(kind);
    if (!rankKind_ || !completes(kind, *rankKind_)) return;
    openList();
    if (LobbyLayer* const host = hosts::runningLobby()) host->removeChild(lobby::TAG_MESSAGE_BOX);
}

}  // namespace jinhua
