#pragma once

#include <cstdint>

#include "model/MessageInfo.h"

/// The two answers to a friend request, which the tip banner and the message centre both offer.
namespace jinhua {

/// `messageIndex` is the request's place in `friendMessageInfos`.
void reqSelfAgreeFriend(int64_t askerId, int messageIndex);
/// Nothing is sent: the other player is not told.
void reqSelfRefuseFriend(FriendMessageInfo& request);

}  // namespace jinhua
