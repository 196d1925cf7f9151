#include "social/InfoEditLayer.h"

#include "net/WebApi.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_BOARD = 1, TAG_TOAST = 10 };
enum BoardTag { TAG_SEND = 2, TAG_CLOSE = 3, TAG_NAME = 4, TAG_PHONE = 5, TAG_QQ = 6 };

constexpr ToastStyle kToast = {TAG_TOAST, {480, 400}, 24, 0.8f, 1};
constexpr float kResendSeconds = 10;
constexpr int kOpaque = 255;
constexpr int kDimmed = 128;

/// Null for a form that is in order. The lengths are in bytes.
const char* faultIn(const std::string& name, const std::string& phone, const std::string& qq) {
    if (name.size() >= 25) return "名字太长了，修改一下吧";
    if (name.empty()) return "姓名不能为空，请输入";
    if (phone.size() != 11) return "请输入您的11位手机号码";
    if (qq.size() < 7 || qq.size() > 11) return "请输入正确的qq号码";
    return nullptr;
}

void respHttpInfo(const http::Response& response) {
    if (!response.succeeded) log::debug("response failed: %s", response.error.c_str());
}

void postClaim(std::string body) {
    http::Request request = webApi::post(webApi::url("pickone"), std::move(body));
    request.callback = respHttpInfo;
    http::send(std::move(request));
}

}  // namespace

InfoEditLayer::InfoEditLayer() {
    addDimmer(this, 0.5f);
    Sprite* const board = addSprite(this, "other/tishimianban.png", centre(), TAG_BOARD);
    addLabel(board, "恭喜，您获得了XXXX，请填写如下资料", bold(24), {620, 400});
    sendButton_ = addButton(board, "other/queding_duihuan.png", {620, 120}, TAG_SEND, press::scale(),
                            [this] { submit(); });
    addButton(board, "other/guanbi_duihuan.png", {board->width() - 40, board->height() - 90}, TAG_CLOSE,
              press::scale(), closing());

    const auto addField = [board](BoardTag tag, float y, const char* placeholder, size_t maxLength) {
        const EditBox::Style style = {.font = bold(24),
                                      .placeholder = placeholder,
                                      .placeholderColor = kWhite,
                                      .maxLength = maxLength,
                                      .digitsOnly = tag != TAG_NAME};
        addSprite(board, "kankuang_duihuanwenzi1.png", {620, y});
        EditBox* const box =
            addAt(board, EditBox::create("TouMingPic_8x8.png", {400, 50}, style), {370, y}, tag);
        box->setAnchor(anchor::kLeft);
        return box;
    };
    nameBox_ = addField(TAG_NAME, 290, "请输入姓名:", 15);
    phoneBox_ = addField(TAG_PHONE, 350, "请输入联系电话:", 11);
    qqBox_ = addField(TAG_QQ, 230, "请输入联系QQ:", 10);
}

void InfoEditLayer::initMessageBoxShowForTwoSecond(const std::string& text) {
    showToast(this, kToast, text);
}

void InfoEditLayer::submit() {
    const std::string name = nameBox_->text();
    const std::string phone = phoneBox_->text();
    const std::string qq = qqBox_->text();
    if (const char* fault = faultIn(name, phone, qq)) return initMessageBoxShowForTwoSecond(fault);
    reqHttpInfo(phone, name, qq);
}

void InfoEditLayer::reqHttpInfo(const std::string& phone, const std::string& name, const std::string& qq) {
    if (sendButton_->opacity() != kOpaque) return;
    sendButton_->setOpacity(kDimmed);
    scheduleOnce("reOpenEnter", kResendSeconds, [this] { sendButton_->setOpacity(kOpaque); });

    const std::string body = http::formBody({{"qjwyid", std::to_string(controlCenter().qjwyid)},
                                             {"name", controlCenter().name},
                                             {"phone", phone},
                                             {"real_name", name},
                                             {"qq", qq},
                                             {"num", "1"},
                                             {"wuping", "1"}});
    // The web API is sent both forms of the claim.
    postClaim(body);
    postClaim(http::formBody({{"data", BaseUtil::enCBC(body, std::string::npos)}}));
}

}  // namespace jinhua
