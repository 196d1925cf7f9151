// Hands one body to every reader of the web API's text replies.

#include <cstdint>
#include <cstdlib>

#include "engine/core/Format.h"
#include "net/WebActivities.h"
#include "net/WebRanking.h"
#include "net/WebText.h"

namespace jinhua {
namespace {

/// Written out again, the lines must be the start of the body: nothing is invented or skipped.
void checkBoard(std::string_view body) {
    std::string written;
    for (const WebBoardLine& line : readWebBoard(body)) {
        written += engine::format("%04d%04zu", line.kind, line.text.size()) + line.text;
    }
    if (!body.starts_with(written)) std::abort();
}

void checkRankings(std::string_view body) {
    constexpr size_t kShortestRow = 23;
    const std::vector<WebRankRow> rows = readWebRanking(body);
    if (rows.size() > body.size() / kShortestRow) std::abort();
    for (const WebRankRow& row : rows) {
        if (row.name.size() > 39) std::abort();
    }
    const auto notice = readWebRankNotice(body);
    if (notice && !body.substr(4).starts_with(*notice)) std::abort();
}

/// No name may lead out of the photo folder, or be a store key of the game's: those have no dot.
void checkPicture(const ActivityPicture& picture) {
    const std::string& name = picture.name;
    if (name.empty()) return;
    if (!picture.address.starts_with("http") || name.find('.') == std::string::npos) std::abort();
    for (const std::string_view part : {std::string_view("/"), {"..", 2}, {"\0", 1}}) {
        if (name.find(part) != std::string::npos) std::abort();
    }
}

void checkActivities(std::string_view body) {
    for (const ActivityEntry& entry : readActivityList(body)) checkPicture(entry.logo);
    if (const auto content = readActivityContent(body)) checkPicture(content->picture);
}

}  // namespace
}  // namespace jinhua

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    jinhua::checkBoard(body);
    jinhua::checkRankings(body);
    jinhua::checkActivities(body);
    return 0;
}
