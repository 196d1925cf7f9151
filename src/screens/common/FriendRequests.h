#pragma once

#include <cstdint>

#include "model/MessageInfo.h"

/// The two answers to a friend request, which the tip banner and the message centre both offer.
namespace jinhua {

/// `messageIndex` is the request's place in `friendMessageInfos`, or `kNoMessage` when this client has no
/// record of it.
inline constexpr int kNoMessage = -1;
void reqSelfAgreeFriend(int64_t askerId, int messageIndex);
/// Nothing is sent: the other player is not told.
void reqSelfRefuseFriend(FriendMessageInfo& request);

}  // namespace jinhua
