/*
 * Creates two labels for the player's coins and diamonds and fills them from the shared client
 * state. Nothing here watches for changes, so the owner calls refresh() after one.
 */
#include "shop/Balances.h"

#include "engine/scene/Build.h"
#include "model/GlobalClient.h"

namespace jinhua {

using namespace engine;

Balances::Balances(Node* parent, float x, int coinsTag, int diamondsTag)
    : coins_(addLabel(parent, "", regular(20), {x, 590}, coinsTag, anchor::kBottomLeft)),
      diamonds_(addLabel(parent, "", regular(20), {x, 560}, diamondsTag, anchor::kBottomLeft)) {
    // Applied before the first refresh.
    for (Label* const label : {coins_, diamonds_}) label->setMaxWidth(146);
    refresh();
}

void Balances::refresh() {
    setText(coins_, std::to_string(controlCenter().getJinBi()));
    setText(diamonds_, std::to_string(controlCenter().getYuanBao()));
}

}  // namespace jinhua
