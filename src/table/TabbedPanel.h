#pragma once

#include <span>

#include "screens/common/Panel.h"

namespace jinhua {

class JHLayer;

/// What the card table's chat panel and its props-and-gifts panel share: a board with tabs, each with a page
/// of things to send. A touch beside the board closes it.
class TabbedPanel : public Panel {
protected:
    struct Tab {
        int tag;
        const char* picture;  ///< the chosen tab shows its "_down" picture
        engine::Vec2 corner;
    };

    /// Adds the board and the tabs, and shows the first page.
    void initTabs(const char* board, engine::Vec2 position, engine::Vec2 anchor, std::span<const Tab> tabs);
    /// Fills the empty `page` of the tab with that index.
    virtual void initPage(engine::Node* page, int tab) = 0;

    /// Closes the panel, and then has the table do `work`.
    void closeAnd(const std::function<void(JHLayer&)>& work);
    /// Closes the panel and sends a quick message, unless the last one was too recent.
    void sendUnlessCoolingDown(int kind, int number, int toSeat);

private:
    void showTab(int chosen);
    void onTouchEndedElsewhere(const engine::Touch& touch) override;

    std::span<const Tab> tabs_;
};

}  // namespace jinhua
