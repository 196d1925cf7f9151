/*
 * Builds the login form and turns its two text boxes into an identity for the login chain of
 * LoginScreen. login() copies the boxes into enteredName_ and enteredPassword_, isGuestLogin()
 * decides between an account and the device's guest, and the chain answers through the three
 * overrides. An accepted account is stored through BaseUtil, a refused one makes the boxes show
 * the stored pair again, and a finished chain leads to the lobby.
 */
#include "screens/start/LoginLayer.h"

#include "screens/common/Screen.h"
#include "screens/start/AccountForm.h"
#include "screens/start/ChangePassword.h"
#include "screens/start/LoadingLayer.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_PANEL = 1,
    TAG_REGISTER = 2,
    TAG_LOGIN = 3,
    TAG_REMEMBER = 5,
    TAG_CHANGE_PASSWORD_BUTTON = 6,
    TAG_NAME_BOX = 8,
    TAG_PASSWORD_BOX = 9,
    TAG_TOAST = 10,
    TAG_CHANGE_PASSWORD = 11,
};

constexpr ToastStyle kToast{TAG_TOAST, {480, 320}, 16, 1.0f};

}  // namespace

Ref<Scene> LoginLayer::scene() {
    // ChangePassword looks this layer up by TAG_MAIN_LAYER to show its success toast.
    return Scene::holding(create(), TAG_MAIN_LAYER);
}

LoginLayer::LoginLayer() {
    addDimmer(this, 0.8f);
    Sprite* const panel = addSprite(this, "denglu_mianban2.jpg", centre(), TAG_PANEL);

    Sprite* const registration = addSprite(panel, "denglujiemian_anniu_zhuce.png", {312, 106}, TAG_REGISTER);
    // With another register type the picture gets no press handler, and the grey tint and lower
    // opacity show that it is inactive.
    if (BaseUtil::getRegisterType() == 0) {
        buttons_.add(registration, press::scale(),
                     [] { SceneManage::SWitchToScene(SCENE_REGISTER, ANIM_SLIDE_IN_R, 0.5f); });
    } else {
        registration->setColor({192, 192, 192});
        registration->setOpacity(100);
    }
    addButton(panel, "denglujiemian_anniu_denglu.png", {600, 106}, TAG_LOGIN, press::scale(),
              [this] { login(); });
    Sprite* const toggle = addSprite(panel, "txz_jizhumima.png", {312, 182}, TAG_REMEMBER);
    buttons_.add(toggle, press::scale(), [this, toggle] { toggleRememberPassword(toggle); });
    addButton(panel, "txz_zhaohuimima.png", {600, 182}, TAG_CHANGE_PASSWORD_BUTTON, press::scale(),
              [this] { add(ChangePassword::create(), TAG_CHANGE_PASSWORD); });

    nameBox_ = addBox(panel, nameBoxStyle(20, "请输入账号(使用邮箱注册方便查找)"), 334, TAG_NAME_BOX);
    passwordBox_ = addBox(panel, passwordBoxStyle(24, "请输入密码"), 252, TAG_PASSWORD_BOX);
    showStoredAccount();
}

EditBox* LoginLayer::addBox(Node* panel, EditBox::Style style, float y, int tag) {
    const Ref<EditBox> box = EditBox::create("ingame_haoyou_liaotian_kuang.png", {460, 50}, std::move(style));
    box->setAnchor(anchor::kLeft);
    return addAt(panel, box, {350, y}, tag);
}

void LoginLayer::showStoredAccount() {
    nameBox_->setText(BaseUtil::getUserName());
    passwordBox_->setText(BaseUtil::getUserPassword());
}

void LoginLayer::toggleRememberPassword(Sprite* toggle) {
    rememberPassword_ = !rememberPassword_;
    toggle->setPicture(rememberPassword_ ? "txz_jizhumima.png" : "txz_jizhumima_down.png");
}

void LoginLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

bool LoginLayer::isGuestLogin() const {
    const Settings::Accounts& markers = settings().accounts;
    const std::string storedPassword = BaseUtil::getUserPassword();
    const bool guestPassword = storedPassword == markers.guestPasswordMarker;
    // Two empty boxes mean the guest only while the stored password is empty or the guest marker;
    // with a real password stored, the empty pair is sent as an account.
    const bool nothingEntered = enteredName_.empty() && enteredPassword_.empty();
    return (guestPassword && BaseUtil::getUserName() == markers.guestNameMarker) ||
           (nothingEntered && (guestPassword || storedPassword.empty()));
}

void LoginLayer::login() {
    // Copied first, because isGuestLogin() and later onAccountAccepted() read these members and
    // not the boxes, so edits made meanwhile do not count.
    enteredName_ = nameBox_->text();
    enteredPassword_ = passwordBox_->text();
    LoginIdentity identity;
    // For a guest the account stays empty, and credentials() sends the device id instead.
    if (!isGuestLogin()) identity.account = {enteredName_, enteredPassword_};
    reqMasterServerLogin(std::move(identity), true);
}

void LoginLayer::onAccountAccepted() {
    // The markers typed in each other's place are the one pair that is never stored.
    const Settings::Accounts& markers = settings().accounts;
    if (enteredName_ == markers.guestPasswordMarker && enteredPassword_ == markers.guestNameMarker) return;

    // Whatever the toggle shows: a start without the password would send the name alone and be refused, and
    // this device can neither register again nor change a password that it does not know.
    BaseUtil::setUserName(enteredName_);
    BaseUtil::setUserPassword(enteredPassword_);
}

void LoginLayer::onLoginFailed(Step step, int error) {
    // Past the account login the boxes are left as they are, since the account itself was
    // accepted.
    if (step != Step::MasterLogin) return reminderWordShowForOneSecond("登录失败，请重试");

    reminderWordShowForOneSecond(refusalText(error));
    showStoredAccount();
    // stored() has no account only when name and password are both empty, so the boxes are empty
    // here and the placeholders can be seen.
    if (!LoginIdentity::stored().account) {
        nameBox_->setPlaceholder("默认游客账号");
        passwordBox_->setPlaceholder("******");
    }
}

void LoginLayer::onLoggedIn() {
    LoadingLayer::goTo(SCENE_LOBBY, 0.5f);
}

}  // namespace jinhua
