/*
 * Carries requests out to the servers and brings their messages back into the model. A request is
 * encoded against the model's state, then goes out through the shared socket client, switched
 * first when the message code calls for it. An incoming message is decoded into the model before
 * its outcome is posted, so listeners already read the new state.
 */
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "model/GlobalClient.h"
#include "net/LinkHooks.h"
#include "net/MessageHead.h"
#include "net/SocketClient.h"
#include "net/decoder/Decoder.h"
#include "net/encoder/Encoder.h"

namespace jinhua {

void ControlCenter::send(const SocketRequest& request, bool showWaiting) {
    // A request that encodes to nothing ends here, before the link is switched or a spinner goes
    // up that no reply would take down.
    const std::optional<std::string> message = encoder::encode(request, *this);
    if (!message) return;

    SocketClient& link = socketClient();
    if (encoder::isForMasterServer(request.msgCode)) link.changeToMasterSocket();
    if (request.msgCode == MSG_GAME_SERVER_LOGIN) link.changeToGamingSocket();
    if (showWaiting && !encoder::isSilent(request.msgCode) && linkHooks().showWaiting)
        linkHooks().showWaiting();

    if (request.msgCode == MSG_HEART_BREAK) {
        link.sendHeartBreak(*message);
    } else {
        link.send(*message);
    }
}

void ControlCenter::postResponse(const SocketResponse& response) {
    engine::log::debug("received message %d", response.msgCode());
    // Any message takes the spinner down, even one that decodes to nothing worth posting.
    if (linkHooks().removeWaiting) linkHooks().removeWaiting();
    if (auto reply = parseResponse(response.data)) {
        // Read before the dictionary is moved: within one call, the move could come first.
        const int name = (*reply)["messageCode"].asInt();
        engine::postNotification(name, std::move(*reply));
    }
}

std::optional<engine::Dictionary> ControlCenter::parseResponse(std::string_view message) {
    return decoder::decode(message, *this);
}

void ControlCenter::setMessageHead(std::string& message, int msgCode, uint32_t headParam, uint8_t headFlag) {
    // The size is taken now, so the body must not grow afterwards.
    MessageHead{message.size(), msgCode, headParam, headFlag}.write(message);
}

void ControlCenter::reqSSCInfo() {
    send({MSG_SSC_INFO}, false);
}

void ControlCenter::reqSSCResult() {
    send({MSG_SSC_RESULT}, false);
    engine::log::debug("Test:---ControlCenter::reqSSCResult()");
}

void ControlCenter::reqSGJInfo() {
    send({MSG_SGJ_INFO}, false);
}

void ControlCenter::reqSGJResult() {
    send({MSG_SGJ_RESULT}, false);
    engine::log::debug("Test:---ControlCenter::reqSGJResult()");
}

void ControlCenter::reqJiFei(int type, const std::string& orderNumber) {
    send({MSG_JI_FEI, {{"iPTType", type}, {"dingdannumber", orderNumber}}}, false);
}

}  // namespace jinhua
