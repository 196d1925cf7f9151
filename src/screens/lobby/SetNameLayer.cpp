/*
 * Asks the player for a nickname and a sex and sends both to the server. confirm() turns away an
 * empty or overlong name with a toast before anything is sent. A refusal from the server also
 * shows a toast and leaves the dialog open for another try. On success the dialog removes itself
 * and has the lobby refresh the player's details and request its notices.
 */
#include "screens/lobby/SetNameLayer.h"

#include "engine/core/Utf8.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_PANEL = 1, TAG_TOAST = 6 };
enum PanelTag { TAG_CONFIRM = 1, TAG_MALE = 2, TAG_FEMALE = 3, TAG_MARK = 4, TAG_NAME_BOX = 5 };

constexpr ToastStyle kToast = {TAG_TOAST, {480, 320}, 22, 2.0f};
constexpr size_t kLongestName = 6;

constexpr Vec2 optionPlace(Sex sex) {
    return {sex == SEX_MALE ? 160 : 380, 176};
}

struct Refusal {
    const char* logLine;
    const char* toast;
};

// Pairs a detailed line for the log with a short text for the player. Any code not named here is
// reported as a database failure.
Refusal refusalOf(int error) {
    switch (error) {
        case RESULT_ILLEGAL_CHARACTERS:
            return {"角色名，个性签名，联系方式中有非法字符存在，具体哪些是非法字符不好说，如果遇到再调试",
                    "有非法字符存在，请重新输入"};
        case RESULT_NICKNAME_TAKEN: return {"该角色名已经存在，必须换角色名", "该角色名已经存在，请重新输入"};
        case RESULT_TEXT_TOO_LONG:
            return {"角色名，个性签名，联系方式中有超长的信息", "昵称太长，请重新输入"};
        default: return {"数据库操作失败，要客户/服务器联合调试查找问题", "存入数据库出错，请重新输入"};
    }
}

}  // namespace

SetNameLayer::SetNameLayer() {
    observe(MSG_MODIFY_USER_INFO, &SetNameLayer::respModifyInfo);
    addDimmer(this, 0.8f);
    Sprite* const panel = addSprite(this, "shezhimingzi_mianban.png", centre(), TAG_PANEL);
    addButton(panel, "shezhimingzi_anniu_queding.png", {panel->width() / 2, 80}, TAG_CONFIRM, press::scale(),
              [this] { confirm(); });

    // Created before the option buttons because their callbacks move it. It starts on the initial
    // value of sexChoice_, so confirming without a tap sends the sex that is marked.
    Sprite* const mark = addSprite(panel, "shezhixingbie_xuanzhong.png", optionPlace(sexChoice_), TAG_MARK);
    for (const Sex sex : {SEX_MALE, SEX_FEMALE}) {
        addButton(panel, "shezhixingbie_weixuanzhong.png", optionPlace(sex),
                  sex == SEX_MALE ? TAG_MALE : TAG_FEMALE, press::scale(), [this, mark, sex] {
                      sexChoice_ = sex;
                      mark->setPosition(optionPlace(sex));
                  });
    }

    const EditBox::Style style = {.font = regular(20, kBlack),
                                  .placeholder = "请输入昵称",
                                  .placeholderColor = kBlack,
                                  .maxLength = kLongestName};
    nameBox_ = addAt(panel, EditBox::create("ingame_haoyou_liaotian_kuang.png", {400, 50}, style), {100, 230},
                     TAG_NAME_BOX);
    nameBox_->setAnchor(anchor::kBottomLeft);
}

void SetNameLayer::confirm() {
    const std::string name = nameBox_->text();
    if (name.empty()) return reminderWordShowForOneSecond("请输入昵称");
    // Counts characters, not bytes: six Chinese characters take 18 bytes in UTF-8 and still pass.
    if (utf8::length(name) > kLongestName) return reminderWordShowForOneSecond("最多输入6个汉字，请更改");
    reqModifyInfo(name, sexChoice_);
}

void SetNameLayer::reqModifyInfo(const std::string& name, Sex sex) {
    controlCenter().send({MSG_MODIFY_USER_INFO, {{"name", name}, {"sex", sex}}}, true);
}

void SetNameLayer::respModifyInfo(const Value& reply) {
    const int error = reply["error"].asInt();
    if (error == RESULT_OK) {
        log::debug("无错误，成功修改");
        // The success path ends here, since refusalOf would take RESULT_OK for a database failure.
        return removeFromFather();
    }
    const Refusal refusal = refusalOf(error);
    log::debug("%s", refusal.logLine);
    reminderWordShowForOneSecond(refusal.toast);
}

void SetNameLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

/// The lobby has held its notices back for this dialog.
void SetNameLayer::removeFromFather() {
    // The lobby must be looked up before the removal, because afterwards the dialog has no parent
    // to search through. Without a lobby above it, the dialog just closes.
    auto* const host = ancestor<LobbyLayer>();
    removeFromParent();
    if (!host) return;
    host->upDataSelfInfoCount();
    host->reqSystemGongGao();
}

}  // namespace jinhua
