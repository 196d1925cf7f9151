#include "screens/common/FriendRequests.h"

#include "model/GlobalClient.h"

namespace jinhua {

void reqSelfAgreeFriend(int64_t askerId, int messageIndex) {
    controlCenter().send(
        {MSG_SELF_AGREE_FRIEND, {{"lzdqjwyid", std::to_string(askerId)}, {"messageIndex", messageIndex}}},
        true);
}

void reqSelfRefuseFriend(FriendMessageInfo& request) {
    // Someone who asked twice may be a friend by now, and the server would still count them as one.
    RoleInfo* const asker = controlCenter().getRoleInfoByID(request.getRoleID());
    if (asker && asker->getFriendType() != FRIEND_YES) asker->setFriendType(FRIEND_NONE);
    request.setStatus(FRIEND_MSG_I_REFUSED);
}

}  // namespace jinhua
