// The shop's VIP page: the way to the next level, the titles, the privileges and the gift pack.

#include <algorithm>

#include "screens/common/ProgressBar.h"
#include "screens/common/Screen.h"
#include "shop/GameShop.h"

namespace jinhua {

using namespace engine;

namespace {

// Tags of the VIP page's children. The sixteen privilege icons take 5 to 20 from
// TAG_FIRST_PRIVILEGE on, which is why the next one is 21; more icons would run into it.
enum VipTag {
    TAG_TITLES = 1,
    TAG_BAR = 2,
    TAG_BAR_MARKS = 3,
    TAG_BAR_LEVEL = 4,
    TAG_FIRST_PRIVILEGE = 5,
    TAG_CLAIM = 21,
    TAG_CREST = 22,
    TAG_END_DATE = 23,
    TAG_EXPLANATION = 24,
};

// Doubles as the mark of a gift that can't be claimed: growUnlessDimmed compares a button's
// opacity with exactly this value.
constexpr int kTakenOpacity = 180;
constexpr int kPrivilegeCount = 16;
constexpr int kPrivilegesInARow = 6;
constexpr float kPrivilegeRowY[] = {300, 186, 70};

struct Privilege {
    const char* text;
    bool growsWithLevel = false;  ///< it then has the large box, with a table of the levels
    float fontSize = 18;
};

// In the order of the icons, so entry 0 explains vip_tubiao_01.png. Icons 10 to 15 have no entry
// and get kPrivilegeToCome.
constexpr Privilege kPrivileges[] = {
    {"酷炫VIP尊贵图标"}, {"每日领取5000金币起", true, 16}, {"经验值加成提高1点起", true, 16},
    {"经验上限提高"},    {"充值额外返利10%起", true},      {"道具免费用"},
    {"踢等级低玩家"},    {"好友上限增加15起", true},       {"专属VIP客服"},
    {"多一次修改机会"},
};
constexpr Privilege kPrivilegeToCome = {"正拼命研发中..."};

// Icon 7 is in column 1 of the second row, at x 358, y 186. The three heights allow for 18 icons
// at most.
Vec2 privilegePosition(int icon) {
    return {228 + 130 * (icon % kPrivilegesInARow), kPrivilegeRowY[icon / kPrivilegesInARow]};
}

void addProgress(Node* page, int level) {
    addSprite(page, "vip_jinyan_kedu.png", {260, 464}, TAG_BAR_MARKS, anchor::kBottomLeft);
    Sprite* const bar = addSprite(page, "vip_jinyan.png", {174, 464}, TAG_BAR, anchor::kBottomLeft);
    fillBar(bar, controlCenter().levelUpdateRate());
    addSprite(page, format("vip_jinyan_vip%d.png", level),
              bar->position() + Vec2(bar->width() - 10, bar->height()), TAG_BAR_LEVEL, anchor::kBottomLeft);
}

// Reads the opacity at the moment of the press, so a claim button that is dimmed later stops
// growing without being given a new look.
PressLook growUnlessDimmed() {
    return [](Sprite& button) {
        return (button.opacity() == kTakenOpacity ? press::none() : press::scale())(button);
    };
}

}  // namespace

void GameShop::initVipLayer() {
    closePage();
    pageSheet_.emplace("VipLayer");
    Sprite* const page = addSprite(this, "vip_mianban.jpg", {6, 6}, TAG_VIP_PAGE, anchor::kBottomLeft);
    // The level goes into picture names and decides between the two standings, so a number outside
    // the known levels is pulled back into range first.
    const int level = std::clamp(controlCenter().vipLevel, 0, kMaxVipLevel);
    addProgress(page, level);
    initVipTitles(page);
    initVipStanding(page, level);
    for (int icon = 0; icon < kPrivilegeCount; ++icon) {
        addButton(page, format("vip_tubiao_%02d.png", icon + 1), privilegePosition(icon),
                  TAG_FIRST_PRIVILEGE + icon, press::scale(), [this, icon] { VipIconDesc(icon); });
    }
}

void GameShop::initVipTitles(Node* page) {
    Node* const list = page->add(ClipNode::create({160, 356}), TAG_TITLES)->add(Node::create());
    for (int level = 1; level <= kMaxVipLevel; ++level) {
        // Rows hang downward from the list's origin, 104 apart: level 1 at 0, level 2 at -104.
        Sprite* const row =
            addSprite(list, "vip_chenghao.jpg", {0, -104 * (level - 1)}, kNoTag, anchor::kTopLeft);
        addSprite(row, format("vip%d_tubiao.png", level), {50, 10}, kNoTag, anchor::kBottomLeft)
            ->setScale(0.7f);
        addSprite(row, format("vip%d_chenghao.png", level), {18, 20}, kNoTag, anchor::kBottomLeft);
    }
    pager_ =
        SwipePager(list, {.area = {0, 0, 160, 380}, .firstPage = {0, 370}, .step = {0, 370}, .pageCount = 3});
}

void GameShop::initVipStanding(Node* page, int level) {
    const auto addStanding = [page](const std::string& crest, const std::string& text) {
        addSprite(page, crest, {90, 450}, TAG_CREST);
        addLabel(page, text, bold(20), {90, 390}, TAG_END_DATE);
    };
    constexpr Vec2 kButtonPosition{810, 70};
    // Without VIP the same place and tag hold a button that leads to the diamond page instead of
    // one that claims the gift.
    if (level == 0) {
        addStanding("vip1_weikaiqi_tubiao.png", "未激活");
        addButton(page, "vip_chengweivip.png", kButtonPosition, TAG_CLAIM, press::scale(),
                  [this] { initZuanShi(); });
        return;
    }

    // A first purchase raises the level, but the end date arrives only with the next login record:
    // until then there is no date to show, rather than the first of January.
    const int64_t end = controlCenter().vipEndTime;
    addStanding(format("vip%d_tubiao.png", level),
                end > 0 ? format("到期日：%d-%d", BaseUtil::get_month(end), BaseUtil::get_day(end)) : "");
    Sprite* const claim =
        addButton(page, "vip_lingquvip.png", kButtonPosition, TAG_CLAIM, growUnlessDimmed(), [this] {
            // Asked again at the tap, since the answer may have changed after the page was built.
            if (controlCenter().canGetVIPGift()) reqVipGift();
        });
    if (!controlCenter().canGetVIPGift()) claim->setOpacity(kTakenOpacity);
}

// Shows the explanation of an icon, counted from 0. The page's own icons are what calls it, so the
// page is there when it runs.
void GameShop::VipIconDesc(int icon) {
    const Privilege& privilege = icon < std::ssize(kPrivileges) ? kPrivileges[icon] : kPrivilegeToCome;
    const bool large = privilege.growsWithLevel;
    const std::string picture = format("vip_gongneng_shuoming_%02d", icon + 1);

    Node* const page = child(TAG_VIP_PAGE);
    // An earlier explanation may still be in its five seconds; two would overlap and share a tag.
    page->removeChild(TAG_EXPLANATION);
    Sprite* const box =
        large ? addSprite(page, "vip_gongneng_shuomingkuang1.png", {480, 200}, TAG_EXPLANATION)
              : addSprite(page, "vip_gongneng_shuomingkuang2.png", privilegePosition(icon), TAG_EXPLANATION);
    // The centre of the text column: a sixth of the way across the large box, whose remaining
    // width is for the table, or the middle of the small one. A large box 600 wide and a small one
    // 200 wide would both give x 100 and a text width of at most 184.
    const float x = box->width() / (large ? 6.0f : 2.0f);
    addSprite(box, picture + ".png", {x, box->height() * 2 / 3});
    addLabel(box, privilege.text, bold(privilege.fontSize), {x, box->height() / 3})->setMaxWidth(2 * x - 16);
    if (large) addSprite(box, picture + "_1.png", {390, 34});

    box->setScale(0.1f);
    // The box opens from a tenth of its size in 0.2 seconds, stays for 5 and then removes itself,
    // so nothing else has to close it.
    box->runAction(act::sequence({act::scaleTo(0.2f, 1), act::delay(5), act::removeSelf()}));
}

void GameShop::reqVipGift() {
    controlCenter().send({MSG_VIP_GIFT}, true);
}

void GameShop::respVipGift(const Value& reply) {
    switch (reply["error"].asInt()) {
        case RESULT_OK:
            reminderWordShowForOneSecond("VIP礼包领取成功！");
            // The player may have left the page before the reply came, so the button is looked up
            // now and may be absent. Dimming it also stops it from growing when pressed.
            if (auto* const claim = childAs<Sprite>(TAG_VIP_PAGE, TAG_CLAIM))
                claim->setOpacity(kTakenOpacity);
            break;
        case RESULT_BAG_FULL: reminderWordShowForOneSecond("对不起，您的背包已满！"); break;
        default: reminderWordShowForOneSecond("对不起，VIP礼包领取出错！");
    }
}

}  // namespace jinhua
