/*
 * Draws the start-up screen and logs the player in without any input. reqIPAndPort() opens the
 * attempt, respIPAndPort() hands the stored identity to the chain inherited from LoginScreen, and
 * onLoggedIn() moves to the lobby. A refused account leads to the login screen, while other
 * failures end in a reconnect. closeReconnect() starts a new attempt through scheduleLogin(), and
 * the "loginOverdue" timer watches over an attempt that gets no answer.
 */
#include "screens/start/PrepareLayer.h"

#include "net/SocketClient.h"
#include "screens/common/ProgressBar.h"
#include "screens/common/RoomEntry.h"
#include "screens/common/Screen.h"
#include "screens/start/WaitTips.h"
#include "toolkit/Settings.h"
#include "toolkit/Sheet.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_BACKGROUND = 1,
    TAG_BAR_FRAME = 2,
    TAG_BAR = 3,
    TAG_STATUS = 5,
    TAG_TIP = 6,
    TAG_PERMIT = 7,
    TAG_SPARKLE = 8,
    TAG_TOAST = 9,
    TAG_RECONNECT = 10,
};

constexpr ToastStyle kToast{TAG_TOAST, {480, 420}, 16, 5.0f};
constexpr Vec2 kBarCorner{196, 100};
constexpr int kSparkleBlinks = 50;
constexpr float kLoginPatienceSeconds = 45;
constexpr const char* kLoginFailed = "登陆失败，请退出游戏重登！";

}  // namespace

Ref<Scene> PrepareLayer::scene() {
    return Scene::holding(create(), TAG_MAIN_LAYER);
}

PrepareLayer::PrepareLayer() {
    observe(MSG_IP_AND_PORT, &PrepareLayer::respIPAndPort);
    observe(NOTIFY_INSTALL_CANCEL, &PrepareLayer::respInstallCancel);
    observe(NOTIFY_3RD_LOGIN, &PrepareLayer::resp3RDLogin);

    // Every other screen counts on these two, so they are never unloaded.
    CCUtil::addSpriteFramesWithFile("Loading.plist", "Loading");
    CCUtil::addSpriteFramesWithFile("Common.plist", "Common");
    // Comes after the sheets are loaded, since initRes() creates its sprites by picture name at
    // once.
    initRes();
}

void PrepareLayer::initRes() {
    addSprite(this, "loading_1.png", centre(), TAG_BACKGROUND);
    addSprite(this, "loading_2.png", kBarCorner, TAG_BAR_FRAME, anchor::kBottomLeft);
    bar_ = addSprite(this, "other/loading_3.png", kBarCorner, TAG_BAR, anchor::kBottomLeft);
    // bar_ has to be set by now, because setJinDuTiao() works on it.
    setJinDuTiao(0);

    statusLabel_ = addLabel(this, "Loading...", regular(25), {width() / 2, 156}, TAG_STATUS);
    tipLabel_ = addLabel(this, randWenXinTip(), regular(20), {width() / 2, 80}, TAG_TIP);
    for (Label* const line : {statusLabel_, tipLabel_}) line->setMaxWidth(width() - 40);
    addLabel(this, settings().texts.permitLine, regular(18), {width() - 20, 20}, TAG_PERMIT,
             anchor::kBottomRight);
}

void PrepareLayer::setJinDuTiao(float fraction) {
    fillBar(bar_, fraction);
    // exchange() runs only when the fraction is exactly 1, so a call with 0 leaves the flag alone,
    // and a second full bar after a reconnect adds no second sparkle.
    if (fraction != 1 || std::exchange(effectShown_, true)) return;
    addSprite(this, "loading_3.png", {480, 116}, TAG_SPARKLE)
        ->runAction(act::repeat(act::animate({"loading_4f.png", "loading_3.png"}, 0.1f), kSparkleBlinks));
}

void PrepareLayer::updataProgressLabel() {
    // Counter values 0, 1, 2, 3 give 1, 2, 3 and again 1 dot.
    statusLabel_->setText("登陆中" + std::string(progressCounter_++ % 3 + 1, '.'));
}

void PrepareLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

void PrepareLayer::openReconnect() {
    // A panel that is still open is replaced, so repeated calls do not stack panels and
    // closeReconnect() has one to remove.
    removeChild(TAG_RECONNECT);
    Sprite* const panel = addSprite(this, "other/tishimianban.png", centre(), TAG_RECONNECT);
    addLabel(panel, "您当前的网络异常，请重新连接", regular(30), {580, 280});
    addMenuButton(panel, "tishimianban_anniu_4.png", "tishimianban_anniu_4_down.png", {700, 120},
                  [this] { closeReconnect(); });
    statusLabel_->setVisible(false);
    tipLabel_->setVisible(false);
}

void PrepareLayer::closeReconnect() {
    setJinDuTiao(1);
    statusLabel_->setVisible(true);
    tipLabel_->setVisible(true);
    removeChild(TAG_RECONNECT);
    scheduleLogin(0.5f);
}

void PrepareLayer::scheduleLogin(float seconds) {
    scheduleOnce("reqIPAndPort", seconds, [this] { reqIPAndPort(); });
}

void PrepareLayer::reqIPAndPort() {
    unloadTableSheets();
    statusLabel_->setText("登陆中...");
    // An answer that is lost or unreadable would otherwise leave the player here for ever.
    scheduleOnce("loginOverdue", kLoginPatienceSeconds, [] { socketClient().reconnect(); });
    // The receiver is set up before the request goes out, so that its answer finds a reader.
    socketClient().createReceiveThread();
    controlCenter().send({MSG_IP_AND_PORT}, false);
}

void PrepareLayer::respIPAndPort(const Value& reply) {
    // With nothing stored this logs in as the device's guest.
    if (!reply.contains("error")) return reqMasterServerLogin(LoginIdentity::stored(), false);
    stopLogin();
}

void PrepareLayer::onLoginFailed(Step step, int error) {
    if (step != Step::MasterLogin) return stopLogin();
    // A refusal is an answer, so the overdue timer is cancelled; left running, it could drop the
    // link during the five seconds in which the toast is read.
    unschedule("loginOverdue");
    reminderWordShowForOneSecond(refusalText(error));
    scheduleOnce("gotoLogin", 5.0f, [] { SceneManage::SWitchToScene(SCENE_LOGIN, ANIM_FADE, 0.5f); });
}

void PrepareLayer::stopLogin() {
    reminderWordShowForOneSecond(kLoginFailed);
    // Nothing else would come: once the toast is gone, the link is dropped, and the reconnect panel that this
    // brings runs the chain again without a new start.
    unschedule("loginOverdue");
    // Reuses the timer name with the toast's 5 seconds in place of the 45.
    scheduleOnce("loginOverdue", kToast.seconds, [] { socketClient().reconnect(); });
}

void PrepareLayer::onLoggedIn() {
    SceneManage::SWitchToScene(SCENE_LOBBY, ANIM_FADE, 0.5f);
}

}  // namespace jinhua
