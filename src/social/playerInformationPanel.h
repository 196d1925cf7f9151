#pragma once

#include "social/ProfilePanel.h"

namespace jinhua {

class RoleInfo;

/// Another player's profile, with the buttons to like, give a gift, befriend or chat, and at the card table
/// to kick.
class playerInformationPanel : public ProfilePanel {
public:
    /// Without `withInfo`, or for a player who is not known, the figures stay blank.
    playerInformationPanel(int64_t roleId, bool withInfo, bool showKick);
    ~playerInformationPanel() override;
    static engine::Ref<playerInformationPanel> create(int64_t roleId, bool withInfo, bool showKick) {
        return engine::make<playerInformationPanel>(roleId, withInfo, showKick);
    }
    /// The panel that was created last, while it lives.
    static playerInformationPanel* instance();

    /// Zan: a like. `mode` is the pack; 0 is the day's free like.
    static void reqSelfZan(int64_t roleId, int mode);
    static void reqSelfApplyFriend(int64_t roleId);

    void reminderWordShowForOneSecond(const std::string& text);
    void setPlayerHeadImage(const std::string& file);

private:
    /// Looked up each time: the model drops and replaces records.
    const RoleInfo* role() const;
    void initRes(const RoleInfo& player);
    void initFriendButton(FriendType friendType);
    void showLikesAndGifts();

    void TouchEventZan() override;
    void giveGift() override;
    void moreInfo() override;
    void ClosePanel() override;
    void addBuddy();
    void BuddyTalk();
    void kick();

    void respSelfZan(const engine::Value& reply);
    void respPhoto();

    int64_t roleId_;
    bool withInfo_;
};

}  // namespace jinhua
