/*
 * Routes one server message to its handler and turns the handler's keys into the dictionary for
 * the screens. `decode` checks the length, `findRoute` picks the row by message code, and `follow`
 * chooses between the status, data and wrong-length handlers of that row. The handlers share no
 * state but the `ControlCenter` passed down to them, and an empty reply means that no screen hears
 * of the message. The small handlers and readers at the end serve the route tables of the
 * families.
 */
#include "net/decoder/Decoder.h"

#include "engine/core/Utf8.h"
#include "net/LinkHooks.h"
#include "net/decoder/ResultLog.h"
#include "net/decoder/Route.h"

namespace jinhua::decoder {
namespace {

Reply connectionLost(const MessageReader&, ControlCenter&) {
    if (linkHooks().connectionLost) linkHooks().connectionLost();
    return std::nullopt;
}

constexpr Route kLinkRoutes[] = {
    {MSG_HEART_BREAK, nullptr, exactly(13), justPost},
    {MSG_CONNECTION_LOST, nullptr, kAnyLength, connectionLost},
};

const Route* findRoute(int msgCode) {
    // The first row with the code wins, so a link route would hide a row for the same code in a
    // later family.
    for (auto family : {std::span<const Route>(kLinkRoutes), accountRoutes(), seatRoutes(), actionRoutes(),
                        socialRoutes(), marriageRoutes(), boardRoutes(), rewardRoutes(), betRoutes()}) {
        for (const Route& route : family) {
            if (route.code == msgCode) return &route;
        }
    }
    return nullptr;
}

Reply follow(const Route& route, const MessageReader& in, ControlCenter& model) {
    if (route.always) route.always(model);
    // This test comes before the data lengths because they can overlap: `MSG_VIP_GIFT` takes data
    // of 13 bytes or more, which a status reply would also satisfy.
    if (route.onStatus && in.size() == kStatusReplySize) {
        const int result = in.i8(MessageHead::kSize);
        logResult(route.code, result);
        return route.onStatus(result, model);
    }
    if (route.onData && route.dataLengths.contain(in.size())) return route.onData(in, model);
    logWrongLength(route.code);
    return route.onWrongLength ? route.onWrongLength(in, model) : std::nullopt;
}

}  // namespace

std::optional<Dictionary> decode(std::string_view message, ControlCenter& model) {
    const MessageHead head = MessageHead::read(message);
    if (message.size() < std::max(head.totalLength, MessageHead::kSize)) return std::nullopt;
    const Route* route = findRoute(head.msgCode);
    if (!route) return std::nullopt;

    const Reply keys = follow(*route, MessageReader(message.substr(0, head.totalLength)), model);
    if (!keys) return std::nullopt;
    Dictionary reply{{"messageCode", std::to_string(head.msgCode)}};
    // The handler's keys go in last, so a handler can put its own "messageCode" in place of the
    // number, as the daily share tasks do.
    for (const auto& [key, value] : *keys) reply.set(key, value);
    return reply;
}

Reply dropped(const MessageReader& in, const char* fault) {
    log::warning("message %d is not usable: %s", in.u16(2), fault);
    return std::nullopt;
}

Reply badContent(const MessageReader& in, const char* fault) {
    dropped(in, fault);
    return error(RESULT_BAD_CONTENT);
}

Reply justPost(const MessageReader&, ControlCenter&) {
    return posted();
}

Reply badLength(const MessageReader&, ControlCenter&) {
    return error(RESULT_BAD_LENGTH);
}

Reply ignoreResult(int, ControlCenter&) {
    return std::nullopt;
}

Reply reportResult(int result, ControlCenter&) {
    return error(result);
}

Reply reportUnsigned(int result, ControlCenter&) {
    // The status byte is read as signed, so a code above 127 arrives negative: -56 becomes 200
    // here.
    return error(result & 0xFF);
}

int64_t decimalBody(const MessageReader& in) {
    return CCUtil::changeCCStringToInt64(in.text(13, 100));
}

std::string keptDisplayName(std::string_view name) {
    return std::string(engine::utf8::fitBytes(CCUtil::changeName(name), kNameWidth - 1));
}

GiftCounts readGiftCounts(const MessageReader& in, size_t offset) {
    GiftCounts counts{};
    for (size_t gift = 0; gift < counts.size(); ++gift) counts[gift] = clampToInt(in.u32(offset + 4 * gift));
    return counts;
}

RoleInfo& knownOrNewRole(int64_t id, ControlCenter& model) {
    RoleInfo* known = model.getRoleInfoByID(id);
    return known ? *known : *model.roleInfos.put(RoleInfo::create(id));
}

}  // namespace jinhua::decoder
