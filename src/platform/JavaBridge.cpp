/*
 * Turns typed functions into `JavaCall` records and hands them to the current host. The functions
 * differ in method name, arguments and kind of result; the case of no host is handled once, in
 * `call`. Results return at once, while the outcomes of payments, shares and the picture picker
 * arrive later through JavaCallbacks.h.
 */
#include "platform/JavaBridge.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/JavaHost.h"

namespace jinhua {
namespace {

// Not owned, and not guarded by a lock, which is why the bridge belongs to the main thread.
JavaHost* currentHost = nullptr;

// Without a host the null value becomes "" or false in the functions below.
engine::Value call(const JavaCall& javaCall) {
    return currentHost ? currentHost->call(javaCall) : engine::Value();
}

void callVoid(const char* method, engine::Array arguments = {}) {
    call({method, std::move(arguments), JavaCall::Returns::Nothing});
}

std::string callText(const char* method, engine::Array arguments = {}) {
    return call({method, std::move(arguments), JavaCall::Returns::Text}).asString();
}

}  // namespace

// Handing back the old host lets a caller restore it later. Whoever destroys a host must first
// replace it here, or the pointer would dangle.
JavaHost* setJavaHost(JavaHost* host) {
    return std::exchange(currentHost, host);
}

// Hosts find a method by this exact name and read its arguments by position, so a change of either
// has to be made on both sides.
void jniShareToQQ(const std::string& title, const std::string& text, const std::string& link) {
    callVoid("shareToQQ", {title, text, link});
}

void jniShareToQzone(const std::string& title, const std::string& text, const std::string& link) {
    callVoid("shareToQzone", {title, text, link});
}

void jniShowHeadImage(int userId) {
    callVoid("ShowHeadImage", {userId});
}

// Returns before the outcome is known; a cancelled install is reported through `CpayCallBack`.
void jnistartAPP(const std::string& packagePath) {
    callVoid("startAPP", {packagePath});
}

std::string jniGetAndroidVersionName() {
    return callText("GetAndroidVersionName");
}

std::string jniGetDeviceWYID() {
    return callText("GetDeviceWYID");
}

std::string jniGetAndroidUUID() {
    return callText("GetAndroidUUID");
}

bool jnicurrentNetworkTypeIsWifi() {
    return call({"currentNetworkTypeIsWifi", {}, JavaCall::Returns::Boolean}).asBool();
}

// The Java method is called `encode`; the host reads key, iv and text in this order.
std::string jniEnCBC(const std::string& key, const std::string& iv, const std::string& text) {
    return callText("encode", {key, iv, text});
}

std::string jniDeCBC(const std::string& key, const std::string& iv, const std::string& enciphered) {
    return callText("decode", {key, iv, enciphered});
}

// The method is declared to return text, but the text is dropped. The end of the checkout is
// reported by `payCallBack` or `CpayCallBack`.
void jniAiBeiPay(int item, const std::string& order) {
    callText("checkout", {item, order});
}

void jniWeiPaiPay(int type, const std::string& order) {
    callText("WeiPaiPay", {type, order});
}

// `DesktopHost` has no branch for this name, so on a desktop no payment callback follows.
void jniYDMMPay(int item, const std::string& order) {
    callText("YDMMPay", {item, order});
    engine::log::debug("Test:----IapBuyManger1---YDMMSUC--");
}

void jniShowGift() {
    callVoid("ShowGift");
}

void jniShowMoreGame() {
    callVoid("ShowMoreGame");
}

void jniShowGameTuiJian() {
    callVoid("ShowGameTuiJian");
}

void jniShowGameQuanQuan() {
    callVoid("ShowGameQuanQuan");
}

void jniExitGame() {
    callVoid("ExitGame");
}

void jniCompressImage(int value) {
    callVoid("CompressImage", {value});
}

void jniShowJiFen(int value) {
    callVoid("ShowJiFen", {value});
}

void jniShowBuyDialog(int item) {
    callVoid("ShowBuyDialog", {item});
}

void jniShowCamera(const std::string& path) {
    callVoid("showCamera", {path});
}

std::string jniGetPackageMetaInfo() {
    return callText("GetPackageMetaInfo");
}

// The port comes before the host name, and the Java method expects the same order.
std::string jniCreateSocket(int port, const std::string& host) {
    return callText("CreateSocket", {port, host});
}

void jniSendSocket(const std::string& text) {
    callVoid("SendSocket", {text});
}

std::string jniCloseSocket() {
    return callText("CloseSocket");
}

}  // namespace jinhua
