/*
 * Shows the registration form and turns a filled-in form into an account and a login. The finish
 * button checks the input, sends the request over the socket and remembers the name and password;
 * the reply, observed from construction on, either shows a toast or saves those credentials and
 * starts the login chain inherited from LoginScreen. That chain ends in one of two overrides,
 * which lead to the lobby or back to the login scene.
 */
#include "screens/start/RegisterLayer.h"

#include "screens/common/Screen.h"
#include "screens/start/AccountForm.h"
#include "screens/start/CompanyAgreement.h"
#include "screens/start/LoadingLayer.h"

namespace jinhua {

using namespace engine;

namespace {

// The toast and the agreement are children of the layer, like the panel; the buttons and the check
// box are children of the panel.
enum Tag {
    TAG_PANEL = 1,
    TAG_FINISH = 2,
    TAG_BACK = 3,
    TAG_AGREED = 4,
    TAG_LINK = 5,
    TAG_TOAST = 6,
    TAG_AGREEMENT = 7
};

constexpr ToastStyle kToast{TAG_TOAST, {480, 320}, 22, 2.0f};

const char* checkBoxPicture(bool ticked) {
    return ticked ? "denglujiemian_mianban_yiyuedu2_down.png" : "denglujiemian_mianban_yiyuedu2.png";
}

}  // namespace

RegisterLayer::RegisterLayer() {
    observe(MSG_REGISTER, &RegisterLayer::respRegister);
    addDimmer(this, 0.8f);
    Sprite* const panel = addSprite(this, "zhuce_mianban.jpg", centre(), TAG_PANEL);
    const float middle = panel->width() / 2;

    addBackButton(panel, TAG_BACK, [] { SceneManage::SWitchToScene(SCENE_LOGIN, ANIM_SLIDE_IN_L, 0.5f); });
    addButton(panel, "denglujiemian_anniu_wanchengzhuce.png", {middle, 100}, TAG_FINISH, press::scale(),
              [this] { finish(); });
    addButton(panel, "denglujiemian_mianban_yiyuedu.png", {middle + 74, 176}, TAG_LINK, press::none(),
              [this] { add(CompanyAgreement::create(), TAG_AGREEMENT); });
    // The picture is chosen from agreed_, whose initial value is already in place when the
    // constructor body runs, so box and flag agree from the start.
    Sprite* const checkBox = addSprite(panel, checkBoxPicture(agreed_), {middle - 90, 176}, TAG_AGREED);
    // Flips the flag first and then derives the picture from it, so the two cannot drift apart.
    buttons_.add(checkBox, press::none(), [this, checkBox] {
        agreed_ = !agreed_;
        checkBox->setPicture(checkBoxPicture(agreed_));
    });

    // Takes the style by value, as it changes the colour and then moves the style into the box.
    const auto addBox = [panel](EditBox::Style style, float y) {
        style.placeholderColor = kBlack;
        const Ref<EditBox> box =
            EditBox::create("ingame_haoyou_liaotian_kuang.png", {420, 50}, std::move(style));
        box->setAnchor(anchor::kBottomLeft);
        return addAt(panel, box, {382, y});
    };
    nameBox_ = addBox(nameBoxStyle(20, "请输入账号（使用邮箱注册方便查找）"), 390);
    passwordBox_ = addBox(passwordBoxStyle(25, "请输入密码:"), 308);
    confirmationBox_ = addBox(passwordBoxStyle(25, "请再次输入密码:"), 226);
}

void RegisterLayer::finish() {
    const std::string name = nameBox_->text();
    const std::string password = passwordBox_->text();
    // A null result means that the form can be sent; otherwise the text returned is shown and no
    // request goes out.
    if (const char* const fault = registrationFault(agreed_, name, password, confirmationBox_->text())) {
        reminderWordShowForOneSecond(fault);
    } else {
        reqRegister(name, password, BaseUtil::UUIDId());
    }
}

void RegisterLayer::reqRegister(const std::string& name, const std::string& password,
                                const std::string& deviceId) {
    // Kept because respRegister() reads only an error code from the reply, and needs the name and
    // password to save them and log in.
    requested_ = {name, password};
    controlCenter().send({MSG_REGISTER, {{"username", name}, {"password", password}, {"deviceid", deviceId}}},
                         true);
}

void RegisterLayer::respRegister(const Value& reply) {
    // A reply without a request from this layer is ignored; past this point requested_ can be
    // dereferenced.
    if (!requested_) return;
    switch (reply["error"].asInt()) {
        case RESULT_OK:
            reminderWordShowForOneSecond("注册成功");
            // Saved before the login starts, so the new account is remembered even if that login
            // fails.
            BaseUtil::setUserName(requested_->name);
            BaseUtil::setUserPassword(requested_->password);
            reqMasterServerLogin({requested_}, true);
            break;
        case RESULT_BAD_REGISTRATION: reminderWordShowForOneSecond("注册数据有错误"); break;
        case RESULT_NAME_REGISTERED: reminderWordShowForOneSecond("用户名已经存在"); break;
        case RESULT_DEVICE_REGISTERED: reminderWordShowForOneSecond("已经注册过，不需要再注册了"); break;
        case RESULT_TOO_MANY_REGISTRATIONS:
            reminderWordShowForOneSecond("注册数量达到最大，不能再注册！");
            break;
        // Other codes leave the form as it is, without a message.
        default: break;
    }
}

void RegisterLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

// By now the account exists and its details are saved, so the player goes on to the login scene,
// not back to this form.
void RegisterLayer::onLoginFailed(Step, int) {
    SceneManage::SWitchToScene(SCENE_LOGIN, ANIM_FADE, 0.5f);
}

void RegisterLayer::onLoggedIn() {
    LoadingLayer::goTo(SCENE_LOBBY, 0.5f);
}

}  // namespace jinhua
