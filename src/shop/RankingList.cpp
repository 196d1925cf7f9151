#include "shop/RankingList.h"

#include <algorithm>

#include "model/CoinText.h"
#include "screens/common/Hosts.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag : int {
    TAG_PAGE = 1,
    TAG_YESTERDAY = 2,
    TAG_TODAY = 3,
    TAG_MONTH = 4,

    // On the page
    TAG_BACK = 1,
    TAG_ROWS = 2,
    TAG_OWN_ROW = 4,
    TAG_COINS = 5,
    TAG_DIAMONDS = 6,
    TAG_HEADER_BAR = 7,
};

/// How one kind of ranking is shown.
struct Look {
    const char* column;
    const char* medal;  ///< with a "%d" for the rank
    const char* icon;   ///< may be null
    float iconX;
    float valueX;
};

constexpr Look kRechargeLook = {"充值金额", "paihangbang_chongzhi_NO.%d.png", nullptr, 0, 460};
/// By `RankType`.
constexpr Look kLooks[kRankTypeCount] = {
    {"金币", "paihangbang_mingci_NO.%d.png", "coin-med_960.png", 400, 430},
    {"等级", "paihangbang_dengji_NO.%d.png", "tubiao_dengji.png", 360, 460},
    {"礼物价值", "paihangbang_meilimingci_NO.%d.png", "tubiao_meili.png", 360, 440},
    kRechargeLook,
    kRechargeLook,
    {"赢取金币", "paihangbang_huoli_NO.%d.png", "coin-med_960.png", 400, 460},
    kRechargeLook,
};

struct SubTab {
    int tag;
    RankType kind;
    const char* title;
};

constexpr SubTab kSubTabs[] = {
    {TAG_TODAY, RANK_CHONGZHI_TODAY, "今日排名"},
    {TAG_YESTERDAY, RANK_CHONGZHI_YESTERDAY, "昨日排名"},
    {TAG_MONTH, RANK_CHONGZHI_MONTH, "本月排名"},
};
constexpr const char* kSubTabPicture = "paihangbang_anniu01.png";

constexpr int kMedalCount = 3;
constexpr Font kRowFont = bold(30);

const std::vector<Ref<RankInfo>>& rowsOf(RankType kind) {
    return controlCenter().rankInfoLists[kind];
}

std::string valueText(RankType kind, int64_t value) {
    if (kind == RANK_JINBI || kind == RANK_LIWU) return rankCoinText(value);
    return format(kind == RANK_DENGJI ? "Lv%lld" : "%lld", value);
}

/// The model is more recent than the list, where it knows the value at all.
int64_t ownValue(RankType kind, int64_t listed) {
    switch (kind) {
        case RANK_JINBI: return controlCenter().getJinBi();
        case RANK_DENGJI: return controlCenter().level;
        case RANK_LIWU: return controlCenter().totalGiftPrice;
        default: return listed;
    }
}

Label* addRowText(Node* row, const std::string& text, float x, const Font& font = kRowFont) {
    return addLabel(row, text, font, {x, row->height() / 2}, kNoTag, anchor::kLeft);
}

/// All of a row but its rank.
void addPlayer(Node* row, RankType kind, int64_t id, int sex, const std::string& name, int64_t value) {
    const Look& look = kLooks[kind];
    const float middle = row->height() / 2;
    addAt(row, makeAvatar(id, sex), {48, middle})->setScale(0.72f);
    addRowText(row, name, 100)->setMaxWidth(276);
    if (look.icon) addSprite(row, look.icon, {look.iconX, middle});
    addRowText(row, valueText(kind, value), look.valueX)->setMaxWidth(260);
}

}  // namespace

void addRankingBalances(Node* page) {
    const auto add = [page](int64_t amount, float y, int tag) {
        addLabel(page, std::to_string(amount), regular(28), {132, y}, tag, anchor::kLeft)->setMaxWidth(170);
    };
    add(controlCenter().getJinBi(), 604, TAG_COINS);
    add(controlCenter().getYuanBao(), 572, TAG_DIAMONDS);
}

RankingList::RankingList(RankType kind) : Panel(priority::kTableView), listKind_(kind) {
    page_ = addSprite(this, "renwu_mianban.jpg", BaseUtil::screenCentre(), TAG_PAGE);
    if (std::ranges::count(kSubTabs, kind, &SubTab::kind) > 0) initSubTabs();
    initRes(kind);
    observe(NOTIFY_SMALL_PHOTO, [this](const Value&) { rankTable_->reloadData(); });
}

