/*
 * Builds the help menu: a picture with three entries, each of which adds a page to the menu as a
 * child. The menu stays in place underneath, and the back button of a page built here uses that
 * page's own closing action, not the menu's. The service and rules pages are put together here,
 * while the agreement comes from a class of its own.
 */
#include "screens/lobby/GameHelp.h"

#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "screens/start/CompanyAgreement.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_BACKGROUND = 1,
    TAG_SERVICE_ENTRY = 2,
    TAG_RULES_ENTRY = 3,
    TAG_AGREEMENT_ENTRY = 4,
    TAG_FRAME = 5,
    TAG_BACK = 6,
    TAG_SERVICE_PAGE = 7,
    TAG_RULES_PAGE = 8,
    TAG_AGREEMENT_PAGE = 9,
};
// These tag the children of a page, not of the menu, so the numbers 1 and 2 can stand in both
// lists.
enum PageTag { TAG_SEND = 1, TAG_PAGE_BACK = 2 };

struct Paragraph {
    float top;
    float height;
    const char* text;
};

// The tops are set by hand and not worked out from the text: the first box begins at 500, is 30
// high and ends at 470, where the second begins. A rule that grows longer needs a larger height,
// and lower tops for those after it.
constexpr Paragraph kRules[] = {
    {500, 30, "投入底金:发牌之前大家先付出的游戏底金"},
    {470, 60,
     "发牌:一副牌（52张无大小王），从庄家下家开始发牌，每次随机选择庄家。每人发三张牌，牌面向下，为暗牌"},
    {420, 30, "服务费:每局游戏结束后，系统会收取胜利玩家赢取的游戏币的一定百分比作为系统服务费"},
    {390, 90,
     "牌型说明【豹子】：（AAA最大，222最小）相同点数的3张牌 【同花顺】：（AKQ最大，A23最小）花色相同的顺子 "
     "【金花】：（AKJ最大，235最小）花色相同的3张牌 【顺子】：（AKQ最大，A23最小）花色不同的3张牌 "
     "【对子】：（AAK最大，223最小）2张相同的牌型 散牌】：(AKJ最大，235最小)任意不同花色不同点数的3张牌"},
    {290, 90,
     "大小规则   一.豹子>同花顺>金花>顺子>对子>散牌   "
     "二.牌点中，2为最小，A最大。从大到小依次为：A、K、Q、J、10、9、8、7、6、5、4、3、2   "
     "三.顺金、顺子按照顺序比较：AKQ>KQJ>QJ10，KA2不是顺子  四.同种牌型，顺序比较，大小相同，先开牌者输  "
     "五.回合数达到最大后，最终回合必须比牌。"},
    {190, 120,
     "名词解释 1.\t底金：游戏开始前每人投的底金，房间级别不同投入量不同 2.\t投注额：每次投注的金额 "
     "3.\t比牌回合数：必须下注达到3回合才能进行比牌 "
     "4.\t最终回合：回合数达到最大后，进入最终回合，最终回合必须开牌 "
     "5.\t明跟：玩家看牌后，跟注为明跟，明跟为暗跟的一倍 6.\t跟注：跟上家跟注相同 "
     "7.\t加注：在上家的跟注基础上进行加注 8.\t放弃：玩家自动放弃，放弃已投的所有筹码，判输"},
};

/// The feedback that is typed here goes nowhere.
class ServicePage : public Panel {
public:
    ServicePage() {
        addSprite(this, "lianxikefu_1.png", {480, 320});
        addBackButton(this, TAG_PAGE_BACK, closing());
        addLabel(this, settings().texts.contactNumber, bold(32, {255, 216, 58}), {370, 450}, kNoTag,
                 anchor::kLeft)
            ->setMaxWidth(480);

        const EditBox::Style style{.font = regular(25, kBlack),
                                   .placeholder = "请输入:",
                                   .placeholderColor = kBlack,
                                   .maxLength = 100};
        EditBox* const box =
            addAt(this, EditBox::create("ingame_haoyou_liaotian_kuang.png", {760, 160}, style), {480, 230});
        addButton(this, "yijianfakui_1.png", {754, 84}, TAG_SEND, press::picture("yijianfakui_1a.png"),
                  [box] {
                      // The box and the button are children of the same page, so the captured
                      // pointer stays good for as long as the button can be pressed.
                      box->setText("");
                      hosts::lobbyToast("谢谢您的宝贵意见，我们会改进的");
                  });
    }
};

class RulesPage : public Panel {
public:
    RulesPage() {
        addSprite(this, "bangzhu_1.png", {480, 320});
        addBackButton(this, TAG_PAGE_BACK, closing());
        addLabel(this, "游戏规则", bold(40), {480, 560});
        for (const Paragraph& rule : kRules) {
            // The rule goes in as an argument and not as the format itself, so a percent sign in
            // its text would print as it stands.
            addLabel(this, format("➢\t%s", rule.text), regular(20), {50, rule.top}, kNoTag, anchor::kTopLeft)
                ->setBox({860, rule.height});
        }
    }
};

}  // namespace

GameHelp::GameHelp() {
    addSprite(this, "bangzhu_1.png", {480, 320}, TAG_BACKGROUND);
    addSprite(this, "bangzhu_2.png", {480, 320}, TAG_FRAME);
    addBackButton(this, TAG_BACK, closing());

    // The method to open is copied into the handler, since the handler runs after this helper and
    // the constructor have returned.
    const auto addEntry = [this](const char* picture, float y, int tag, void (GameHelp::*open)()) {
        buttons_.add(addSprite(this, picture, {30, y}, tag, anchor::kBottomLeft), press::opacity(150),
                     [this, open] { (this->*open)(); });
    };
    addEntry("bangzhu_3.png", 418, TAG_SERVICE_ENTRY, &GameHelp::initKeFuLayer);
    addEntry("bangzhu_4.png", 320, TAG_RULES_ENTRY, &GameHelp::initRuleLayer);
    addEntry("bangzhu_5.png", 228, TAG_AGREEMENT_ENTRY, &GameHelp::initCompanyAgreementLayer);
}

void GameHelp::initKeFuLayer() {
    add(make<ServicePage>(), TAG_SERVICE_PAGE);
}

void GameHelp::initRuleLayer() {
    add(make<RulesPage>(), TAG_RULES_PAGE);
}

void GameHelp::initCompanyAgreementLayer() {
    add(CompanyAgreement::create(), TAG_AGREEMENT_PAGE);
}

}  // namespace jinhua
