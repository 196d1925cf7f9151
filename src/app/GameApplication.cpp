/*
 * Starts the game's services and its first scene, carries it through background and foreground,
 * and takes it down in order. The constructor sets up data, music and the hooks between layers
 * before it runs any scene; the destructor drops the scenes before the model and music they use.
 * Going to the background notes the time, from which coming back works out how long the player was
 * away.
 */
#include "app/GameApplication.h"

#include "app/Wiring.h"
#include "engine/core/Scheduler.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/UserDefault.h"
#include "platform/ChargeManager.h"
#include "screens/common/Screen.h"
#include "toolkit/Settings.h"
#include "toolkit/Sheet.h"

namespace jinhua {

using namespace engine;

GameApplication::GameApplication(const std::string& dataDir) {
    if (!files::setWritablePath(dataDir))
        log::warning("cannot use the data folder %s; nothing will be kept", dataDir);
    userDefault::open(dataDir);
    BaseMusic::Instance()->BaseMusicInit();
    wireLayers();
}

GameApplication::~GameApplication() {
    // The screens go first, those that a web request keeps alive included: they still use the model.
    http::shutdown();
    director().dropScenes();
    GlobalClient::destroyInstance();
    discardMainThreadTasks();
    collectGarbage();
    CCUtil::removeAllSpriteFrames();
    BaseMusic::Instance()->BaseMusicFree();
    userDefault::close();
}

bool GameApplication::applicationDidFinishLaunching() {
    BaseUtil::checkWifi();
    director().setDesignSize({kDesignWidth, kDesignHeight});
    SceneManage::RunWithScene();
    postNotification(NOTIFY_3RD_LOGIN, Dictionary{{"pType", 0}, {"result", 1}, {"message", ""}});
    // Reads the shared settings, which must have been filled in by now.
    analytics_.start(settings().analytics.appKey, settings().analytics.channel);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    analytics_.didEnterBackground();
    director().stopAnimation();
    BaseMusic::Instance()->MusicPause();
    backgroundEntryTime_ = BaseUtil::CurrTime();
    // A payment page also covers the game, and the link must outlast it.
    controlCenter().setPended(!chargeManager().buying);
}

void GameApplication::applicationWillEnterForeground() {
    analytics_.willEnterForeground();
    director().startAnimation();
    BaseMusic::Instance()->MusicResume();
    // An entry at 1000 and a return at 1090 give 90, which is both added to the online time and
    // sent with the notification.
    const int64_t secondsAway = BaseUtil::CurrTime() - backgroundEntryTime_;
    controlCenter().onLineTime += static_cast<float>(secondsAway);
    postNotification(NOTIFY_BACK_ENTER_FRONT, secondsAway);
    // Done without asking about a purchase: if one was running on the way out, the flag was
    // already set to false.
    controlCenter().setPended(false);
}

}  // namespace jinhua
