#pragma once

#include "model/PokerCard.h"
#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The details of the own profile: the play record, the best hand, the biggest win and three texts.
class MoreInfo : public Panel {
public:
    /// The mode that has the edit button.
    static constexpr int kEditable = 0;

    explicit MoreInfo(int mode);
    static engine::Ref<MoreInfo> create(int mode) { return engine::make<MoreInfo>(mode); }

    /// Shows the contact, signature and place that the model holds now.
    void upDataMoreInfo();

private:
    void initRecord();
    void BestPoker(const PokerHand& hand);
    void edit();

    Sheet sheet_{"MoreInfoAndEditInfo"};
    engine::Sprite* board_;
};

}  // namespace jinhua
