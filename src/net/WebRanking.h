#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jinhua {

struct WebRankRow {
    std::string name;  ///< in its display form
    int64_t qjwyid = 0;
    int sex = 0;
    int64_t rankValue = 0;

    bool operator==(const WebRankRow&) const = default;
};

/// The rows of a "rechargerank" or "winlist" reply, up to the first broken record.
std::vector<WebRankRow> readWebRanking(std::string_view body);

/// The text of a "ranknotice" reply; nothing when it is broken.
std::optional<std::string> readWebRankNotice(std::string_view body);

}  // namespace jinhua
