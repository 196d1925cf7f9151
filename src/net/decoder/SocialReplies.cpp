// Other players: profiles, likes, friends, gifts and the private chat.

#include "net/decoder/Route.h"

namespace jinhua::decoder {
namespace {

template <class Notice>
Notice& addNotice(std::vector<engine::Ref<Notice>>& notices, int64_t id, const std::string& name,
                  ControlCenter& model) {
    const engine::Ref<Notice> notice = notices.emplace_back(Notice::create());
    notice->setRoleID(id);
    notice->setRoleName(name);
    model.forgetOldMessages();
    return *notice;
}

Reply lackMoney() {
    return Dictionary{{"lackMoney", "lackMoney"}};
}

/// With "roleInfo" only when the player is known.
Reply aboutRole(RoleInfo* role) {
    return role ? Dictionary{{"roleInfo", role}} : Dictionary();
}

// Profiles and likes

Reply profile(const MessageReader& in, ControlCenter& model) {
    RoleInfo& role = knownOrNewRole(model.reqQjwyid, model);
    role.setOnLine(ROLE_ON_LINE);
    role.setName(in.text(13, kNameWidth));
    role.setSex(in.u8(53));
    role.setGXQM(in.text(54, kProfileTextWidth));
    role.setLXFS(in.text(119, kProfileTextWidth));
    role.setZan(in.u32(249));
    role.setLevel(atLeastZero(in.i32(253)));
    role.giftCounts = readGiftCounts(in, 257);
    role.setTotalGiftPrice(model.getGiftsValue(role.giftCounts));
    role.setJinBi(atLeastZero(in.i64(337)));
    role.setYanBao(atLeastZero(in.i32(345)));
    role.setLblcharqjwyid(in.i64(349));
    role.setSblCharName(in.text(357, kNameWidth));
    log::debug("---------%s", role.getSblCharName());
    return aboutRole(&role);
}

Reply noProfile(int result, ControlCenter& model) {
    if (result != RESULT_PLAYER_NOT_FOUND) return std::nullopt;
    model.addTip(std::nullopt, "", "该玩家已经下线", TIP_PLAIN);
    if (RoleInfo* role = model.getRoleInfoByID(model.reqQjwyid)) role->setOnLine(ROLE_OUT_LINE);
    return Dictionary{{"outLineID", model.reqQjwyid}};
}

Reply likeGiven(int result, ControlCenter& model) {
    if (result == RESULT_LACK_MONEY || result == RESULT_LACK_ASSETS) return lackMoney();
    if (result != RESULT_OK) return std::nullopt;
    const int likes = model.getZanNumByMode(model.reqZanMode);
    model.dayFlags |= model.getZanServerMode(model.reqZanMode);
    if (RoleInfo* role = model.getRoleInfoByID(model.reqZanQjwyid)) {
        role->setZan(saturatingAdd(role->getZan(), likes));
        model.addTip(model.reqZanQjwyid, "您", engine::format("对%s点了%d次赞", role->getName(), likes),
                     TIP_PLAIN);
    }
    model.zanCharge(model.reqZanMode);
    return posted();
}

Reply likeReceived(const MessageReader& in, ControlCenter& model) {
    const std::string name = CCUtil::changeName(in.text(13, kNameWidth));
    const int64_t id = in.i64(53);
    model.zan = clampToInt(int64_t{model.zan} + in.u32(61));
    addNotice(model.zanMessageInfos, id, name, model);
    model.addTip(id, name, "赞了你", TIP_PLAIN);
    return posted();
}

// Friends

constexpr size_t kFriendshipWidth = 97;

Reply friendList(const MessageReader& in, ControlCenter& model) {
    for (const MessageReader& friendship : in.records(13, kFriendshipWidth)) {
        // Two ids, each followed by its name; one of them is the player's own.
        const size_t other = friendship.i64(0) == model.qjwyid ? 48 : 0;
        RoleInfo* role = model.roleInfos.put(RoleInfo::create(friendship.i64(other)));
        role->setName(friendship.text(other + 8, kNameWidth));
        role->setFriendType(FRIEND_YES);
    }
    return posted();
}

Reply noFriendList(int result, ControlCenter&) {
    if (result != RESULT_OK) return std::nullopt;
    return Dictionary{{"lackFriend", "lackFriend"}};
}

RoleInfo* askedRole(const ControlCenter& model) {
    RoleInfo* role = model.getRoleInfoByID(model.reqQjwyid);
    if (!role) log::debug("%d--allRoleInfos里面没这个人，估计是更新时候删掉了", MSG_SELF_APPLY_FRIEND);
    return role;
}

Reply friendRequestSent(const MessageReader&, ControlCenter& model) {
    log::debug("自己申请加别人为好友成功");
    RoleInfo* role = askedRole(model);
    if (!role) return std::nullopt;
    role->setFriendType(FRIEND_ASKED_BY_ME);
    model.addTip(model.reqQjwyid, "我", "向" + role->getName() + "发送了好友请求", TIP_PLAIN);
    addNotice(model.friendMessageInfos, model.reqQjwyid, role->getName(), model)
        .setStatus(FRIEND_MSG_I_ASKED);
    return Dictionary{{"friendInfo", role}};
}

Reply friendRequestRefused(int result, ControlCenter& model) {
    if (result == RESULT_TOO_MANY_FRIENDS) return Dictionary{{"error", "friendNumOut"}};
    if (result != RESULT_ALREADY_DONE && result != RESULT_PLAYER_OFFLINE) return std::nullopt;
    RoleInfo* role = askedRole(model);
    if (!role) return std::nullopt;
    if (result == RESULT_ALREADY_DONE) {
        role->setFriendType(FRIEND_YES);
        return Dictionary{{"error", "isFriend"}};
    }
    role->setOnLine(ROLE_OUT_LINE);
    return Dictionary{{"error", "friendOutLine"}};
}

/// The server has made the friendship, so it is recorded even when the request's message is not where the
/// client said, or is gone.
Reply agreedToFriend(const MessageReader& in, ControlCenter& model) {
    log::debug("答应别人加我为好友成功");
    const int64_t id = decimalBody(in);
    RoleInfo* role = model.getRoleInfoByID(id);
    if (!role) {
        log::debug("%d--allRoleInfos里面更新把它删掉了", MSG_SELF_AGREE_FRIEND);
        return std::nullopt;
    }
    role->setFriendType(FRIEND_YES);
    model.addTip(id, "我", "答应了好友" + role->getName() + "的请求", TIP_PLAIN);

    auto& messages = model.friendMessageInfos;
    std::optional<int> index = model.reqMessageIndex;
    if (*index < 0 || *index >= std::ssize(messages) || messages[*index]->getRoleID() != id)
        index = model.friendRequestIndex(id);
    if (index) messages[*index]->setStatus(FRIEND_MSG_I_AGREED);
    return posted();
}

Reply friendRequestReceived(const MessageReader& in, ControlCenter& model) {
    const int64_t id = in.i64(13);
    const std::string name = in.text(21, kNameWidth);
    const std::string displayName = CCUtil::changeName(name);
    if (!model.getRoleInfoByID(id)) knownOrNewRole(id, model).setName(name);
    RoleInfo* role = model.getRoleInfoByID(id);
    role->setFriendType(FRIEND_ASKED_BY_OTHER);
    addNotice(model.friendMessageInfos, id, displayName, model).setStatus(FRIEND_MSG_ASKED);
    model.addTip(id, displayName, "向你发送了好友申请", TIP_FRIEND_REQUEST);
    return Dictionary{{"friendInfo", role}};
}

Reply friendAgreed(const MessageReader& in, ControlCenter& model) {
    log::debug("别人答应加我为好友成功");
    RoleInfo* role = model.getRoleInfoByID(decimalBody(in));
    if (!role) {
        log::debug("%d--估计是allRoleDic里面删除了", MSG_OTHER_AGREE_FRIEND);
        return std::nullopt;
    }
    role->setFriendType(FRIEND_YES);
    addNotice(model.friendMessageInfos, role->getQjwyid(), role->getName(), model)
        .setStatus(FRIEND_MSG_AGREED);
    model.addTip(role->getQjwyid(), role->getName(), "同意我加他为好友", TIP_PLAIN);
    return aboutRole(role);
}

// Gifts

bool isGift(int localId) {
    return localId >= 0 && localId < kGiftCount;
}

/// Gives the receiver's record, when there is one.
RoleInfo* countGift(int64_t receiverId, int gift, const ControlCenter& model) {
    RoleInfo* receiver = model.getRoleInfoByID(receiverId);
    if (receiver) {
        increment(receiver->giftCounts[gift]);
        receiver->setTotalGiftPrice(model.getGiftsValue(receiver->giftCounts));
    }
    return receiver;
}

void chargeGiversSeat(int64_t giverId, int gift, const ControlCenter& model) {
    if (PlayerInfo* giver = model.getPlayerInfoByID(giverId)) giver->subPlayerJB(model.getGiftPrice(gift));
}

Reply giftGiven(int result, ControlCenter& model) {
    if (result == RESULT_LACK_MONEY) return lackMoney();
    if (result != RESULT_OK || !isGift(model.reqGiftID)) return std::nullopt;
    model.addTip(model.reqGiftRoleID, "你", "成功送出礼物", TIP_PLAIN);
    model.giftCharge(model.reqGiftID);
    chargeGiversSeat(model.qjwyid, model.reqGiftID, model);
    return aboutRole(countGift(model.reqGiftRoleID, model.reqGiftID, model));
}

Reply giftPush(const MessageReader& in, ControlCenter& model) {
    const std::string giverName = CCUtil::changeName(in.text(13, kNameWidth));
    const int64_t giverId = in.i64(53);
    const int64_t receiverId = in.i64(61);
    const int gift = model.getGiftLocalID(clampToInt(in.u32(69)));
    if (!isGift(gift)) return dropped(in, "no such gift");

    if (receiverId == model.qjwyid) {
        increment(model.giftCounts[gift]);
        model.totalGiftPrice = model.getGiftsValue(model.giftCounts);
        addNotice(model.giftMessageInfos, giverId, giverName, model);
        model.addTip(giverId, giverName, "给你送了礼物", TIP_PLAIN);
    } else {
        countGift(receiverId, gift, model);
        log::debug("%d--别人的礼物,不用提示", MSG_OTHER_GIFT);
    }
    chargeGiversSeat(giverId, gift, model);
    return Dictionary{{"songID", giverId}, {"shouID", receiverId}, {"giftID", gift}};
}

// The private chat

Reply onLineState(const MessageReader& in, ControlCenter& model) {
    RoleInfo* role = model.getRoleInfoByID(model.reqChatRoleID);
    if (role) role->setOnLine(decimalBody(in) != 0 ? ROLE_ON_LINE : ROLE_OUT_LINE);
    return aboutRole(role);
}

Reply chatReceived(const MessageReader& in, ControlCenter& model) {
    const int64_t senderId = in.i64(13);
    const engine::Ref<ChatInfo> line = ChatInfo::create();
    line->setRoleID(senderId);
    line->setContent(in.text(21, 150));

    // Only friends can write, so an unknown sender is one whom the friend list has not brought yet.
    if (!model.getRoleInfoByID(senderId)) knownOrNewRole(senderId, model).setFriendType(FRIEND_YES);
    RoleInfo* sender = model.getRoleInfoByID(senderId);
    sender->setOnLine(ROLE_ON_LINE);
    sender->addChatInfo(line);
    return aboutRole(sender);
}

constexpr Route kRoutes[] = {
    {MSG_ON_LINE_ROLE_INFO, noProfile, exactly(397), profile},
    {MSG_SELF_ZAN, likeGiven},
    {MSG_OTHER_ZAN, nullptr, exactly(65), likeReceived},
    {MSG_GET_FRIEND_ID, noFriendList, records(kFriendshipWidth, 1), friendList},
    {MSG_SELF_APPLY_FRIEND, friendRequestRefused, exactly(113), friendRequestSent},
    {MSG_SELF_AGREE_FRIEND, ignoreResult, exactly(113), agreedToFriend},
    {MSG_OTHER_APPLY_FRIEND, nullptr, exactly(61), friendRequestReceived},
    {MSG_OTHER_AGREE_FRIEND, nullptr, exactly(113), friendAgreed},
    {MSG_SELF_GIFT, giftGiven},
    {MSG_OTHER_GIFT, nullptr, exactly(73), giftPush},
    {MSG_IS_ON_LINE, nullptr, exactly(113), onLineState, justPost},
    {MSG_SELF_CHAT, reportResult},
    {MSG_OTHER_CHAT, nullptr, exactly(171), chatReceived},
};

}  // namespace

std::span<const Route> socialRoutes() {
    return kRoutes;
}

}  // namespace jinhua::decoder
