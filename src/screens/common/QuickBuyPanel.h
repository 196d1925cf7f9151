#pragma once

#include "screens/common/Panel.h"

namespace jinhua {

/// Three packs of coins for diamonds, sold without leaving the card table or the fruit machine. A player who
/// is short of diamonds is led to the payment front instead. It slides in by itself; a touch beside it closes
/// it.
class QuickBuyPanel : public Panel {
public:
    struct Host {
        /// Sends the purchase; the panel stays until the host removes it on the reply.
        std::function<void(int goods)> reqBuyGoods;
        std::function<void(const std::string& text)> toast;
    };

    explicit QuickBuyPanel(Host host);
    static engine::Ref<QuickBuyPanel> create(Host host) {
        return engine::make<QuickBuyPanel>(std::move(host));
    }

    /// What both hosts send, and what they say about its reply and about a payment's result.
    static void reqBuyGoods(int goods);
    static std::string purchaseText(const engine::Value& reply);
    /// Logs the result too.
    static bool paymentSucceeded(const engine::Value& reply);

private:
    struct Pack;

    void buy(const Pack& pack);
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;
    void onTouchEndedElsewhere(const engine::Touch& touch) override;

    Host host_;
    engine::Sprite* board_;
    /// Until it has slid in, a tap would land on whatever pack happened to pass under the finger.
    bool atRest_ = false;
    bool touchWhileSliding_ = false;
};

}  // namespace jinhua
