/*
 * Builds one menu item per tab, tagged with its index and placed at that multiple of the spacing,
 * so that light can go from an item's tag back to its pictures in tabs_.
 */
#include "social/PageTabs.h"

#include "engine/scene/Build.h"

namespace jinhua {

using namespace engine;

PageTabs::PageTabs(std::vector<Tab> tabs, float spacing) : tabs_(std::move(tabs)) {
    for (int page = 0; const Tab& tab : tabs_) {
        addAt(this, MenuItem::create(tab.picture, tab.litPicture, tab.open), {spacing * page, 0}, page);
        ++page;
    }
}

void PageTabs::light(int page) {
    for (const Ref<Node>& item : children()) {
        const Tab& tab = tabs_[item->tag()];
        childAs<MenuItem>(item->tag())
            ->setPictures(item->tag() == page ? tab.litPicture : tab.picture, tab.litPicture);
    }
}

}  // namespace jinhua
