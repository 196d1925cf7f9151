/*
 * Takes the players' room and table requests, finds the table concerned and passes the request on.
 * A player enters through a room, chosen by type and coins, and is seated at an existing table or
 * a new one; a busy table makes the entry try again shortly. Requests that need a seat go through
 * handleSeated, which looks the table up afresh each time and refuses players without one. Between
 * requests a Visitor remembers the pending entry, the table to avoid and when the player may speak
 * again, until the logout removes it.
 */
#include "server/table/CardRooms.h"

#include <utility>

namespace server {
namespace {

constexpr int kNotInARoom = 2;
constexpr int kTooFast = 12;
constexpr int kNotAdmitted = 13;
constexpr int kRoomFull = 14;
constexpr int kNotSeated = 51;

/// The client reads three digits of a table's number.
constexpr size_t kMaxTables = 999;
constexpr double kEntryRetrySeconds = 0.25;
constexpr double kSpeechPauseSeconds = 0.5;

constexpr int64_t kReliefBelow = 3000;
constexpr int64_t kReliefCoins = 5000;
constexpr int kReliefsPerDay = 3;

constexpr int kCompareRequest = 13;

enum QuickKind { kPhrase = 0, kFace = 1, kVipFace = 2 };
constexpr int kNoTarget = -1;
constexpr int kVipFaceLevel = 2;

Move readMove(const Reader& in) {
    const int action = in.u8(13);
    // The client has its own number for a compare, with the rival's seat in the argument.
    if (action == kCompareRequest) return {Action::Compare, in.i32(14)};
    // What is no action in a request stays none, and the rules refuse it.
    if (action == static_cast<int>(Action::Compare)) return {Action{}};
    return {static_cast<Action>(action), in.i32(14)};
}

bool isQuickMessage(int kind, int number, int target) {
    // With a target it is a throw: the number must be 1 to 10, and the kind is not looked at.
    if (target != kNoTarget) return target >= 0 && target < kSeats && number >= 1 && number <= 10;
    return (kind == kPhrase && number >= 0 && number <= 13) ||
           (kind == kFace && number >= 1 && number <= 16) ||
           (kind == kVipFace && number >= 1 && number <= 20);
}

const RoomRules* roomFor(int roomType, int64_t coins) {
    const RoomRules* found = nullptr;
    for (const RoomRules& room : kRooms) {
        // The loop does not stop at a match, so for any room the last fitting entry of kRooms
        // wins. A player whom no room admits gets null.
        const bool wanted = roomType == kAnyRoom ? coins >= room.suggestedFrom : roomType == room.type;
        if (wanted && room.admits(coins)) found = &room;
    }
    return found;
}

}  // namespace

CardRooms::CardRooms(World& world, const ComputerSettings& computers, std::vector<int> levels)
    : world_(world), house_{world, computers, std::move(levels)} {
    world.handle(MSG_ENTER_ROOM, 14, [this](Account& player, const Reader& in) { enter(player, in.u8(13)); });
    world.handle(MSG_EXIT_ROOM, 43, std::bind_front(&CardRooms::leave, this));
    world.handle(MSG_RECONNECT_TABLE, 21, std::bind_front(&CardRooms::reconnect, this));
    world.handleWithStatus(MSG_LING_QU_JIU_JI, kHeadSize,
                           [this](Account& player, const Reader&) { return grantRelief(player); });

    // Requests that carry nothing beyond the head, each paired with the Table method that serves
    // it. The method pointer is copied into the handler, because this array is gone once the
    // constructor returns.
    const std::pair<MessageCode, void (Table::*)(Account&)> bareRequests[] = {
        {MSG_HAND_UP, &Table::getReady},
        {MSG_GAMING_ROOM, &Table::dealSeen},
        {MSG_SELF_REWARD, &Table::claimWin},
        {MSG_TABLE_INFO, &Table::requestSnapshot}};
    for (const auto& request : bareRequests) {
        handleSeated(request.first, kHeadSize,
                     [method = request.second](Table& table, Account& player, const Reader&) {
                         (table.*method)(player);
                     });
    }
    // The sizes of the seated requests reach to the end of the last field read: here a four-byte
    // argument at 14, so 18.
    handleSeated(MSG_SELF_ACTION, 18,
                 [](Table& table, Account& player, const Reader& in) { table.act(player, readMove(in)); });
    handleSeatedWithStatus(MSG_SELF_LIANG_PAI, kHeadSize, [](Table& table, Account& player, const Reader&) {
        return table.showCards(player);
    });
    handleSeatedWithStatus(MSG_SELF_TI_REN, 25, [](Table& table, Account& player, const Reader& in) {
        return table.kick(player, in.i64(13), in.i32(21));
    });
    handleSeatedWithStatus(MSG_SELF_KUAI_JIE, 30, std::bind_front(&CardRooms::quickMessage, this));
    handleSeatedWithStatus(MSG_SELF_TABLE_CHAT, 121, std::bind_front(&CardRooms::chat, this));

    world.events().loggedOut.subscribe([this](Account& player) {
        // The seat is given up before the visitor goes. Erasing the visitor also destroys its
        // entry timer, whose callback refers to this account.
        if (Table* table = tableOf(player)) table->leave(player);
        visitors_.erase(player.id);
    });
}

void CardRooms::handleSeated(MessageCode code, size_t size, TableHandler handler) {
    world_.handle(code, size, [this, code, handler = std::move(handler)](Account& player, const Reader& in) {
        if (Table* table = tableOf(player)) {
            handler(*table, player, in);
        } else {
            // The refusal carries the code of the request, so the client can tell which one
            // failed.
            world_.sendStatus(player, code, kNotSeated);
        }
    });
}

void CardRooms::handleSeatedWithStatus(MessageCode code, size_t size, TableStatusHandler handler) {
    handleSeated(code, size,
                 [this, code, handler = std::move(handler)](Table& table, Account& player, const Reader& in) {
                     // The handler runs first, so the other players have a chat line or a face
                     // before its sender has the status.
                     world_.sendStatus(player, code, handler(table, player, in));
                 });
}

Table* CardRooms::tableOf(const Account& player) {
    // Table numbers start at 1. The result is null for a player who sits nowhere.
    const std::optional<int> number = world_.tableOf(player);
    return number ? &tables_[*number - 1] : nullptr;
}

CardRooms::Visitor& CardRooms::visitor(const Account& player) {
    // Creates the entry on first use and afterwards returns the same one. Map entries do not move,
    // so the reference stays good while others are added.
    return visitors_.try_emplace(player.id, world_.timers()).first->second;
}

void CardRooms::enter(Account& player, int roomType) {
    Visitor& own = visitor(player);
    // A newer request replaces one still waiting to be retried; otherwise the old timer could move
    // the player again later.
    own.entry.cancel();
    // The former seat is given up before a room is chosen. The room is thus judged by the coins
    // held after leaving, and a refusal leaves the player without a table.
    if (Table* former = tableOf(player)) world_.reportCredit(player, former->leave(player));

    const RoomRules* room = roomFor(roomType, player.coins);
    Table* table = room ? findTable(*room, own.shunnedTable) : nullptr;
    if (!table) {
        world_.sendStatus(player, MSG_ENTER_ROOM, room ? kRoomFull : kNotAdmitted);
    } else if (!table->makeRoom()) {
        // The retry runs the whole entry again, so coins, room and table are looked at anew and a
        // different table may be found.
        own.entry.start(kEntryRetrySeconds, [this, &player, roomType] { enter(player, roomType); });
    } else {
        // The table to avoid is forgotten only once a seat is found, so it still counts during
        // retries.
        own.shunnedTable = 0;
        table->sitDown(player);
    }
}

/// People are seated together: the fullest table that still has room for one.
Table* CardRooms::findTable(const RoomRules& room, int shunned) {
    Table* best = nullptr;
    for (Table& table : tables_) {
        const int people = table.peopleCount();
        // Rooms are compared by address, which works because roomFor hands out pointers into
        // kRooms itself.
        if (&table.room() != &room || table.number() == shunned || people == kSeats) continue;
        if (people == 0 && table.busy()) continue;
        // Only a strictly fuller table replaces the best, so among equals the lowest number wins:
        // with 1, 3 and 3 people, the second table is taken.
        if (!best || people > best->peopleCount()) best = &table;
    }
    if (best || tables_.size() == kMaxTables) return best;
    // A deque keeps its elements in place when it grows at the end, so pointers to other tables
    // remain valid. The size plus 1 becomes the number that tableOf turns back into an index.
    return &tables_.emplace_back(house_, room, static_cast<int>(tables_.size()) + 1);
}

void CardRooms::leave(Account& player, const Reader& in) {
    Table* table = tableOf(player);
    if (!table) {
        world_.sendStatus(player, MSG_EXIT_ROOM, kNotInARoom);
        return;
    }
    const bool changesTable = in.u8(13) == 1;
    // A player who leaves table 7 to change tables will not be led back to 7 by the next entry. 0
    // is no table's number and so rules out none.
    visitor(player).shunnedTable = changesTable ? table->number() : 0;
    world_.send(player, Writer(MSG_EXIT_ROOM).text(13, 100, std::to_string(table->leave(player))));
}

/// A lost link gives the seat up, so only a player who still sits there finds it.
void CardRooms::reconnect(Account& player, const Reader& in) {
    const Table* table = tableOf(player);
    const int seat = in.i32(17);
    // Both the table number and the seat named by the client must match where the player sits now.
    const bool kept = table && table->number() == in.i32(13) && table->seatOf(player) == seat;
    world_.send(player, kept ? table->seatsMessage(MSG_RECONNECT_TABLE, 449, seat)
                             : statusMessage(MSG_RECONNECT_TABLE, kNotSeated));
}

int CardRooms::grantRelief(Account& player) {
    const Table* table = tableOf(player);
    if (player.coins >= kReliefBelow || player.daily.reliefCount >= kReliefsPerDay) return kWrongState;
    // Not during a hand, since the prices of a compare and an all-in are worked out from the
    // account's coins.
    if (table && table->isBetting(player)) return kWrongState;
    ++player.daily.reliefCount;
    // Fills the purse up to a fixed sum instead of adding to it: 2999 coins become 5000, and so do
    // 0.
    player.coins = kReliefCoins;
    return kOk;
}

bool CardRooms::maySpeak(const Account& player) {
    // A reference, so that the assignment below is remembered. A refused attempt returns before it
    // and does not lengthen the pause. Chat and quick messages share this one pause.
    int64_t& silentUntil = visitor(player).silentUntil;
    if (world_.micros() < silentUntil) return false;
    silentUntil = world_.micros() + toMicros(kSpeechPauseSeconds);
    return true;
}

/// A phrase or a face, or a prop thrown at a seat.
int CardRooms::quickMessage(Table& table, Account& player, const Reader& in) {
    const int kind = in.u8(13);
    const int number = in.i32(14);
    const int target = in.i32(26);
    if (!isQuickMessage(kind, number, target)) return kBadRequest;
    if (target == kNoTarget && kind == kVipFace && player.vipLevel < kVipFaceLevel) return kVipTooLow;
    // Asked last, because a yes starts the pause; a message refused for another reason costs the
    // player no waiting time.
    if (!maySpeak(player)) return kTooFast;
    const int seat = table.seatOf(player);
    table.tellOthers(seat, Writer(MSG_OTHER_KUAI_JIE)
                               .u8(13, kind)
                               .i32(14, number)
                               .i32(18, table.number())
                               .i32(22, seat)
                               .i32(26, target));
    return kOk;
}

int CardRooms::chat(Table& table, Account& player, const Reader& in) {
    const std::string text = in.text(13, 108);
    if (text.empty()) return kBadRequest;
    if (!maySpeak(player)) return kTooFast;
    const int seat = table.seatOf(player);
    table.tellOthers(seat, tableChatMessage(table.number(), seat, text));
    // Only a line from a person calls for an answer, so a computer's line does not set off another
    // here.
    if (!player.computer) table.answerChat();
    return kOk;
}

}  // namespace server
