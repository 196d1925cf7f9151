/*
 * Stands in for the Java layer on a desktop. `call` picks the behaviour by method name: ids and
 * ciphers answer at once, while payments and shares first put a question to the player. The
 * answers then go through JavaCallbacks.h, as they would from Java, so the code above the bridge
 * needs no desktop case. `PendingAnswer` sees to it that a question left open still ends in a
 * refusal.
 */
#include "platform/desktop/DesktopHost.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Cipher.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "platform/JavaBridge.h"
#include "platform/JavaCallbacks.h"
#include "platform/Prices.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;

// Pairs the name that is reported to the server with the price lookup for the dialog.
struct DesktopHost::PaymentService {
    const char* name;
    std::optional<int> (*priceOf)(int item);
};

namespace {

constexpr const char* kVersionName = "1.1.1";
// Twelve bytes are kept as 24 hexadecimal digits.
constexpr size_t kDeviceIdBytes = 12;
constexpr size_t kInstallIdBytes = 16;
constexpr int kPaymentTimeoutSeconds = 10;

/// Random hexadecimal digits that are kept in the data folder; made anew when the file is missing or damaged.
/// The file is written later, so what this run made is remembered until the file holds it.
std::string keptId(const char* fileName, size_t bytes) {
    static std::map<std::string, std::string> made;
    const std::string path = files::writablePath() + fileName;
    std::string kept = files::read(path).value_or("");
    // The length is tested after decoding, so a text of 24 valid digits passes for 12 bytes and a
    // shortened one is replaced.
    if (cipher::fromHex(kept).value_or("").size() == bytes) return kept;
    // Keyed by path, so the device id and the install id do not share an entry.
    std::string& id = made[path];
    if (id.empty()) id = cipher::toHex(cipher::randomBytes(bytes));
    files::writeLater(path, id);
    return id;
}

// Hexadecimal digits let the enciphered bytes travel as text. A failed encryption comes back as
// "".
std::string encode(const std::string& key, const std::string& iv, const std::string& text) {
    return cipher::toHex(cipher::encryptCbc(key, iv, text).value_or(""));
}

// A failure also gives "", so the caller cannot tell it from an empty text.
std::string decode(const std::string& key, const std::string& iv, const std::string& digits) {
    return cipher::decryptCbc(key, iv, cipher::fromHex(digits).value_or("")).value_or("");
}

/// Does what a payment service does once it has the money: it tells the game's server.
void reportOrder(const char* service, int item, const std::string& order) {
    http::send({
        .url = settings().paymentUrl(),
        .method = http::Method::Post,
        .body = http::formBody({{"service", service}, {"item", std::to_string(item)}, {"order", order}}),
        .connectTimeoutSeconds = kPaymentTimeoutSeconds,
        .stallTimeoutSeconds = kPaymentTimeoutSeconds,
        .callback =
            [order](const http::Response& reply) {
                // Just the body "1" counts as accepted. A reply that arrived with another body is
                // logged as refused, a failed request with its error.
                if (reply.body != "1") {
                    log::warning("order %s failed: %s", order, reply.succeeded ? "refused" : reply.error);
                }
                // Runs after a failure as well; otherwise `buying` would stay set and block the
                // next purchase.
                payCallBack();
            },
    });
}

/// Passes on exactly one answer.
class PendingAnswer {
public:
    explicit PendingAnswer(DesktopHost::Answer answer) : answer_(std::move(answer)) {}
    // A copy would hold the answer too and could give it a second time.
    PendingAnswer(const PendingAnswer&) = delete;
    PendingAnswer& operator=(const PendingAnswer&) = delete;
    // A question dropped without a choice counts as declined. After `give` has run, this does
    // nothing.
    ~PendingAnswer() { give(false); }

