/*
 * Carries reports from the Java layer over to the main thread, where they reach the hooks or
 * become notifications. Purchases end through `endPurchase`, whichever callback reports them.
 * `getPathFromC` is the exception: it calls its hook on the caller's own thread.
 */
#include "platform/JavaCallbacks.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Utf8.h"
#include "platform/ChargeManager.h"
#include "platform/PlatformHooks.h"
#include "toolkit/Notify.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr size_t kMaxPathCharacters = 127;

// Does nothing while the hook is empty or gives no manager.
void endPurchase() {
    const auto& find = platformHooks().chargeManager;
    if (ChargeManager* chargeManager = find ? find() : nullptr) chargeManager->buying = false;
}

}  // namespace

int CpayCallBack(int code) {
    runOnMainThread([code] {
        // Runs for any code, so a cancelled install also clears `buying`.
        endPurchase();
        log::debug("CpayCallBack %d", code);
        if (code == PAY_LEAVE_TABLE && platformHooks().leaveCardTable) platformHooks().leaveCardTable();
        if (code == PAY_INSTALL_CANCELLED) postNotification(NOTIFY_INSTALL_CANCEL);
    });
    // Returned without waiting for the work queued above.
    return code;
}

void payCallBack() {
    runOnMainThread(endPurchase);
}

void stringCallBackToC(const std::string& path) {
    // The lambda keeps its own copy, since `path` may be gone by the time it runs.
    runOnMainThread([kept = std::string(utf8::firstCharacters(path, kMaxPathCharacters))] {
        const auto& deliver = platformHooks().picturePicked;
        if (deliver && deliver(kept)) log::debug("Test:stringCallBackToC = %s", kept);
    });
}

void QQCallBacK(int event, int result, const std::string& message) {
    runOnMainThread([event, result, message] {
        log::debug("QQCallBacK event %d, result %d: %s", event, result, message);
        // `result` is passed on unchanged as a `ShareResult`; an event of neither kind is just
        // logged.
        if (event == SHARE_TO_QQ) postNotification(NOTIFY_FEN_XIANG_QQ, result);
        if (event == SHARE_TO_QZONE) postNotification(NOTIFY_FEN_XIANG_QZONE, result);
    });
}

std::string getPathFromC() {
    return platformHooks().headImagePath ? platformHooks().headImagePath() : std::string();
}

}  // namespace jinhua
