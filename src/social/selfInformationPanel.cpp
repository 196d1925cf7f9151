/*
 * Builds the player's own profile panel and switches between its two pages. The constructor
 * subscribes to the notifications, places the tabs and opens the profile page. Each page begins
 * with openPage, which clears away both pages before the new one is built. Figures are read from
 * controlCenter() whenever they are drawn, so a handler only has to redraw its own part.
 */
#include "social/selfInformationPanel.h"

#include "platform/JavaBridge.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"
#include "social/MoreInfo.h"
#include "social/PageTabs.h"
#include "toolkit/CCUtil.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int kTouchPriority = 0;
constexpr int TAG_LIKES = 2;  // on the like button

// A guest is recognised only when name and password both equal their markers; a match on the name
// alone still counts as an account. For anyone else, one non-empty field is enough.
bool hasStoredAccount() {
    const std::string name = BaseUtil::getUserName();
    const std::string password = BaseUtil::getUserPassword();
    const Settings::Accounts& guest = settings().accounts;
    const bool isGuest = name == guest.guestNameMarker && password == guest.guestPasswordMarker;
    return !isGuest && !(name.empty() && password.empty());
}

}  // namespace

selfInformationPanel::selfInformationPanel() : ProfilePanel(kTouchPriority) {
    // During an upload the panel shows the picked picture, and redrawing the stored photo would
    // cover it.
    observe(NOTIFY_PHOTO, [this](const Value&) {
        if (!uploading_) showOwnPhoto();
    });
    observe(MSG_OTHER_ZAN, [this](const Value&) { showLikes(); });
    observe(MSG_OTHER_GIFT, [this](const Value&) { showOwnGifts(); });
    observe(MSG_PACKAGES, &selfInformationPanel::respPackages);
    observe(MSG_USE_PACKAGE, &selfInformationPanel::respUsePackage);

    // The order must follow Page, whose values openPage hands to light().
    std::vector<PageTabs::Tab> tabs = {
        {"gerentarenziliao_gerenxinxianniu1.png", "gerentarenziliao_gerenxinxianniu2.png",
         [this] { selfInfo(); }},
        {"gerentarenziliao_shenqinghaoyouanniu1.png", "gerentarenziliao_shenqinghaoyouanniu2.png",
         [this] { reqPackages(); }},
    };
    tabs_ = addAt(this, PageTabs::create(std::move(tabs), 174), {204, 576}, TAG_TABS);
    // Has to come after tabs_ is set, since openPage lights a tab through it.
    selfInfo();
}

selfInformationPanel* selfInformationPanel::inLobby() {
    const LobbyLayer* const host = hosts::runningLobby();
    return host ? host->childAs<selfInformationPanel>(lobby::TAG_OWN_PROFILE) : nullptr;
}

// Removing both pages lets the open page be rebuilt too, as happens after a gift pack is used. The
// pager is reset because it was made for the bag's slots, which go with the bag.
void selfInformationPanel::openPage(Page page) {
    removeChild(TAG_LAYOUT);
    removeChild(TAG_BAG);
    pager_ = {};
    tabs_->light(page);
}

// The profile page

void selfInformationPanel::selfInfo() {
    openPage(PAGE_PROFILE);
    addLayout("selfInformationPanel.ccbi");

    const ControlCenter& model = controlCenter();
    Identity who{model.qjwyid, model.name, model.sex, model.level, std::nullopt};
    if (model.lblcharqjwyid > 0) who.spouseName = CCUtil::changeName(model.sblCharName);
    showIdentity(who);
    if (MenuItem* const like = button(TAG_LIKE_BUTTON)) {
        // Starts empty; showLikes fills it below and again on MSG_OTHER_ZAN, so the label must
        // exist first.
        addLabel(like, "", regular(24), like->centre() + Vec2(0, 3), TAG_LIKES)->setMaxWidth(130);
    }
    showLikes();
    updataCoinAndZuanShi();
    showOwnGifts();
    initAccountButton();
    initPhoto();
}

// The button leads to the login scene in both cases; a stored account changes only its pictures.
void selfInformationPanel::initAccountButton() {
    MenuItem* const item = button(TAG_FRIEND_OR_ACCOUNT_BUTTON);
    if (!item) return;
    item->setCallback([] { SceneManage::SWitchToScene(SCENE_LOGIN, ANIM_FADE, 0.5f); });
    if (hasStoredAccount())
        item->setPictures("gerentarenziliao_anniu4_1.png", "gerentarenziliao_anniu4_1.png");
}

// MSG_OTHER_ZAN can arrive while the bag is open and the layout is gone, hence the check for the
// button.
void selfInformationPanel::showLikes() {
    const MenuItem* const like = button(TAG_LIKE_BUTTON);
    if (like) setText(like->childAs<Label>(TAG_LIKES), std::to_string(controlCenter().zan));
}

void selfInformationPanel::showOwnGifts() {
    showGifts(controlCenter().giftCounts, std::to_string(controlCenter().totalGiftPrice));
}

void selfInformationPanel::updataCoinAndZuanShi() {
    showBalances(controlCenter().getJinBi(), controlCenter().getYuanBao());
}

void selfInformationPanel::TouchEventZan() {
    hosts::lobbyToast("不能对自己点赞哦");
}

void selfInformationPanel::giveGift() {
    openGiftShop(controlCenter().qjwyid, TAG_GIFT_SHOP);
}

// The host is fetched before the panel leaves its parent, and no member is used after that,
// because the removal may destroy the panel.
void selfInformationPanel::moreInfo() {
    LobbyLayer* const host = hosts::runningLobby();
    if (!host) return;
    removeFromParent();
    host->add(MoreInfo::create(MoreInfo::kEditable), lobby::TAG_LOBBY_MORE_INFO);
}

void selfInformationPanel::ClosePanel() {
    hosts::refreshLobbyHeader();
    removeFromParent();
}

// A tap on the photo opens the picker, except during an upload, when a new pick would overwrite
// the temporary photos. The touch is passed on either way, so that swiping still works.
bool selfInformationPanel::ccTouchBegan(const Touch& touch) {
    if (!uploading_ && BaseUtil::PointInSpriteFrame(widget<Sprite>(TAG_PHOTO), touch.location)) {
        jniShowHeadImage(static_cast<int>(controlCenter().qjwyid));
    }
    return SwipePanel::ccTouchBegan(touch);
}

}  // namespace jinhua
