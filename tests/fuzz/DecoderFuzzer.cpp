// Plays a script of server messages, requests and frames against the model. Most messages start out
// well-formed and are then damaged, so that they get past the length and table checks.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/Files.h"
#include "model/GlobalClient.h"
#include "net/Messages.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/FakeJavaHost.h"

namespace jinhua::test {
namespace {

// Random codes are drawn up to and including this one, and visitEveryHandler goes through them
// all.
constexpr int kLastCode = 105;

// Aborting makes the fuzzer record the input as a crash, and unlike assert it also works in builds
// that define NDEBUG.
void require(bool condition) {
    if (!condition) std::abort();
}

// Half the numbers are small, from -1 to 22, where indices and counts go wrong by one. The rest
// are known player ids, the limits of both integer widths, or any 32-bit value.
int64_t edgyNumber(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) return input.ConsumeIntegralInRange(-1, 22);
    return input.PickValueInArray<int64_t>(
        {kMe, kAnn, kBob, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN, input.ConsumeIntegral<int32_t>()});
}

/// Every data form, and the kinds of seat push and action that a damaged byte would seldom hit.
const std::vector<Wire>& wellFormedMessages() {
    // Built on first use and kept for the whole run, so the samples must not be edited in place;
    // damagedMessage works on a copy.
    static const std::vector<Wire> messages = [] {
        std::vector<Wire> all = dataMessages();
        for (int code : {MSG_SELF_ACTION, MSG_OTHER_ACTION}) {
            for (int mode = ACTION_GENZHU; mode <= ACTION_QUANYA; ++mode) {
                all.push_back(comparison(code, 2, 0, 4).u8(14, mode));
            }
            for (int result : {RESULT_WRONG_STATE, RESULT_NOT_YOUR_TURN, RESULT_SEAT_FOLDED}) {
                all.push_back(action(code, ACTION_GENZHU, 0).u8(13, result).i32(105, 1).i32(109, 4));
            }
        }
        for (int change : {SMALL_MSG_JUSHOU, SMALL_MSG_LIKAI}) all.push_back(seatPush(change, kAnn, 2));
        // At 13 bytes the message is all header and has no body to damage.
        all.emplace_back(MSG_CONNECTION_LOST, 13);
        return all;
    }();
    return messages;
}

Wire damagedMessage(FuzzedDataProvider& input) {
    const std::vector<Wire>& samples = wellFormedMessages();
    Wire message = samples[input.ConsumeIntegralInRange<size_t>(0, samples.size() - 1)];
    // The draw may be 0, which leaves the message well-formed. The size check is needed because a
    // bare header would give the offset an empty range, 13 to 12.
    for (int edits = input.ConsumeIntegralInRange(0, 7); edits > 0 && message.size() > 13; --edits) {
        // Offsets start after the header, so the code stays intact and the message still reaches
        // its own handler.
        const size_t offset = input.ConsumeIntegralInRange<size_t>(13, message.size() - 1);
        // Edits must stay inside the message. At offset 97 of 100 bytes the room is 3, so a 32-bit
        // or 64-bit write is skipped and text is cut to three bytes.
        const size_t room = message.size() - offset;
        const int kind = input.ConsumeIntegralInRange(0, 4);
        const int64_t number = edgyNumber(input);
        if (kind == 0) message.u8(offset, static_cast<uint8_t>(number));
        if (kind == 1 && room >= 4) message.i32(offset, number);
        if (kind == 2 && room >= 8) message.i64(offset, number);
        if (kind == 3) message.text(offset, std::to_string(number).substr(0, room));
        if (kind == 4) message.text(offset, input.ConsumeRandomLengthString(room));
    }
    return message;
}

/// Sets the values that the encoder remembers for the next reply.
SocketRequest anyRequest(FuzzedDataProvider& input) {
    SocketRequest request{input.ConsumeIntegralInRange(0, kLastCode)};
    // One number serves all the count and mode keys and another all the id keys, so a request
    // takes little of the input.
    const int64_t number = edgyNumber(input);
    const int64_t id = edgyNumber(input);
    for (const char* key : {"iActionMode", "iMode", "messageIndex", "iCharNumber", "cJBorYB", "giftID",
                            "iTaskIndex", "iWupinNumber", "iModeType", "iDHSort", "type"}) {
        request.params.set(key, number);
    }
    for (const char* key : {"iqjwyid", "lcharqjwyid", "lzdqjwyid", "roleID"}) request.params.set(key, id);
    request.params.set("content", input.ConsumeRandomLengthString(8));
    return request;
}

void playStep(FuzzedDataProvider& input, ControlCenter& model) {
    // Values 6 to 9 fall to the default, so about four steps in ten post a damaged message.
    switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0: return model.send(anyRequest(input), true);
        case 1: return model.updateLogic(input.ConsumeIntegralInRange(0, 130));
        case 2: return model.updateReceiveBoardInfos();
        // These bytes may be shorter than a header, or empty, so the model has to check the length
        // before reading anything.
        case 3: return model.postResponse({input.ConsumeRandomLengthString(64)});
        case 4: {
            // Code and result are drawn in separate statements because C++ leaves the order of
            // argument evaluation open, and a saved input must replay the same way everywhere.
            const int code = input.ConsumeIntegralInRange(0, kLastCode);
            const int result = input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, 62) : 0;
            return model.postResponse(Wire::status(code, result));
        }
        case 5: {
            const int code = input.ConsumeIntegralInRange(0, kLastCode);
            const std::string body = input.ConsumeRandomLengthString(200);
            return model.postResponse(Wire(code, 13 + body.size()).text(13, body));
        }
        default: return model.postResponse(damagedMessage(input));
    }
}

