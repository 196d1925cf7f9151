/*
 * Names pass through CCUtil::changeName before they are kept, and coin changes go through the
 * shared balance helpers, so no arithmetic is done here.
 */
#include "model/PlayerInfo.h"

#include "model/Balance.h"
#include "toolkit/CCUtil.h"

namespace jinhua {

void PlayerInfo::setName(const std::string& name) {
    name_ = CCUtil::changeName(name);
}

void PlayerInfo::setSblCharName(const std::string& name) {
    sblCharName_ = CCUtil::changeName(name);
}

void PlayerInfo::addPlayerJB(int64_t amount) {
    playerJB_ = saturatingAdd(playerJB_, amount);
}

bool PlayerInfo::subPlayerJB(int64_t amount) {
    return takeOrEmpty(playerJB_, amount);
}

}  // namespace jinhua
