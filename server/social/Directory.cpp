/*
 * Answers questions about other players straight from the accounts and their online state, and
 * changes nothing. One method serves both lists of faces, those online and those offline, and
 * tells them apart by the message code. A profile needs its player to be online. The replies have
 * fixed offsets, which must match what the client reads.
 */
#include "server/social/Directory.h"

#include <algorithm>

#include "server/social/Company.h"

namespace server {
namespace {

constexpr int kOffline = 32;

/// The lobby's grid has 30 cells, and the first shows the player.
constexpr size_t kMostFaces = 29;

}  // namespace

Directory::Directory(World& world) : world_(world) {
    world.handle(MSG_GET_ON_LINE_ID, kHeadSize, std::bind_front(&Directory::sendFaces, this));
    world.handle(MSG_GET_OUT_LINE_ID, kHeadSize, std::bind_front(&Directory::sendFaces, this));
    world.handle(MSG_ON_LINE_ROLE_INFO, 21, std::bind_front(&Directory::sendProfile, this));
    world.handle(MSG_IS_ON_LINE, 21, [this](const Account& player, const Reader& in) {
        world_.send(player, Writer(MSG_IS_ON_LINE).text(13, 100, findOnline(world_, in.i64(13)) ? "1" : "0"));
    });
    world.handle(MSG_ALL_ONLINE_NUM, kHeadSize, [this](const Account& player, const Reader&) {
        // Computer players are included in the number.
        const auto count = std::ssize(world_.onlinePeople()) + std::ssize(world_.computerPlayers());
        world_.send(player, Writer(MSG_ALL_ONLINE_NUM).i32(13, count));
    });
}

void Directory::sendFaces(const Account& player, const Reader& in) {
    const bool online = in.code() == MSG_GET_ON_LINE_ID;
    std::vector<Account*> faces = world_.accounts().all();
    std::erase_if(faces, [&](const Account* other) {
        return other == &player || !(other->accountFlags & kPhotoUploaded) ||
               world_.isOnline(*other) != online;
    });
    if (faces.empty()) return world_.sendStatus(player, in.code(), kOk);

    // By the day of the last login, which puts people ahead of computer players.
    std::ranges::stable_sort(faces, std::greater(), [](const Account* other) { return other->daily.day; });
    // Cut after sorting, so the latest logins stay. The minimum matters because a plain resize
    // would pad a shorter list with null pointers.
    faces.resize(std::min(faces.size(), kMostFaces));

    std::string ids;
    std::string names;
    for (const Account* other : faces) {
        ids += (ids.empty() ? "" : ",") + std::to_string(other->id);
        // Names have no separator; a byte with the length comes before each, so "Ann" is sent as 3
        // and then its letters. The ids are joined with commas.
        names += static_cast<char>(other->name.size()) + other->name;
    }
    world_.send(player, Writer(in.code()).text(13, 800, ids).text(813, 1500, names));
}

void Directory::sendProfile(const Account& player, const Reader& in) {
    const Account* other = findOnline(world_, in.i64(13));
    if (!other) return world_.sendStatus(player, in.code(), kOffline);

    // Looked up among all accounts, so a spouse who is offline is named too.
    const Account* spouse = world_.accounts().find(other->spouse);
    Writer out(in.code(), 397);
    out.text(13, kNameFieldWidth, other->name).u8(53, other->sex);
    out.text(54, 65, other->signature).text(119, 65, other->contact).text(184, 65, other->place);
    out.i32(249, other->likes).i32(253, other->level);
    // The gift counts lie between 257 and the coins at 337, which leaves room for 20 kinds of 4
    // bytes.
    for (int kind = 0; kind < kGiftKinds; ++kind) out.i32(257 + 4 * kind, other->giftCounts[kind]);
    out.i64(337, other->coins).i32(345, other->diamonds);
    out.i64(349, other->spouse).text(357, kNameFieldWidth, spouse ? spouse->name : "");
    world_.send(player, out);
}

}  // namespace server
