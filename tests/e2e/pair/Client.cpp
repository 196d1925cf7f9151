/*
 * Carries out, on the client of this process, one order at a time and gives its answer as text, so
 * that a test can treat a client here and one in another process alike. Orders either act on what
 * is shown or read it back, with the table state and the drawn nodes as their source. A step that
 * goes wrong is a test failure of this process and not part of the answer.
 */
#include "Client.h"

#include <sstream>
#include <string_view>

#include "screens/common/Hosts.h"
#include "screens/common/TipLayer.h"
#include "screens/lobby/LobbyLayer.h"
#include "toolkit/Settings.h"

namespace jinhua::test {

using namespace engine;

namespace {

// The answer has the form "6900 3", coins before diamonds; away from the lobby it is a text that
// no balance can equal.
std::string balances() {
    const LobbyLayer* const layer = hosts::runningLobby();
    if (!layer) return "(not in the lobby)";
    return layer->childAs<Label>(lobby::TAG_COINS)->text() + " " +
           layer->childAs<Label>(lobby::TAG_DIAMONDS)->text();
}

// The seat alone is not enough: the ring must be there, and the fold button must be enabled with
// no action still running on it.
bool hasTurn() {
    const Node* const fold = Client::part(TAG_BTN_FOLD);
    return controlCenter().actingSeat == controlCenter().seatNum && Client::part(TAG_TURN_RING) && fold &&
           !fold->hasActions() && Client::isEnabled(TAG_BTN_FOLD);
}

// Empty seats are left out and the others come in seat order without their numbers, as in "pot
// 200, stake 100, round 1/20; bet 100, has 8900; bet 100, has 6900".
std::string figures() {
    std::string all = format("pot %s, stake %s, round %s", Client::textOf(TAG_POT_LABEL),
                             Client::textOf(TAG_STAKE_LABEL), Client::textOf(TAG_ROUND_LABEL));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!controlCenter().getPlayerInfoBySeat(seat)) continue;
        all += format("; bet %s, has %s", Client::textOf(TAG_BET_BOX + seat, TAG_BET_LABEL),
                      Client::textOf(TAG_AVATAR + seat, TAG_AVATAR_COINS));
    }
    return all;
}

// Empty until the win label exists, so a test can poll for the end of a hand. The winner's seat is
// not named, but each loser's is: "+3700, seat 0 -2100".
std::string result() {
    if (!Client::part(TAG_WIN_LABEL)) return "";
    std::string all = Client::textOf(TAG_WIN_LABEL);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (Client::part(TAG_LOSS_LABEL + seat))
            all += format(", seat %d %s", seat, Client::textOf(TAG_LOSS_LABEL + seat));
    }
    return all;
}

/// The frames of a seat's cards, whichever face set shows them: another seat's are drawn smaller.
std::string cards(int seat) {
    constexpr std::string_view kSmallFaces = "xiaopai_";
    std::string all;
    for (int index = 0; index < kCardsInHand; ++index) {
        if (const auto* const card = dynamic_cast<Sprite*>(Client::part(cardTag(seat, index)))) {
            std::string_view picture = card->picture();
            // Without its prefix "xiaopai_113.png" becomes "113.png", so the answers of both
            // clients for one seat can be compared as they are.
            if (picture.starts_with(kSmallFaces)) picture.remove_prefix(kSmallFaces.size());
            all += picture;
        }
    }
    return all;
}

}  // namespace

// Orders that only act fall out of the switch and answer with an empty text. Seats and tags arrive
// as decimal text, and `std::stoi` throws on anything else.
std::string Client::obey(Order order, const std::string& argument) {
    switch (order) {
        case Order::UseServer: useServer(argument); break;
        case Order::LogIn: enterLobby(); return std::to_string(controlCenter().qjwyid);
        case Order::TapPicture: tapPicture(argument); break;
        case Order::TapText: tapText(argument); break;
        case Order::TapPart: tapPart(std::stoi(argument)); break;
        case Order::Type: typeIntoFirstBox(argument); break;
        case Order::Screenshot: screenshot(argument); break;
        case Order::WaitForTip: waitForTip(argument); break;
        case Order::Texts: return texts();
        case Order::Balances: return balances();
        case Order::OwnTurn: return hasTurn() ? "yes" : "no";
        case Order::Figures: return figures();
        case Order::Result: return result();
        case Order::Cards: return cards(std::stoi(argument));
    }
    return "";
}

void Client::useServer(const std::string& ports) {
    stopServer();  // or a launch would start one in this process
    Settings::Servers& servers = settings().servers;
    // The order of the three numbers must match the text that `Pair::SetUp` writes.
    std::istringstream(ports) >> servers.masterPort >> servers.webPort >> servers.photoPort;
    servers.updateUrl = settings().webUrl();
}

void Client::typeIntoFirstBox(const std::string& text) {
    for (Node* node : shownNodes()) {
        if (!dynamic_cast<EditBox*>(node)) continue;
        tap(node);
        type(text);
        // Only one box gets the text, and the loop must not go on with nodes that the tap or the
        // keys may have changed.
        return key(Key::Return);
    }
    ADD_FAILURE() << "no edit box is shown";
}

void Client::waitForTip(const std::string& text) {
    // The label must hang on the banner itself, as the same words may stand elsewhere on the
    // screen, and the banner must be exactly at the design height, not on its way there.
    const auto isDown = [&] {
        const TipLayer* const banner = find<TipLayer>();
        const Label* const line = label(text);
        return banner && line && line->parent() == banner && banner->y() == director().designSize().height;
    };
    EXPECT_TRUE(waitUntil(isDown, 20)) << "no tip " << text << " among " << texts();
}

// The brackets mark where a text begins and ends: a search for "[阿强]" finds only a label with just
// that name, while "阿强" also finds it within a sentence.
std::string Client::texts() const {
    std::string all;
    for (Node* node : shownNodes()) {
        if (const auto* const line = dynamic_cast<Label*>(node)) all += "[" + line->text() + "]";
    }
    return all;
}

}  // namespace jinhua::test
