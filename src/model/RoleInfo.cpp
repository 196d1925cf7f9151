/*
 * Keeps a known player's names in their display form and the private chat at a bounded length.
 */
#include "model/RoleInfo.h"

#include "toolkit/CCUtil.h"

namespace jinhua {

engine::Ref<RoleInfo> RoleInfo::create(int64_t id) {
    auto role = engine::make<RoleInfo>();
    role->setQjwyid(id);
    return role;
}

void RoleInfo::setName(const std::string& name) {
    name_ = CCUtil::changeName(name);
}

void RoleInfo::setSblCharName(const std::string& name) {
    sblCharName_ = CCUtil::changeName(name);
}

void RoleInfo::addChatInfo(engine::Ref<ChatInfo> line) {
    constexpr size_t kKeptLines = 10;
    // The oldest line leaves before the new one enters, so an eleventh line never stays.
    if (chatInfos_.size() >= kKeptLines) chatInfos_.erase(chatInfos_.begin());
    chatInfos_.push_back(std::move(line));
}

}  // namespace jinhua
