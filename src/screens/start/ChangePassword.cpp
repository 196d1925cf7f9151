/*
 * Lets a player replace a password from a form laid over the login screen. Confirm runs the
 * entries through passwordChangeFault, which either yields a toast or lets the request go to the
 * server. The reply comes back through the observer set in the constructor: success closes the
 * form, while a failure leaves it open with a toast.
 */
#include "screens/start/ChangePassword.h"

#include "screens/common/Screen.h"
#include "screens/start/AccountForm.h"
#include "screens/start/LoginLayer.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_PANEL = 1,
    TAG_CONFIRM = 2,
    TAG_CANCEL = 3,
    TAG_NAME_BOX = 4,
    TAG_OLD_BOX = 5,
    TAG_NEW_BOX = 6,
    TAG_CONFIRMATION_BOX = 7,
    TAG_TOAST = 8,
};

constexpr ToastStyle kToast{TAG_TOAST, {480, 320}, 22, 2.0f};

}  // namespace

ChangePassword::ChangePassword() {
    observe(MSG_MODIFY_PASSWORD, &ChangePassword::respModifyPassword);
    addDimmer(this, 0.5f);
    Sprite* const panel = addSprite(this, "xiugaimima_mianban.png", {480, 320}, TAG_PANEL);
    addButton(panel, "shezhimingzi_anniu_quxiao.png", {200, 70}, TAG_CANCEL, press::none(), closing());
    addButton(panel, "shezhimingzi_anniu_queding.png", {500, 70}, TAG_CONFIRM, press::scale(),
              [this] { confirm(); });

    // The local Ref ends with the call, so the returned pointer relies on the panel, the box's
    // parent, to keep the box alive. The left anchor makes x = 270 the left edge of the row.
    const auto addBox = [panel](const EditBox::Style& style, float y, int tag) {
        const Ref<EditBox> box = EditBox::create("TouMingPic_8x8.png", {400, 50}, style);
        box->setAnchor(anchor::kLeft);
        return addAt(panel, box, {270, y}, tag);
    };
    nameBox_ = addBox(nameBoxStyle(24, "请输入账号"), 406, TAG_NAME_BOX);
    oldPasswordBox_ = addBox(passwordBoxStyle(24, "请输入原密码"), 326, TAG_OLD_BOX);
    newPasswordBox_ = addBox(passwordBoxStyle(24, "请输入新的密码"), 246, TAG_NEW_BOX);
    confirmationBox_ = addBox(passwordBoxStyle(24, "请确认新密码"), 164, TAG_CONFIRMATION_BOX);
}

void ChangePassword::confirm() {
    const std::string name = nameBox_->text();
    const std::string oldPassword = oldPasswordBox_->text();
    const std::string newPassword = newPasswordBox_->text();
    // The confirmation is compared here and not sent; the server gets the name, the old password
    // and the new one.
    if (const char* const fault =
            passwordChangeFault(name, oldPassword, newPassword, confirmationBox_->text())) {
        reminderWordShowForOneSecond(fault);
    } else {
        reqModifyPassword(name, oldPassword, newPassword);
    }
}

void ChangePassword::reqModifyPassword(const std::string& name, const std::string& oldPassword,
                                       const std::string& newPassword) {
    controlCenter().send({MSG_MODIFY_PASSWORD,
                          {{"username", name}, {"oldpassword", oldPassword}, {"newpassword", newPassword}}},
                         false);
}

void ChangePassword::respModifyPassword(const Value& reply) {
    switch (reply["error"].asInt()) {
        case RESULT_OK:
            // The success toast goes to the login layer because this form, which would carry it,
            // is removed next. If no LoginLayer runs under that tag, the form just closes.
            if (auto* const login = runningLayer<LoginLayer>(TAG_MAIN_LAYER))
                login->reminderWordShowForOneSecond("修改成功");
            removeFromParent();
            break;
        case RESULT_WRONG_PASSWORD: reminderWordShowForOneSecond("您的账号或密码有误，请重新输入"); break;
        default: reminderWordShowForOneSecond("未知错误");
    }
}

void ChangePassword::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

}  // namespace jinhua
