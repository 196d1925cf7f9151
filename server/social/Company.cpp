/*
 * Finds online players, builds the push that names one, and feeds a computer player's delayed
 * request into the ordinary dispatch.
 */
#include "server/social/Company.h"

namespace server {

Account* findOnline(World& world, PlayerId id) {
    Account* player = world.accounts().find(id);
    return player && world.isOnline(*player) ? player : nullptr;
}

void respondIfComputer(World& world, Account& player, const Writer& request) {
    if (!player.computer) return;
    // The bytes are copied because `request` may be gone when the timer fires; `world` and
    // `player` are references and must outlive the wait.
    world.timers().after(world.random().between(2, 4), [&world, &player, bytes = request.bytes()] {
        world.dispatch(player, Reader(bytes));
    });
}

Writer pushAbout(MessageCode code, const Account& other) {
    return Writer(code, 65).text(13, kNameFieldWidth, other.name).i64(53, other.id);
}

}  // namespace server
