#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "model/GameTypes.h"

namespace jinhua {

/// What the entries of the message centre and the chat lines have in common.
class MessageInfo : public engine::Object {
public:
    /// Not yet seen.
    bool getIsNew() const { return isNew_; }
    void setIsNew(bool value) { isNew_ = value; }

private:
    bool isNew_ = false;
};

/// A message about another player.
class RoleMessageInfo : public MessageInfo {
public:
    const std::string& getRoleName() const { return roleName_; }
    void setRoleName(std::string text) { roleName_ = std::move(text); }
    int64_t getRoleID() const { return roleID_; }
    void setRoleID(int64_t value) { roleID_ = value; }

private:
    std::string roleName_;
    int64_t roleID_ = 0;
};

/// A friend request, made or received.
class FriendMessageInfo : public RoleMessageInfo {
public:
    static engine::Ref<FriendMessageInfo> create() { return engine::make<FriendMessageInfo>(); }

    FriendMessageStatus getStatus() const { return status_; }
    void setStatus(FriendMessageStatus value) { status_ = value; }

private:
    FriendMessageStatus status_ = FRIEND_MSG_NONE;
};

/// A like (zan) received.
class ZanMessageInfo : public RoleMessageInfo {
public:
    static engine::Ref<ZanMessageInfo> create() { return engine::make<ZanMessageInfo>(); }
};

/// A gift received.
class GiftMessageInfo : public RoleMessageInfo {
public:
    static engine::Ref<GiftMessageInfo> create() { return engine::make<GiftMessageInfo>(); }
};

class SystemMessageInfo : public MessageInfo {
public:
    static engine::Ref<SystemMessageInfo> create() { return engine::make<SystemMessageInfo>(); }

    const std::string& getContent() const { return content_; }
    void setContent(std::string text) { content_ = std::move(text); }

private:
    std::string content_;
};

/// One line of a private chat.
class ChatInfo : public MessageInfo {
public:
    static engine::Ref<ChatInfo> create() { return engine::make<ChatInfo>(); }

    int64_t getRoleID() const { return roleID_; }
    void setRoleID(int64_t value) { roleID_ = value; }
    const std::string& getContent() const { return content_; }
    void setContent(std::string text) { content_ = std::move(text); }

private:
    int64_t roleID_ = 0;
    std::string content_;
};

}  // namespace jinhua
