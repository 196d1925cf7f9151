#pragma once

#include <memory>

#include "engine/scene/Label.h"
#include "engine/services/Http.h"
#include "engine/services/Updater.h"
#include "screens/start/LoginScreen.h"

namespace jinhua {

/// The start-up screen: version check, self-update, then the login chain. It is also where a lost link leads.
class PrepareLayer : public LoginScreen {
public:
    PrepareLayer();
    static engine::Ref<PrepareLayer> create() { return engine::make<PrepareLayer>(); }
    static engine::Ref<engine::Scene> scene();

    /// Makes the game's folders and asks for the newest version; the login follows by itself.
    void checkVersion();
    /// Shows the panel whose button runs the login chain again.
    void openReconnect();

private:
    void initRes();
    /// Jin du tiao is the progress bar.
    void setJinDuTiao(float fraction);
    void updataProgressLabel();
    void reminderWordShowForOneSecond(const std::string& text);
    void closeReconnect();

    // PrepareLayerUpdate.cpp
    void resp3RDLogin(const engine::Value& launch);
    void reqVersion();
    void respVersion(const engine::http::Response& response);
    void reqVersionContent();
    void respVersionContent(const engine::http::Response& response);
    void startUpdate();
    void onProgress(int percent);
    void onSuccess();
    void onError(engine::Updater::Error error);
    void updataOver();
    void respInstallCancel(const engine::Value&);
    void endVersionCheck(const std::string& status, float secondsUntilLogin);

    // The login chain
    void scheduleLogin(float seconds);
    void reqIPAndPort();
    void respIPAndPort(const engine::Value& reply);
    /// After a step that failed, other than the account login.
    void stopLogin();
    void onLoginFailed(Step step, int error) override;
    void onLoggedIn() override;

    engine::Sprite* bar_ = nullptr;
    engine::Label* statusLabel_ = nullptr;
    engine::Label* tipLabel_ = nullptr;
    std::unique_ptr<engine::Updater> assetsManager_;
    int progressCounter_ = 0;
    bool effectShown_ = false;
};

}  // namespace jinhua
