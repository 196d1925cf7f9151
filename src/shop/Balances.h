#pragma once

#include "engine/scene/Label.h"

namespace jinhua {

/// The player's coins above the diamonds, as the header of a full-screen panel shows them.
class Balances {
public:
    Balances() = default;
    /// The labels start at `x`, and stay for as long as `parent` does.
    Balances(engine::Node* parent, float x, int coinsTag, int diamondsTag);

    void refresh();

private:
    engine::Label* coins_ = nullptr;
    engine::Label* diamonds_ = nullptr;
};

}  // namespace jinhua
