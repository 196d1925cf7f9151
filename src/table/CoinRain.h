#pragma once

#include "engine/scene/Node.h"

namespace jinhua {

/// The spinning coins that pour down on a winner, each with a trail of stars. Its origin is the left end of
/// the line that they fall from.
class CoinRain : public engine::Node {
public:
    CoinRain();

    int winCoinCount() const { return static_cast<int>(coins_->children().size()); }

private:
    void createWinParticle();
    void selfPlayerWinRemindUpdate();

    engine::Node* trails_;
    engine::Node* coins_;
};

}  // namespace jinhua
