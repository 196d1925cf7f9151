/*
 * Sends a winner's contact details to the web API and holds the send button back for a while after
 * each claim. The button's opacity is the only record of whether a claim may go out.
 */
#include "social/InfoEditLayer.h"

#include "net/WebApi.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_TOAST = 10;
constexpr ToastStyle kToast = {TAG_TOAST, {480, 400}, 24, 0.8f, 1};
constexpr float kResendSeconds = 10;
constexpr int kOpaque = 255;
constexpr int kDimmed = 128;

// The reply changes nothing on the form. The button opens again by the timer alone, whether the
// claim arrived or not.
void respHttpInfo(const http::Response& response) {
    if (!response.succeeded) log::debug("response failed: %s", response.error.c_str());
}

void postClaim(std::string body) {
    http::Request request = webApi::post(webApi::url("pickone"), std::move(body));
    request.callback = respHttpInfo;
    http::send(std::move(request));
}

}  // namespace

InfoEditLayer::InfoEditLayer() : ContactForm(290) {
    addLabel(board_, "恭喜，您获得了XXXX，请填写如下资料", bold(24), {620, 400});
}

void InfoEditLayer::initMessageBoxShowForTwoSecond(const std::string& text) {
    showToast(this, kToast, text);
}

void InfoEditLayer::reqHttpInfo(const std::string& phone, const std::string& name, const std::string& qq) {
    // Full opacity means open and 128 means closed. A second press after 4 seconds returns here,
    // sends nothing and does not restart the 10 seconds.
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
    // Carries the same body, passed through enCBC, as the single field "data".
    postClaim(http::formBody({{"data", BaseUtil::enCBC(body, std::string::npos)}}));
}

}  // namespace jinhua
