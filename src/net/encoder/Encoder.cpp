/*
 * Finds the layout of a code in the five tables, lets it check the request and write the body, and
 * then sets the head. Offsets and checks live in the tables, so nothing here depends on a single
 * request's fields.
 */
#include "net/encoder/Encoder.h"

#include "net/encoder/Layout.h"

namespace jinhua::encoder {
namespace {

const Layout* findLayout(int msgCode) {
    for (auto family : {accountLayouts(), tableLayouts(), socialLayouts(), rewardLayouts(), betLayouts()}) {
        for (const Layout& layout : family) {
            if (layout.code == msgCode) return &layout;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> encode(const SocketRequest& request, ControlCenter& model) {
    const Layout* layout = findLayout(request.msgCode);
    if (!layout) return std::nullopt;

    // Zero-filled, so bytes that no field writes go out as zeros.
    std::string message(layout->totalLength, '\0');
    Draft draft{request.params, model, MessageWriter(message)};
    // Comes before `fill`, so a refused request does not overwrite what the model remembers of an
    // earlier one.
    if (layout->isAllowed && !layout->isAllowed(draft)) return std::nullopt;
    if (layout->fill) layout->fill(draft);
    ControlCenter::setMessageHead(message, request.msgCode);
    return message;
}

// Relies on the numeric order of the codes; both ends belong to the range.
bool isForMasterServer(int msgCode) {
    return msgCode >= MSG_IP_AND_PORT && msgCode <= MSG_MODIFY_PASSWORD;
}

bool isSilent(int msgCode) {
    switch (msgCode) {
        case MSG_HEART_BREAK:
        case MSG_GET_ON_LINE_ID:
        case MSG_GET_OUT_LINE_ID:
        case MSG_GET_FRIEND_ID:
        case MSG_SYSTEM_GONG_GAO:
        case MSG_ALL_ONLINE_NUM:
        case MSG_SSC_INFO:
        case MSG_EVERYDAY_REWARD:
        case MSG_HUO_DONG_REWARD: return true;
        default: return false;
    }
}

}  // namespace jinhua::encoder
