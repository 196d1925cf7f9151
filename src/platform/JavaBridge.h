#pragma once

#include <string>

/// The calls into the Java layer, each one static method of its class. Main thread only.
/// A text result is empty when the layer gives none.
namespace jinhua {

/// The outcome is posted as `NOTIFY_FEN_XIANG_QQ` or `NOTIFY_FEN_XIANG_QZONE`, holding a `ShareResult`.
void jniShareToQQ(const std::string& title, const std::string& text, const std::string& link);
void jniShareToQzone(const std::string& title, const std::string& text, const std::string& link);
enum ShareResult { SHARE_SUCCEEDED = 1, SHARE_CANCELLED = 2, SHARE_FAILED = 3 };

/// Opens the picture picker, which writes the temporary photos and reports through `stringCallBackToC`.
void jniShowHeadImage(int userId);
/// Installs a downloaded package; a cancelled install is posted as `NOTIFY_INSTALL_CANCEL`.
void jnistartAPP(const std::string& packagePath);

std::string jniGetAndroidVersionName();
/// The id of the device.
std::string jniGetDeviceWYID();
/// The id of this installation.
std::string jniGetAndroidUUID();
bool jnicurrentNetworkTypeIsWifi();

/// The CBC cipher; the enciphered form is text too.
std::string jniEnCBC(const std::string& key, const std::string& iv, const std::string& text);
std::string jniDeCBC(const std::string& key, const std::string& iv, const std::string& enciphered);

/// The checkouts of the payment services. Screens go through `ChargeManager`.
void jniAiBeiPay(int item, const std::string& order);
void jniWeiPaiPay(int type, const std::string& order);
void jniYDMMPay(int item, const std::string& order);

// Further methods of the Java class, which no screen offers at present.
void jniShowGift();
void jniShowMoreGame();
void jniShowGameTuiJian();
void jniShowGameQuanQuan();
void jniExitGame();
void jniCompressImage(int value);
void jniShowJiFen(int value);
void jniShowBuyDialog(int item);
void jniShowCamera(const std::string& path);
std::string jniGetPackageMetaInfo();
std::string jniCreateSocket(int port, const std::string& host);
void jniSendSocket(const std::string& text);
std::string jniCloseSocket();

}  // namespace jinhua
