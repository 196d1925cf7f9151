/*
 * Lets players change their profile and name, and sends them the contents of their bag. Both kinds
 * of change finish their checks before they touch the account, so a refused request leaves nothing
 * half done, and the code they return goes back as the status. The text check also serves the
 * logins, for new names and passwords.
 */
#include "server/account/Profiles.h"

#include <bit>

namespace server {
namespace {

constexpr int kIllegalCharacters = 3;
constexpr int kNameTaken = 30;
constexpr int kTooLong = 31;
constexpr int kNoRenameCard = 41;
constexpr int kNothingChanged = 46;

constexpr size_t kNameWidth = 40;
constexpr size_t kTextWidth = 65;

// Any byte other than `kFemale` counts as male, so no other value gets into an account.
int sexFrom(int byte) {
    return byte == kFemale ? kFemale : kMale;
}

/// A text that fills its field was cut by the client, and leaves no room for the closing zero.
int checkText(const std::string& text, size_t width) {
    if (text.size() >= width) return kTooLong;
    return isPrintable(text) ? kOk : kIllegalCharacters;
}

}  // namespace

bool isPrintable(std::string_view text) {
    // How many continuation bytes the current UTF-8 character still needs. 好 is E5 A5 BD: E5 has
    // three leading ones and sets it to 2, then A5 and BD bring it to 1 and 0.
    int owed = 0;
    for (const char character : text) {
        const auto byte = static_cast<uint8_t>(character);
        const int leadingOnes = std::countl_one(byte);
        // A continuation byte, with one leading one, must come exactly when one is owed. Control
        // characters and first bytes with more than four leading ones are refused too.
        if ((owed > 0) != (leadingOnes == 1) || leadingOnes > 4 || byte < ' ' || byte == 0x7F) return false;
        owed = leadingOnes > 1 ? leadingOnes - 1 : owed - leadingOnes;
    }
    // Refuses a text that was cut in the middle of a character. An empty text passes.
    return owed == 0;
}

Profiles::Profiles(World& world) : world_(world) {
    world.handleWithStatus(MSG_MODIFY_USER_INFO, 397, std::bind_front(&Profiles::modify, this));
    world.handleWithStatus(MSG_USE_GAI_MING_KA, 54, std::bind_front(&Profiles::rename, this));
    world.handle(MSG_PACKAGES, kHeadSize, [this](Account& player, const Reader&) { sendBag(player); });
}

int Profiles::modify(Account& player, const Reader& in) {
    const std::string signature = in.text(54, kTextWidth);
    const std::string contact = in.text(119, kTextWidth);
    const std::string place = in.text(184, kTextWidth);
    for (const std::string* text : {&signature, &contact, &place}) {
        if (const int result = checkText(*text, kTextWidth)) return result;
    }
    // Every such request carries a name, but only a registered player's first one is free.
    if (!player.isGuest() && !(player.accountFlags & kNameChosen)) {
        const std::string name = in.text(13, kNameWidth);
        if (const int result = checkName(player, name)) return result;
        player.name = name;
        player.sex = sexFrom(in.u8(53));
        player.accountFlags |= kNameChosen;
    }
    player.signature = signature;
    player.contact = contact;
    player.place = place;
    return kOk;
}

int Profiles::rename(Account& player, const Reader& in) {
    const std::string name = in.text(13, kNameWidth);
    const int sex = sexFrom(in.u8(53));
    // Compared with the name on display. Keeping it and changing just the sex skips the name check
    // but still costs a card.
    const bool sameName = name == player.displayName();
    if (sameName && sex == player.sex) return kNothingChanged;
    // The client has one message for every name that it cannot have.
    if (!sameName && checkName(player, name) != kOk) return kNameTaken;
    // The last check: nothing below can fail, so no card goes on a refused change.
    if (!player.useItem(kRenameCard)) return kNoRenameCard;
    if (!sameName) {
        player.name = name;
        player.accountFlags |= kNameChosen;
    }
    player.sex = sex;
    return kOk;
}

int Profiles::checkName(const Account& player, const std::string& name) {
    if (const int result = checkText(name, kNameWidth)) return result;
    // Catches the empty name as well as one made of spaces.
    if (name.find_first_not_of(' ') == std::string::npos) return kIllegalCharacters;
    const bool posesAsGuest = name.ends_with(kGuestSuffix) || name.starts_with(kGuestPrefix);
    const Account* owner = world_.accounts().findIf([&](const Account& other) { return other.name == name; });
    // The player's own current name is not taken, but one that looks like a guest's is refused to
    // everybody.
    return posesAsGuest || (owner && owner != &player) ? kNameTaken : kOk;
}

void Profiles::sendBag(const Account& player) {
    Writer out(MSG_PACKAGES);
    for (const auto& [item, count] : player.bag) {
        // Each item adds eight bytes at the end, id and then count. The offset is fixed beforehand
        // because the first write moves the end.
        const size_t offset = out.size();
        if (count > 0) out.i32(offset, item).i32(offset + 4, count);
    }
    // If no item has a count above zero, a plain status goes out in place of an empty list.
    world_.send(player, out.size() > kHeadSize ? out : statusMessage(MSG_PACKAGES, kOk));
}

}  // namespace server
