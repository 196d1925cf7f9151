#pragma once

#include <optional>
#include <span>

#include "engine/widgets/EditBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

class TaskInfo;

enum FreeCoinPage : int {
    FREE_PAGE_MEIRIFULI = 0,       ///< daily welfare
    FREE_PAGE_ZAIXIANJIANGLI = 1,  ///< online rewards
    FREE_PAGE_DUIHUANMA = 2,       ///< redeem code
    FREE_PAGE_CHOUBAO = 3,         ///< treasure draw
    FREE_PAGE_FENXIANG = 4,        ///< sharing
};

/// The lobby's free-coins panel. Tasks and codes are claimed through the lobby, which hears their replies;
/// the draw and the share rewards are the panel's own.
class GetFreeCoinLayer : public Panel {
public:
    /// `tab` is a `FreeCoinPage`.
    explicit GetFreeCoinLayer(int tab);
    static engine::Ref<GetFreeCoinLayer> create(int tab) { return engine::make<GetFreeCoinLayer>(tab); }

    /// After a claim: reloads the list, and calls `everydayUpdata` when no welfare is left to claim.
    void refresh();

    /// A soak test for the server's draw, which no button starts: draws and picks at the player's cost, until
    /// the coins run out or the server refuses.
    void test();

private:
    enum Tag : int {
        TAG_PANEL = 1,
        TAG_CLOSE = 2,
        TAG_FIRST_TAB = 3,
        TAG_REMINDER = 10,
        TAG_SHARE_RESULT = 12,

        // On the panel, by page
        TAG_DIVIDER = 1,
        TAG_TASK_LIST = 2,
        TAG_WELFARE_PICTURE = 3,
        TAG_CLAIM_ALL = 4,
        TAG_WELFARE_CAPTION = 5,
        TAG_WELFARE_TOTAL = 6,

        TAG_CODE_CONFIRM = 1,
        TAG_CODE_FRAME = 2,
        TAG_CODE_BOX = 5,

        TAG_FIRST_CARD = 100,
        TAG_FIRST_DRAW_NOTE = 200,
        TAG_DRAW_BUTTON = 300,
    };

    void initTabs();
    void showPage(int page);
    void removeFromFather();
    void reminderWordShowForOneSecond(const std::string& text);

    // Daily welfare and online rewards
    void initEveryday();
    void everydayUpdata();
    void initOnline();
    void initTaskList(std::span<const int> taskIndexes, float width, engine::Size rowSize);
    void fillTaskRow(engine::Node& cell, const TaskInfo& task);
    void VipEvent();

    // The redeem code
    void initDuiJiangJuan();
    void redeem();

    // The treasure draw (chou bao); a card (pai) is known by its place, from the left
    void initChouBao();
    void reqChouBaoPaiMian();
    void respChouBaoPaiMian(const engine::Value& reply);
    void selectPai(int place);
    void reqChouBaoJieGuo();
    void respChouBaoJieGuo(const engine::Value& reply);
    void selectedBackToFront(int place);
    void allFrontToBack();
    /// Null while another page is shown.
    engine::MenuItem* card(int place) const;
    void enableMenu(int tag, bool enabled);
    void testPaiMian();
    void testPaiMianCallBack(const engine::Value& reply);
    void testJieGuoCallBack(const engine::Value& reply);

    // Sharing (fen xiang)
    void initShareReward();
    void respFenXiangQQ(const engine::Value& result);
    void respFenXiangQZone(const engine::Value& result);
    void shareEnded(const char* destination, int result, uint32_t rewardedFlag, int taskIndex);
    void reqFenXiangReward(int taskIndex);
    void respFenXiangReward(const engine::Value& reply);

    Sheet sheet_{"GetFreeCoinLayer"};
    engine::Sprite* panel_ = nullptr;
    std::optional<int> freeCoinPage_;
    /// These three belong to the page that is shown.
    engine::TableView* freeCoinTable_ = nullptr;
    engine::EditBox* codeBox_ = nullptr;
    std::optional<int> pickedCard_;

    int drawTestCount_ = 0;
    engine::Observers drawTestObservers_;
};

}  // namespace jinhua
