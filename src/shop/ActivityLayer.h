#pragma once

#include <optional>
#include <vector>

#include "net/WebActivities.h"
#include "shop/WebPanel.h"
#include "toolkit/Sheet.h"

namespace jinhua {

enum ActivityPage : int { ACTIVITY_PAGE_LIST = 1, ACTIVITY_PAGE_CONTENT = 2, ACTIVITY_PAGE_RULES = 3 };

class LobbyLayer;

/// The operator's activities (huo dong), all from the web. It closes itself, and holds back the lobby's
/// refreshes while it is open.
class ActivityLayer : public WebPanel {
public:
    ActivityLayer(int page, LobbyLayer* parent);
    static engine::Ref<ActivityLayer> create(int page, LobbyLayer* parent) {
        return engine::make<ActivityLayer>(page, parent);
    }

private:
    void onExit() override;

    void initRes(int page);
    void initListPage();
    void initContentPage();
    void initRulesPage();
    void addTitle(const char* picture);
    /// In the title band, against its left or right end.
    void addCornerButton(const char* picture, int tag, PressLook look, int pageOpened);
    void showList();
    void fillRow(engine::Node& cell, const ActivityEntry& activity);
    void updataHuoDongImage();
    void GetMenuEvent(int activityId);
    void claim();

    void reqHuoDong();
    void respHuoDong(const std::string& body);
    void reqHuoDongContent(int activityId);
    void respHuoDongContent(const std::string& body);
    void reqHuoDongReward(int activityId);
    void respHuoDongReward(const std::string& body);
    /// Downloads the picture unless its announced version is cached; `onSaved` follows a download.
    void reqPicture(const ActivityPicture& picture, std::function<void()> onSaved);

    Sheet sheet_{"ActivityLayer"};
    engine::Sprite* panel_ = nullptr;
    int currentActivityId_ = -1;
    int activityPage_ = ACTIVITY_PAGE_LIST;
    std::optional<ActivityContent> activityContent_;
    std::vector<ActivityEntry> activityList_;
};

}  // namespace jinhua
