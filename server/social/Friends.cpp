/*
 * Keeps friendships in the database, and open requests and what each client has been told in
 * memory. `ask` records a request, and `accept` consumes it and stores the friendship; both first
 * pass through `obstacle`. `friendsOf` is the one source for the list, the limits and the right to
 * chat. `known_` has to follow every message that tells a client of a friend, or `sendList` would
 * name that friend again.
 */
#include "server/social/Friends.h"

#include <bit>

#include "server/shop/Prices.h"
#include "server/social/Company.h"
#include "server/social/Requests.h"

namespace server {
namespace {

constexpr int kRefused = 2;
constexpr int kAlreadyFriends = 34;
constexpr int kTooManyFriends = 35;
constexpr int kOffline = 36;
constexpr int kNotAsked = 37;

constexpr size_t kChatWidth = 150;
// Two ids of 8 bytes, two names of 40 and one byte for being online.
constexpr size_t kRecordSize = 97;

constexpr const char* kSmallTalk[] = {
    "你好呀，今天手气怎么样？", "我正在牌桌上呢，要不要一起来两把？",
    "哈哈，有意思！",           "刚才那把差一点就是金花了。",
    "记得领每日福利哦。",       "稳一点，别老是偷鸡。",
    "祝你把把拿豹子！",         "好呀，回头牌桌上见。",
};

Writer idMessage(MessageCode code, PlayerId id) {
    return Writer(code).text(13, 100, std::to_string(id));
}

/// A client may have cut a long line in the middle of a character.
std::string withoutCutCharacter(const std::string& line) {
    if (line.empty()) return line;
    const size_t last = cutText(line, line.size() - 1).size();
    // The leading one bits of a UTF-8 lead byte give the character's length, and ASCII has none.
    // For one letter and two bytes of a three-byte character, `last` is 1 and `needed` 3; 4
    // exceeds the size of 3, so only the letter is kept.
    const size_t needed = std::countl_one(static_cast<uint8_t>(line[last]));
    return last + needed > line.size() ? line.substr(0, last) : line;
}

}  // namespace

Friends::Friends(World& world) : world_(world) {
    world.database().run(
        "CREATE TABLE IF NOT EXISTS friendship (owner, friend, PRIMARY KEY (owner, friend))");

    world.handle(MSG_GET_FRIEND_ID, kHeadSize, std::bind_front(&Friends::sendList, this));
    world.handle(MSG_SELF_APPLY_FRIEND, 21, std::bind_front(&Friends::ask, this));
    world.handle(MSG_SELF_AGREE_FRIEND, 21, std::bind_front(&Friends::accept, this));
    world.handleWithStatus(MSG_SELF_CHAT, 171, std::bind_front(&Friends::chat, this));

    // Requests go in both directions, those made and those received. Without its `known_` entry,
    // the player's next connection gets the full list again.
    world.events().loggedOut.subscribe([this](const Account& player) {
        known_.erase(player.id);
        std::erase_if(requests_,
                      [&](const auto& pair) { return pair.first == player.id || pair.second == player.id; });
    });
}

void Friends::befriend(PlayerId one, PlayerId other) {
    // One row for each direction, so a query by owner finds the friendship from either side. Pairs
    // already stored are ignored.
    world_.database().run("INSERT OR IGNORE INTO friendship VALUES (?1, ?2), (?2, ?1)", {one, other});
}

/// The lobby asks whenever it opens, and the client replaces its record of each friend named, chat lines and
/// all. So a friend is named only once to a connection.
void Friends::sendList(const Account& player, const Reader& in) {
    Writer out(in.code());
    for (const PlayerId id : friendsOf(player.id)) {
        const Account* other = world_.accounts().find(id);
        const size_t at = out.size();
        // The insert must come last. A friend who does not fit into this message is then not
        // marked as known, and is named at a later request.
        if (!other || at + kRecordSize > kMaxMessageSize || !known_[player.id].insert(id).second) continue;
        out.i64(at, player.id).text(at + 8, kNameFieldWidth, player.name);
        out.i64(at + 48, id).text(at + 56, kNameFieldWidth, other->name).u8(at + 96, world_.isOnline(*other));
    }
    world_.send(player, out.size() > kHeadSize ? out : statusMessage(in.code(), kOk));
}

void Friends::ask(Account& player, const Reader& in) {
    Account* other = findOnline(world_, in.i64(13));
    // This form relies on `kOk` being zero. It also keeps the code below from using a null
    // `other`.
    if (const int result = obstacle(player, other)) return world_.sendStatus(player, in.code(), result);

    // The asker comes first in the pair, and `accept` looks it up in that order. Asking twice
    // leaves one entry.
    requests_.insert({player.id, other->id});
    world_.send(player, idMessage(in.code(), other->id));
    world_.send(*other,
                Writer(MSG_OTHER_APPLY_FRIEND).i64(13, player.id).text(21, kNameFieldWidth, player.name));
    respondIfComputer(world_, *other, request::acceptFriend(player.id));
}

void Friends::accept(Account& player, const Reader& in) {
    const Account* asker = findOnline(world_, in.i64(13));
    // Checked again because either list may have filled up since the request. A failure here
    // leaves the request standing.
    if (const int result = obstacle(player, asker)) return world_.sendStatus(player, in.code(), result);
    if (requests_.erase({asker->id, player.id}) == 0) return world_.sendStatus(player, in.code(), kNotAsked);

    befriend(player.id, asker->id);
    // The two messages below tell both clients of each other, so the next list must not name them
    // again and wipe their chat lines.
    known_[player.id].insert(asker->id);
    known_[asker->id].insert(player.id);
    world_.send(player, idMessage(in.code(), asker->id));
    world_.send(*asker, idMessage(MSG_OTHER_AGREE_FRIEND, player.id));
}

int Friends::chat(Account& player, const Reader& in) {
    Account* other = findOnline(world_, in.i64(13));
    if (!other) return kOffline;
    const std::string line = withoutCutCharacter(in.text(21, kChatWidth));
    if (line.empty() || !friendsOf(player.id).contains(other->id)) return kRefused;

    world_.send(*other, Writer(MSG_OTHER_CHAT).i64(13, player.id).text(21, kChatWidth, line));
    // Only a person's line gets an answer. Otherwise two computer players would keep answering
    // each other without end.
    if (!player.computer)
        respondIfComputer(world_, *other, request::chat(player.id, world_.random().pick(kSmallTalk)));
    return kOk;
}

int Friends::obstacle(const Account& player, const Account* other) {
    if (!other) return kOffline;
    if (other == &player) return kRefused;
    if (friendsOf(player.id).contains(other->id)) return kAlreadyFriends;
    // Both lists must have room, since the friendship is added to both. A count equal to the limit
    // is already full, and computer players have no limit.
    for (const Account* one : {&player, other}) {
        if (!one->computer && std::ssize(friendsOf(one->id)) >= friendLimit(one->vipLevel))
            return kTooManyFriends;
    }
    return kOk;
}

std::set<PlayerId> Friends::friendsOf(PlayerId id) {
    std::set<PlayerId> ids;
    for (const SqlRow& row : world_.database().query("SELECT friend FROM friendship WHERE owner = ?", {id})) {
        ids.insert(row[0].number);
    }
    return ids;
}

}  // namespace server
