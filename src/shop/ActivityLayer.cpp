/*
 * Shows the activities fetched from the web on one panel that is rebuilt for each of three pages:
 * list, content and rules. Opening an activity records its id and requests its content, and the
 * reply switches to the content page, from which the rules and the claim are reached. Logos and
 * pictures are downloaded separately into a cache on disk, so a page is first drawn with what is
 * there and updated when a file has been saved. Replies can arrive after the page has changed, so
 * handlers check the page or the id before they draw.
 */
#include "shop/ActivityLayer.h"

#include "engine/services/Files.h"
#include "engine/services/UserDefault.h"
#include "model/PictureCache.h"
#include "net/WebApi.h"
#include "screens/common/Hosts.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"
#include "shop/GameShop.h"

namespace jinhua {

using namespace engine;

namespace {

// Values repeat where the nodes never meet: the panel is a child of the layer, while the list and
// the rules button stand on different pages of the panel.
enum Tag : int {
    TAG_PANEL = 1,

    // On the panel, by page
    TAG_BACK = 1,
    TAG_LIST = 2,
    TAG_RULES_BUTTON = 2,
    TAG_CLAIM = 3,
    TAG_PICTURE = 10,
};

/// What lies free between the title band and the claim button.
constexpr Size kPictureRoom{750, 296};

std::string getPicPath(const ActivityPicture& picture) {
    return controlCenter().getHeadImagePath() + picture.name;
}

// Shared by the content and the prize requests, which differ only in the action.
http::Request activityRequest(const char* action, int activityId) {
    return webApi::post(webApi::url(action),
                        http::formBody({{"p", webApi::clientDigest()},
                                        {"id", std::to_string(activityId)},
                                        {"qjwyid", std::to_string(controlCenter().qjwyid)}}));
}

}  // namespace

ActivityLayer::ActivityLayer(int page, LobbyLayer* parent) {
    if (parent) parent->profilePanelOpen = true;
    addDimmer(this, 0.5f);
    panel_ = addSprite(this, "hd_.png", BaseUtil::screenCentre(), TAG_PANEL);
    initRes(page);
}

void ActivityLayer::onExit() {
    WebPanel::onExit();
    // Undoes the flag set in the constructor, on every way of leaving, so the lobby's refreshes
    // are not held back for good.
    hosts::setProfilePanelOpen(false);
}

// ---- The pages

void ActivityLayer::initRes(int page) {
    // Set before the page is built, because updataHuoDongImage() tests it while the content page
    // is being made.
    activityPage_ = page;
    // Emptying the panel is what lets the pages reuse tags; pointers to nodes of the previous page
    // are invalid afterwards.
    panel_->removeAllChildren();
    switch (page) {
        case ACTIVITY_PAGE_CONTENT: return initContentPage();
        case ACTIVITY_PAGE_RULES: return initRulesPage();
        default: return initListPage();
    }
}

void ActivityLayer::initListPage() {
    addTitle("biaoti1.png");
    addButton(panel_, "guanbianniu.png", {panel_->width() - 10, panel_->height() - 10}, TAG_BACK,
              press::scale(), [this] {
                  hosts::refreshLobbyHeader();
                  removeFromParent();
              });
    // Asked for on every visit to the list page, so returning from an activity also refreshes the
    // list.
    reqHuoDong();
}

void ActivityLayer::initContentPage() {
    addTitle("biaoti_1.png");
    addCornerButton("hd_fh1.png", TAG_BACK, press::scale(), ACTIVITY_PAGE_LIST);
    addCornerButton("hd_gz1.png", TAG_RULES_BUTTON, press::picture("hd_gz2.png"), ACTIVITY_PAGE_RULES);
    addButton(panel_, "hd_lj1.png", {panel_->width() / 2, 60}, TAG_CLAIM, press::picture("hd_lj2.png"),
              [this] { claim(); });
    // Shows the picture at once if it is on disk; otherwise the callback of its download calls
    // this again.
    updataHuoDongImage();
}

void ActivityLayer::initRulesPage() {
    addTitle("bianti2.png");
    addCornerButton("hd_fh1.png", TAG_BACK, press::scale(), ACTIVITY_PAGE_CONTENT);
    const std::string rules = activityContent_ ? activityContent_->guiZe : "";
    addLabel(panel_, rules.empty() ? "暂无" : rules, regular(24), {40, 380}, kNoTag, anchor::kTopLeft)
        ->setBox({700, 400});
}

void ActivityLayer::addTitle(const char* picture) {
    addSprite(panel_, picture, {panel_->width() / 2, panel_->height() - 50});
}

void ActivityLayer::addCornerButton(const char* picture, int tag, PressLook look, int pageOpened) {
    Sprite* const button =
        addButton(panel_, picture, {}, tag, std::move(look), [this, pageOpened] { initRes(pageOpened); });
    // The place depends on the button's own size, so it is set after creation: a button 100 wide
    // has its centre 70 from the panel's edge, which leaves a gap of 20.
    const float inset = button->width() / 2 + 20;
    button->setPosition(
        {tag == TAG_BACK ? inset : panel_->width() - inset, panel_->height() - button->height() / 2 - 30});
}

void ActivityLayer::showList() {
    // Removes the earlier table or the "no activities" label, which share the tag, before one of
    // them is added.
    panel_->removeChild(TAG_LIST);
    if (activityList_.empty()) {
        addLabel(panel_, "暂无活动", bold(40), panel_->centre(), TAG_LIST);
        return;
    }
    // The callbacks read activityList_ when called instead of holding a copy, so reloadData()
    // shows its current contents.
    const TableView::Source rows{
        .cellSize = {748, 124},
        .count = [this] { return static_cast<int>(activityList_.size()); },
        .fill = [this](TableViewCell& cell, int index) { fillRow(cell, activityList_[index]); },
    };
    addAt(panel_, TableView::create({750, 380}, rows), {12, 12}, TAG_LIST);
}

void ActivityLayer::fillRow(Node& cell, const ActivityEntry& activity) {
    Sprite* const row = addSprite(&cell, "hd_1.png", {}, kNoTag, anchor::kBottomLeft);
    showPictureFile(addSprite(row, "hd_1_1.png", {6, 12}, kNoTag, anchor::kBottomLeft),
                    getPicPath(activity.logo));

    const float left = row->width() / 5;
    const float right = row->width() - 120;
    const auto addText = [row](const std::string& text, float size, Vec2 position, float width) {
        Label* const label = addLabel(row, text, bold(size), position, kNoTag, anchor::kLeft);
        label->setMaxWidth(width);
        return label;
    };
    const Label* const head = addText(activity.head, 24, {left, row->height() * 3 / 4}, 300);
    // The date follows the measured heading and gets what is left before the button. In a row 750
    // wide, left is 150 and right 630; a heading 200 wide puts the date at 370 with 260 to spare.
    const float dateX = left + head->width() + 20;
    addText("(" + activity.date + ")", 20, {dateX, head->y()}, right - dateX);
    addText(activity.detail, 20, {left, row->height() / 3}, right - left);

    // The id is converted and captured by value, so the button does not depend on the entry, which
    // a new list replaces.
    addMenuButton(row, "hd_xq1.png", "hd_xq1.png", {row->width() - 60, row->height() / 2},
                  [this, id = BaseUtil::strToInt(activity.huoDongID)] { GetMenuEvent(id); });
}

void ActivityLayer::updataHuoDongImage() {
    // A download may finish on another page or before any content has been stored; then there is
    // nothing to draw.
    if (activityPage_ != ACTIVITY_PAGE_CONTENT || !activityContent_) return;
    const Ref<Sprite> picture = Sprite::create();
    if (!showPictureFile(picture, getPicPath(activityContent_->picture))) return;
    picture->setSize(picture->textureSize());
    // Takes the tightest limit and never enlarges. A picture of 1500 by 400 gives 0.5 for the
    // width and 0.74 for the height, so it is drawn at 0.5.
    picture->setScale(
        std::min({1.0f, kPictureRoom.width / picture->width(), kPictureRoom.height / picture->height()}));
    panel_->removeChild(TAG_PICTURE);
    addAt(panel_, picture, panel_->centre(), TAG_PICTURE);
}

void ActivityLayer::GetMenuEvent(int activityId) {
    // Stored before the request, since the reply is compared with it: after taps on 5 and then 7,
    // a late reply for 5 is dropped.
    currentActivityId_ = activityId;
    reqHuoDongContent(activityId);
}

// Only two states act: a claimable prize is requested, and one that needs a recharge closes this
// panel and opens the shop. In other states the button does nothing.
void ActivityLayer::claim() {
    if (!activityContent_) return;
    if (activityContent_->state == ACTIVITY_CLAIMABLE) {
        reqHuoDongReward(currentActivityId_);
    } else if (activityContent_->state == ACTIVITY_NEEDS_RECHARGE) {
        removeFromParent();
        hosts::openLobbyShop(SHOP_OPEN_ZUANSHI);
    }
}

// ---- The web

void ActivityLayer::reqHuoDong() {
    fetch(webApi::signedPost("ActivityList"), "活动", std::bind_front(&ActivityLayer::respHuoDong, this));
}

void ActivityLayer::respHuoDong(const std::string& body) {
    activityList_ = readActivityList(body);
    for (const ActivityEntry& activity : activityList_) {
        // The table is looked up again when a logo arrives, because the list may have been rebuilt
        // or left by then.
        reqPicture(activity.logo, [this] {
            if (TableView* const list = panel_->childAs<TableView>(TAG_LIST)) list->reloadData();
        });
    }
    // On another page the new list is only stored; drawing it there would cover that page.
    if (activityPage_ == ACTIVITY_PAGE_LIST) showList();
}

void ActivityLayer::reqHuoDongContent(int activityId) {
    fetch(activityRequest("activity", activityId), "活动内容", [this, activityId](const std::string& body) {
        // The page must be that of the activity which its button claims.
        if (activityId == currentActivityId_) respHuoDongContent(body);
    });
}

void ActivityLayer::respHuoDongContent(const std::string& body) {
    std::optional<ActivityContent> content = readActivityContent(body);
    // A body that cannot be read leaves the current page and content alone.
    if (!content) return;
    // Must come before the move below, which empties content's strings. If the picture is already
    // cached the callback does not run, and the page built by initRes() shows it.
    reqPicture(content->picture, [this] { updataHuoDongImage(); });
    activityContent_ = std::move(content);
    initRes(ACTIVITY_PAGE_CONTENT);
}

void ActivityLayer::reqHuoDongReward(int activityId) {
    fetch(activityRequest("getprize", activityId), "活动内容",
          std::bind_front(&ActivityLayer::respHuoDongReward, this));
}

// The prize itself comes over the socket, before or after this reply.
void ActivityLayer::respHuoDongReward(const std::string& body) {
    // Only the exact body "1" counts as success; with others the panel stays open without a
    // message.
    if (body != "1") return;
    hosts::refreshLobbyHeader();
    hosts::lobbyToast("领取成功");
    removeFromParent();
}

void ActivityLayer::reqPicture(const ActivityPicture& picture, std::function<void()> onSaved) {
    if (picture.name.empty() || !controlCenter().writableOK) return;
    const std::string path = getPicPath(picture);
    // Both tests are needed: the file may be gone though its version is recorded, and version 3 on
    // disk does not do when 4 is announced.
    if (files::exists(path) && userDefault::getInt(picture.name) == picture.version) return;
    // The outdated file goes before the download, so it is not shown as the new one if that fails.
    files::remove(path);

    http::Request request = webApi::get(picture.address);
    request.tag = picture.name;
    fetch(std::move(request), "活动图片",
          [this, picture, path, onSaved = std::move(onSaved)](const std::string& body) {
              // The version is recorded in the save's callback and not on arrival, so an unsaved
              // picture is fetched again next time. The picture is captured by value, as the list
              // or content it came from may have been replaced.
              savePicture(path, body, this, [picture, onSaved] {
                  userDefault::setInt(picture.name, picture.version);
                  userDefault::flush();
                  onSaved();
              });
          });
}

}  // namespace jinhua
