#pragma once

#include <deque>
#include <map>

#include "server/table/Table.h"

namespace server {

/// The four rooms: finds a table for whoever enters, and hands each table its players' requests.
class CardRooms {
public:
    CardRooms(World& world, const ComputerSettings& computers, std::vector<int> levels);

    Table* tableOf(const Account& player);
    void stackDeal(StackedDeal deal) { house_.stackedDeals.push_back(std::move(deal)); }

private:
    /// What is kept about a player until the logout.
    struct Visitor {
        explicit Visitor(Timers& timers) : entry(timers) {}

        /// Tries again to enter a table that was busy.
        Timer entry;
        /// The table that the player asked to be moved from.
        int shunnedTable = 0;
        int64_t silentUntil = 0;
    };

    using TableHandler = std::function<void(Table& table, Account& player, const Reader& in)>;
    void handleSeated(MessageCode code, size_t size, TableHandler handler);
    using TableStatusHandler = std::function<int(Table& table, Account& player, const Reader& in)>;
    void handleSeatedWithStatus(MessageCode code, size_t size, TableStatusHandler handler);

    Visitor& visitor(const Account& player);
    void enter(Account& player, int roomType);
    Table* findTable(const RoomRules& room, int shunned);
    void leave(Account& player, const Reader& in);
    void reconnect(Account& player, const Reader& in);
    int grantRelief(Account& player);
    int quickMessage(Table& table, Account& player, const Reader& in);
    int chat(Table& table, Account& player, const Reader& in);
    bool maySpeak(const Account& player);

    World& world_;
    House house_;
    /// Table n is at index n - 1. An empty one waits for its room's next visitor.
    std::deque<Table> tables_;
    std::map<PlayerId, Visitor> visitors_;
};

}  // namespace server