    void give(bool confirmed) {
        // Empties `answer_` before calling it, so a second `give` finds nothing, even when it
        // comes from within the answer.
        if (const auto answer = std::exchange(answer_, nullptr)) answer(confirmed);
    }

private:
    DesktopHost::Answer answer_;
};

}  // namespace

DesktopHost::DesktopHost(Ask ask, std::vector<Command> fileChoosers)
    : ask_(std::move(ask)), picker_(std::move(fileChoosers)) {}

// The names must match those in JavaBridge.cpp. Branches that fall through to the end give a null
// value, which the bridge turns into an empty result.
Value DesktopHost::call(const JavaCall& call) {
    const std::string& method = call.method;
    const auto text = [&](size_t index) { return call.arguments[index].asString(); };

    if (method == "GetAndroidVersionName") return kVersionName;
    if (method == "GetDeviceWYID") return keptId("device-id", kDeviceIdBytes);
    if (method == "GetAndroidUUID") return keptId("install-id", kInstallIdBytes);
    // A desktop connection is treated as Wi-Fi, whatever it really is.
    if (method == "currentNetworkTypeIsWifi") return true;
    if (method == "encode") return encode(text(0), text(1), text(2));
    if (method == "decode") return decode(text(0), text(1), text(2));

    if (method == "checkout") {
        // The first argument is the number that counts from 1, as the price lookup expects; the
        // second is the order.
        checkOut({"aibei", aiBeiPrice}, call.arguments[0].asInt(), text(1));
    } else if (method == "WeiPaiPay") {
        checkOut({"weipai", weiPaiPrice}, call.arguments[0].asInt(), text(1));
    } else if (method == "shareToQQ") {
        share(SHARE_TO_QQ, "QQ好友");
    } else if (method == "shareToQzone") {
        share(SHARE_TO_QZONE, "QQ空间");
    } else if (method == "ShowHeadImage") {
        picker_.open();
    } else if (method == "startAPP") {
        log::warning("the downloaded package is not installed on a desktop: %s", text(0));
        // Reported at once, so whoever waits for the install receives `NOTIFY_INSTALL_CANCEL`.
        CpayCallBack(PAY_INSTALL_CANCELLED);
    } else {
        log::debug("%s does nothing on a desktop", method);
    }
    return {};
}

void DesktopHost::ask(const Question& question, Answer answer) const {
    // Shared because `std::function` must be copyable and `PendingAnswer` is not; copies of the
    // callback lead to the same answer.
    const auto pending = std::make_shared<PendingAnswer>(std::move(answer));
    // Without `ask_`, `pending` dies at the end of this function and its destructor answers false.
    if (ask_) ask_(question, [pending](bool confirmed) { pending->give(confirmed); });
}

// `service` is a temporary of the caller, so the callback keeps just its name, a string literal,
// and the order by value.
void DesktopHost::checkOut(const PaymentService& service, int item, const std::string& order) const {
    const std::optional<int> yuan = service.priceOf(item);
    // Item 1 of aibei shows 10 yuan. An unknown item loses the price line, but the question is
    // still asked.
    const std::string amount = yuan ? format("订单金额：%d元\n", *yuan) : "";
    ask({"模拟支付", amount + "这是模拟支付，不会扣除任何费用。", "确认支付", "取消"},
        [name = service.name, item, order](bool confirmed) {
            // Either way `payCallBack` ends the purchase: after the server's reply when confirmed,
            // right away when declined.
            if (confirmed) {
                reportOrder(name, item, order);
            } else {
                payCallBack();
            }
        });
}

void DesktopHost::share(int event, const std::string& destination) const {
    ask({"模拟分享", "分享到" + destination + "\n这是模拟分享，不会发送任何内容。", "分享", "取消"},
        [event](bool confirmed) {
            // A dialog that is dropped unanswered also arrives here as false and is reported as
            // cancelled.
            QQCallBacK(event, confirmed ? SHARE_SUCCEEDED : SHARE_CANCELLED, "simulated");
        });
}

}  // namespace jinhua
