#pragma once

#include <string>

/// What the Java layer reports back. Callable from any thread: the work is done on the main thread, in the
/// next frame and in the order of the calls.
namespace jinhua {

/// The codes of `CpayCallBack` that do more than end the purchase.
enum PayCode { PAY_LEAVE_TABLE = 100, PAY_INSTALL_CANCELLED = 101 };
enum ShareEvent { SHARE_TO_QQ = 1, SHARE_TO_QZONE = 2 };

/// Ends the purchase in progress and acts on a `PayCode`. Returns `code`.
int CpayCallBack(int code);
/// A checkout has ended, whichever way; the payment services all report this alike.
void payCallBack();
/// The picture picker is done. Whether it succeeded shows in the temporary photos, not in `path`.
void stringCallBackToC(const std::string& path);
/// A `ShareEvent` has ended with a `ShareResult`.
void QQCallBacK(int event, int result, const std::string& message);

/// The folder for the temporary photos, ending in "/". Answers at once.
std::string getPathFromC();

}  // namespace jinhua
