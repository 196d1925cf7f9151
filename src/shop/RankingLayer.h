#pragma once

#include <optional>

#include "model/GameTypes.h"
#include "shop/WebPanel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

/// The five cards from which a ranking is chosen. It closes itself.
///
/// Coins, levels and gifts come over the socket, once a login; recharges (chong zhi) and winnings (ling qu)
/// come from the web on every tap.
class RankingLayer : public WebPanel {
public:
    RankingLayer();
    static engine::Ref<RankingLayer> create() { return engine::make<RankingLayer>(); }

private:
    void initCards();
    void choose(RankType kind);
    void openList();
    void refreshList(RankType kind);

    void reqRank(RankType kind);
    void respRank(const engine::Value& reply);
    void reqHttpLaba();
    void reqHttpChongZhiRank(RankType kind, const char* date);
    void reqHttpLingQuRank();
    void reqHttpRank(RankType kind, engine::http::Request request);
    void respHttpRank(RankType kind, const std::string& body);

    Sheet sheet_{"RankingLayer"};
    engine::Sprite* page_ = nullptr;
    std::optional<RankType> rankKind_;  ///< of the card chosen last
    /// A socket reply does not say which ranking it holds, so only one is asked for at a time.
    std::optional<RankType> awaitedKind_;
};

}  // namespace jinhua
