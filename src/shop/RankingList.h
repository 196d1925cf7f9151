#pragma once

#include "engine/widgets/TableView.h"
#include "model/GameTypes.h"
#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// One ranking as the model holds it, under the player's own row. The three recharge rankings share a list,
/// with a tab each.
class RankingList : public Panel {
public:
    explicit RankingList(RankType kind);
    static engine::Ref<RankingList> create(RankType kind) { return engine::make<RankingList>(kind); }

    /// The model's list of that kind is new.
    void listArrived(RankType kind);

private:
    bool ccTouchBegan(const engine::Touch& touch) override;

    void initSubTabs();
    void initRes(RankType kind);
    void initHeaderBar();
    void initOwnRow();
    void fillRow(engine::Node& cell, int index) const;
    void reqSmallPhoto() const;

    Sheet sheet_{"RankingList"};
    engine::Sprite* page_ = nullptr;
    engine::TableView* rankTable_ = nullptr;
    RankType listKind_;
};

/// The player's coins and diamonds in the header of a ranking page.
void addRankingBalances(engine::Node* page);

}  // namespace jinhua
