#pragma once

#include "social/ProfilePanel.h"

namespace engine::http {
struct Response;
}

namespace jinhua {

class PageTabs;

/// The own profile, on two pages: the profile, whose photo can be replaced, and the bag.
class selfInformationPanel : public ProfilePanel {
public:
    selfInformationPanel();
    static engine::Ref<selfInformationPanel> create() { return engine::make<selfInformationPanel>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::holding(create()); }
    /// The one that the running lobby has open, or null.
    static selfInformationPanel* inLobby();

    void updataCoinAndZuanShi();
    /// Shows the bag, after asking for it if it has not come yet.
    void reqPackages();
    /// Opens a VIP gift pack; nothing else in the bag is used from here.
    static void reqUsePackage(int id);

    /// The picker has written the temporary photos, or has failed to.
    void saveImageInfoByAndroid();
    bool setSelfHeadImage(const std::string& file);

private:
    enum Tag { TAG_BAG = 2, TAG_TABS = 37, TAG_GIFT_SHOP = 39 };
    enum Page { PAGE_PROFILE = 0, PAGE_BAG = 1 };

    // selfInformationPanel.cpp
    void openPage(Page page);
    void selfInfo();
    void initAccountButton();
    void showLikes();
    void showOwnGifts();
    void TouchEventZan() override;
    void giveGift() override;
    void moreInfo() override;
    void ClosePanel() override;
    bool ccTouchBegan(const engine::Touch& touch) override;

    // selfInformationPanelBag.cpp; dao ju and wu pin are items.
    void myDaoJu();
    void initWuPin(engine::Node* slots);
    void respPackages(const engine::Value& reply);
    void respUsePackage(const engine::Value& reply);

    // selfInformationPanelPhoto.cpp
    void initPhoto();
    bool showOwnPhoto();
    void showPhotoStatus(const std::string& status);
    void showTipAndInfo(const std::string& tip, const std::string& info);
    void selectImageCallBack();
    void uploadPhotoCb(const engine::http::Response& response);
    void rollBackPhoto();

    PageTabs* tabs_;
    /// From the pick to the server's answer the temporary photos must stay as they are.
    bool uploading_ = false;
};

}  // namespace jinhua