void RankingList::listArrived(RankType kind) {
    if (kind == listKind_) initRes(kind);
}

void RankingList::initSubTabs() {
    float fromRight = std::size(kSubTabs);
    for (const SubTab& entry : kSubTabs) {
        Sprite* const tab = addSprite(this, kSubTabPicture, {}, entry.tag);
        tab->setX(950 - fromRight-- * (tab->width() + 10) + tab->width() / 2);
        addLabel(tab, entry.title, kRowFont, tab->centre());
    }
}

bool RankingList::ccTouchBegan(const Touch& touch) {
    for (const SubTab& entry : kSubTabs) {
        if (entry.kind == listKind_ || !BaseUtil::PointInSpriteFrame(child(entry.tag), touch.location))
            continue;
        initRes(entry.kind);
        return true;
    }
    return Panel::ccTouchBegan(touch);
}

void RankingList::initRes(RankType kind) {
    listKind_ = kind;
    for (const SubTab& entry : kSubTabs) {
        Sprite* const tab = childAs<Sprite>(entry.tag);
        if (!tab) continue;
        tab->setPicture(entry.kind == kind ? downPicture(kSubTabPicture) : kSubTabPicture);
        tab->setY(entry.kind == kind ? 586 : 584);
    }

    page_->removeAllChildren();
    addBackButton(page_, TAG_BACK, [this] {
        hosts::refreshLobbyHeader();
        removeFromParent();
    });
    addRankingBalances(page_);
    initHeaderBar();
    initOwnRow();

    const TableView::Source rows{
        .cellSize = {930, 100},
        .count = [this] { return static_cast<int>(rowsOf(listKind_).size()); },
        .fill = [this](TableViewCell& cell, int index) { fillRow(cell, index); },
    };
    rankTable_ = addAt(page_, TableView::create({960, 390}, rows), {}, TAG_ROWS);
    scheduleOnce("reqSmallPhoto", 2, [this] { reqSmallPhoto(); });
}

void RankingList::initHeaderBar() {
    constexpr Font kFont = bold(30, {104, 255, 250});
    Sprite* const bar = addSprite(page_, "mulu.png", {480, 410}, TAG_HEADER_BAR);
    addRowText(bar, "昵称", 126, kFont);
    addRowText(bar, kLooks[listKind_].column, 496, kFont)->setAnchor(anchor::kCentre);
    addRowText(bar, "排名", 772, kFont);
}

void RankingList::initOwnRow() {
    const ControlCenter& model = controlCenter();
    const std::vector<Ref<RankInfo>>& rows = rowsOf(listKind_);
    size_t rank = rows.size();
    while (rank > 0 && rows[rank - 1]->qjwyid != model.qjwyid) --rank;

    Sprite* const row = addSprite(page_, "paihangbang_mianban2.png", {page_->width() / 2, 480}, TAG_OWN_ROW);
    addPlayer(row, listKind_, model.qjwyid, model.sex, "我",
              ownValue(listKind_, rank > 0 ? rows[rank - 1]->rankValue : 0));
    addRowText(row, rank > 0 ? format("No.%zu", rank) : "榜上无名", 740);
}

void RankingList::fillRow(Node& cell, int index) const {
    const RankInfo& info = *rowsOf(listKind_)[index];
    const int rank = index + 1;
    Sprite* const row = addSprite(&cell, "paihangbang_mianban3.png", {16, 8}, kNoTag, anchor::kBottomLeft);
    addPlayer(row, listKind_, info.qjwyid, info.sex, info.name, info.rankValue);
    if (rank <= kMedalCount) {
        addSprite(row, format(kLooks[listKind_].medal, rank), {800, row->height() / 2});
    } else {
        addRowText(row, format("No.%d", rank), 740);
    }
}

void RankingList::reqSmallPhoto() const {
    ControlCenter& model = controlCenter();
    for (const Ref<RankInfo>& info : rowsOf(listKind_)) {
        if (!model.isPhotoExist(info->qjwyid, false)) model.reqPassPhoto(info->qjwyid, false);
    }
}

}  // namespace jinhua
