#pragma once

#include <optional>

#include "minigame/Spin.h"
#include "model/GameTypes.h"
#include "screens/common/HornStrip.h"
#include "screens/common/LaBaLayer.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The fruit machine (sgj, shui guo ji): everybody in it bets on eight fruits, and watches the same spin.
/// The server runs the rounds; the screen asks for their state once a second and follows.
class FruitMachine : public Panel {
public:
    FruitMachine();
    static engine::Ref<FruitMachine> create() { return engine::make<FruitMachine>(); }
    static engine::Ref<engine::Scene> scene();

    // What the chat overlay leaves here, so that it outlasts the overlay.
    std::string talkDraft;
    bool chatAllowed() const { return chatAllowed_; }
    void startChatCoolDown();

    /// Asks whether to spend that many yuan. No payment stands behind it, so nothing opens it.
    void initBuyQueRen(int price);
    /// Draws the bet number with that tag from single digit pictures, in place of the one cut from the strip.
    /// The screen keeps to the strip, so nothing calls it.
    void setBottomPourNum(int number, int tag);

private:
    // FruitMachine.cpp: the cabinet, and what opens over it
    void InitRes();
    void initTopBar();
    void initBetPlaces();
    void initCentre();
    void updataSelfInfo();
    void SetChipNumPointX(int number, int tag);
    void updataClockCountDown(int seconds);
    void reminderWordShowForOneSecond(const std::string& text);
    void initFastBuyBgShow();
    void respBuyGoods(const engine::Value& reply);
    void respJiFei(const engine::Value& reply);
    void initBroadcastBgShow(LaBaMode mode);
    void cleanBroadcastEditAndShowLabaRoll();
    void reqSelfLaBa(const std::string& text);
    void reqExitFruitMachine();
    void respExitFruitMachine(const engine::Value& reply);
    void onTouchEndedElsewhere(const engine::Touch& touch) override;

    // FruitMachineRound.cpp: the clock, the bets and the result
    void waitTimeRunSchedule();
    void run(float seconds);
    void respSGJInfo(const engine::Value& reply);
    void followBetting(int second);
    void followResult(int second);
    void showBets();
    void bet(int fruit);
    void reqSelectType();
    void respSelectType(const engine::Value& reply);
    void respSGJResult(const engine::Value& reply);
    void initRewardPanel();
    bool resultCovered() const;
    void keepToastClearOfResult();

    // FruitMachineSpin.cpp: the lamps
    void LaunchFruitMachine(const spin::Row& row);
    void RunRewardLight(const spin::Run& run);
    void moveLamp(int cell);
    void markReachedCell(int nextLeg);
    void clearSpin();

    /// A round from the start of its spin.
    struct Result {
        int rowNumber;
        spin::Row row;
        /// Until the win has been shown.
        bool awaited;
    };

    Sheet sheet_{"FruitMachine"};
    HornStrip* strip_ = nullptr;
    int clockSeconds_ = 0;
    float clockTick_ = 0;
    int selectedFruit_ = 0;
    FruitBets myBets_{};
    std::optional<Result> result_;
    int lampCell_ = 0;
    int rewardLightPos_ = 0;
    bool chatAllowed_ = true;
};

}  // namespace jinhua
