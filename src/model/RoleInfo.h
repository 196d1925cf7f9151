#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "model/GameTypes.h"
#include "model/MessageInfo.h"

namespace jinhua {

/// A known player: a friend, someone who asked to be one, or someone who was listed or looked up.
class RoleInfo : public engine::Object {
public:
    static engine::Ref<RoleInfo> create(int64_t id);

    int64_t key() const { return qjwyid_; }
    /// The user id.
    int64_t getQjwyid() const { return qjwyid_; }
    void setQjwyid(int64_t value) { qjwyid_ = value; }

    /// The two name setters store the display form: a guest's "abc__0" becomes "游客abc".
    const std::string& getName() const { return name_; }
    void setName(const std::string& name);
    /// The spouse's name.
    const std::string& getSblCharName() const { return sblCharName_; }
    void setSblCharName(const std::string& name);
    /// The spouse's id, or `kNoUser`.
    int64_t getLblcharqjwyid() const { return lblcharqjwyid_; }
    void setLblcharqjwyid(int64_t value) { lblcharqjwyid_ = value; }

    FriendType getFriendType() const { return friendType_; }
    void setFriendType(FriendType value) { friendType_ = value; }
    OnLineState getOnLine() const { return onLine_; }
    void setOnLine(OnLineState value) { onLine_ = value; }
    bool getNeedReqPhoto() const { return needReqPhoto_; }
    void setNeedReqPhoto(bool value) { needReqPhoto_ = value; }
    /// The mark of the sweep that merges a new online or offline list.
    bool getCanRemove() const { return canRemove_; }
    void setCanRemove(bool value) { canRemove_ = value; }

    int getSex() const { return sex_; }
    void setSex(int value) { sex_ = value; }
    int getLevel() const { return level_; }
    void setLevel(int value) { level_ = value; }
    /// Likes received.
    int64_t getZan() const { return zan_; }
    void setZan(int64_t value) { zan_ = value; }
    /// Signature.
    const std::string& getGXQM() const { return gxqm_; }
    void setGXQM(std::string text) { gxqm_ = std::move(text); }
    /// Contact text.
    const std::string& getLXFS() const { return lxfs_; }
    void setLXFS(std::string text) { lxfs_ = std::move(text); }
    /// Coins.
    int64_t getJinBi() const { return jinBi_; }
    void setJinBi(int64_t value) { jinBi_ = value; }
    /// Diamonds.
    int getYanBao() const { return yanBao_; }
    void setYanBao(int value) { yanBao_ = value; }
    int64_t getTotalGiftPrice() const { return totalGiftPrice_; }
    void setTotalGiftPrice(int64_t value) { totalGiftPrice_ = value; }

    /// The last ten lines of the private chat, newest last.
    const std::vector<engine::Ref<ChatInfo>>& getChatInfos() const { return chatInfos_; }
    void addChatInfo(engine::Ref<ChatInfo> line);

    /// Gifts received, by local gift id.
    GiftCounts giftCounts{};

private:
    int64_t qjwyid_ = 0;
    std::string name_;
    std::string sblCharName_;
    int64_t lblcharqjwyid_ = kNoUser;
    FriendType friendType_ = FRIEND_NONE;
    OnLineState onLine_ = ROLE_UNKNOWN;
    bool needReqPhoto_ = true;
    bool canRemove_ = false;
    int sex_ = SEX_FEMALE;
    int level_ = 0;
    int64_t zan_ = 0;
    std::string gxqm_;
    std::string lxfs_;
    int64_t jinBi_ = 0;
    int yanBao_ = 0;
    int64_t totalGiftPrice_ = 0;
    std::vector<engine::Ref<ChatInfo>> chatInfos_;
};

}  // namespace jinhua
