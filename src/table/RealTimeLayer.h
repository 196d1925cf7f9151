#pragma once

#include "model/GameTypes.h"
#include "screens/common/Panel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The side bet (shi shi cai): a bet on the type of the hand that the server draws every round. The model
/// keeps the round; the panel shows it anew every frame.
class RealTimeLayer : public Panel {
public:
    RealTimeLayer();
    static engine::Ref<RealTimeLayer> create() { return engine::make<RealTimeLayer>(); }

    /// The `SscResultState` last shown.
    int getStatus() const { return status_; }
    void setStatus(int status) { status_ = status; }

    void reminderWordShowForOneSecond(const std::string& text);

private:
    void initBoard();
    void initTypeButtons();
    void onEnter() override;
    void onExit() override;
    void onTouchEndedElsewhere(const engine::Touch& touch) override;

    void update();
    void updateClock();
    void updateJackpot();
    void updateTypeButtons();
    void updateResultByStatus(int status);
    /// Turning over (fan zhuan), half way: the card gets its face, or its back.
    void fanZhuan1(engine::Sprite* card);
    void fanZhuan2(engine::Sprite* card);

    // A `type` is a `PaiXing`.
    void updatePaiXingEnable(int type, bool on);
    void updatePaiXingOpacity(int type, int opacity);
    void updatePaiXingNum(int type, int count);
    /// Null for a number that is no hand type.
    engine::Sprite* typePicture(int type) const;
    void playOnWinningType(int tag, const char* pattern, int frames, float secondsPerFrame, int times);

    void reqSelectType(int type);
    void respSelectType(const engine::Value& reply);
    void respSSCResult(const engine::Value& reply);

    Sheet sheet_{"RealTime"};
    engine::Sprite* board_ = nullptr;
    int status_ = SSC_RESULT_NONE;
    bool betUnderWay_ = false;
};

/// The red count on the side bet's buttons, hidden while it is 0.
void addCountBadge(engine::Node* parent, engine::Vec2 position, int tag);
void showCount(engine::Node* badge, int count);

}  // namespace jinhua