/// What the screens rely on when they index by seat or draw a card.
void checkTable(const ControlCenter& model) {
    std::set<int> taken;
    for (const PlayerInfo* player : model.playerInfos) {
        // The insertion fails for a seat already taken, so two players on one seat stop the run.
        require(isSeat(player->seatNum) && taken.insert(player->seatNum).second);
    }
    require(isSeat(model.seatNum) && isSeat(model.bankerSeat));
    // There may be nobody to act, but the player's own seat and the banker's must be real seats at
    // all times.
    require(isSeat(model.actingSeat) || model.actingSeat == kNoSeat);
    for (const auto& [seat, hand] : model.seatCards) {
        require(isSeat(seat) && hand[0].isValid() && hand[1].isValid() && hand[2].isValid());
    }
}

/// Whatever state a script has left, every handler must cope with it.
void visitEveryHandler(ControlCenter& model) {
    // First every code comes as a bare status, then the full messages follow with their data.
    for (int code = 0; code <= kLastCode; ++code) model.postResponse(Wire::status(code, RESULT_OK));
    for (const Wire& message : wellFormedMessages()) {
        const int code = message.code();
        // Full messages with these codes are left out, since they would replace the state that the
        // script has built up.
        const bool startsAfresh = code == MSG_GAME_SERVER_LOGIN || code == MSG_ENTER_ROOM ||
                                  code == MSG_TABLE_INFO || code == MSG_EXIT_ROOM;
        if (!startsAfresh) model.postResponse(message);
        checkTable(model);
    }
}

void playScript(FuzzedDataProvider& input) {
    const support::FakeHttp http;
    const FakeJavaHost java;
    // A fixed seed makes the same input play out the same way each time.
    engine::random::seed(1);
    ControlCenter& model = controlCenter();
    // Of the 16 values, 0 starts with no login, 1 with a login alone, and 2 to 15 with a login and
    // a table.
    const int start = input.ConsumeIntegralInRange(0, 15);
    if (start > 0) model.postResponse(loginRecord());
    if (start > 1) model.postResponse(snapshot());
    // Each step draws at least its own kind from the input, so the loop comes to an end.
    while (input.remaining_bytes() > 0) {
        playStep(input, model);
        checkTable(model);
        // Collecting after every step frees dropped objects early, so that a stale pointer is met
        // soon after the step that left it.
        engine::collectGarbage();
    }
    if (start == 15) visitEveryHandler(model);  // too slow for every script
    // The model is global to the process, so without this the next input would start from the
    // state of this one.
    GlobalClient::destroyInstance();
    engine::collectGarbage();
}

}  // namespace
}  // namespace jinhua::test

// The fuzzer calls this once, before the first input. Log lines are thrown away, and the manual
// clock keeps a replay from depending on the time of day.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::files::setAssetsDir(SOURCE_ASSETS);
    engine::log::setSink([](engine::log::Level, const std::string&) {});
    engine::clock::setManual(1'717'171'200 * engine::clock::kMicrosPerSecond);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    jinhua::test::playScript(input);
    return 0;
}
