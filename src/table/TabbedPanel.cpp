/*
 * Builds a board with tabs and refills a single page node whenever a tab is chosen. A derived
 * panel calls initTabs and supplies initPage; what it sends goes through closeAnd, which takes the
 * panel down before the table acts.
 */
#include "table/TabbedPanel.h"

#include "screens/common/Screen.h"
#include "table/JHLayer.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_BOARD = 2, TAG_PAGE = 6 };

}  // namespace

void TabbedPanel::initTabs(const char* board, Vec2 position, Vec2 anchor, std::span<const Tab> tabs) {
    // Only a view is kept, and showTab reads it on later taps, so the caller's array must outlive
    // the panel.
    tabs_ = tabs;
    addSprite(this, board, position, TAG_BOARD, anchor);
    for (int index = 0; const Tab& tab : tabs_) {
        addButton(this, tab.picture, tab.corner, tab.tag, press::picture(downPicture(tab.picture)),
                  [this, index] { showTab(index); })
            ->setAnchor(anchor::kBottomLeft);
        ++index;
    }
    // Must exist before showTab, which empties and fills it.
    add(Node::create(), TAG_PAGE);
    showTab(0);
}

void TabbedPanel::showTab(int chosen) {
    for (int index = 0; const Tab& tab : tabs_) {
        setPicture(childAs<Sprite>(tab.tag), index++ == chosen ? downPicture(tab.picture) : tab.picture);
    }
    Node* const page = child(TAG_PAGE);
    page->removeAllChildren();
    initPage(page, chosen);
}

void TabbedPanel::closeAnd(const std::function<void(JHLayer&)>& work) {
    // Looked up first, because a removed panel has no ancestors left to search.
    JHLayer* const table = ancestor<JHLayer>();
    removeFromParent();
    if (table) work(*table);
}

void TabbedPanel::sendUnlessCoolingDown(int kind, int number, int toSeat) {
    closeAnd([=](JHLayer& table) {
        if (table.chatCoolDown.active) {
            table.reminderWordShowForOneSecond("发送表情太频繁了，请专注游戏，稍后再发");
        } else {
            table.reqSelfKuaiJie(kind, number, toSeat);
        }
    });
}

void TabbedPanel::onTouchEndedElsewhere(const Touch& touch) {
    if (!BaseUtil::PointInSpriteFrame(child(TAG_BOARD), touch.location)) removeFromParent();
}

}  // namespace jinhua
