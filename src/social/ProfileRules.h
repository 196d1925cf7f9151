#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/PlayerInfo.h"

// What the profile panels write, and what they refuse. A refusal is the text to show, or null for none.

namespace jinhua::rules {

constexpr size_t kNicknameCharacters = 6;
constexpr size_t kProfileTextCharacters = 20;

/// "某某(某某的老婆)".
std::string marriedName(const std::string& name, int sex, const std::string& spouseName);
/// What another player's gifts are worth: above 10,000 in units of 10,000, cut to one decimal.
std::string shortGiftValue(int64_t coins);

/// Null for an item that the bag does not show.
const char* itemPicture(int itemId);
bool isVipGiftPack(int itemId);

const char* kickRefusal(int kickCards, int ownVipLevel, const PlayerInfo& target);
const char* renameRefusal(std::string_view name, int renameCards);
const char* profileTextsRefusal(std::string_view signature, std::string_view contact, std::string_view place);

}  // namespace jinhua::rules
