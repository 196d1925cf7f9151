/*
 * Picks cells for the faces grid and parses the carousel's version text, without touching any
 * node.
 */
#include "screens/lobby/LobbyRules.h"

#include "toolkit/BaseUtil.h"

namespace jinhua::lobby {

int getArrNextNullIndex(const FaceIds& ids) {
    for (const int slot : kSlotsAlwaysInView) {
        if (ids[slot] <= 0) return slot;
    }
    // Starts at 1 to spare the own player's slot, as does the random pick below.
    for (int slot = 1; slot < kFaceCount; ++slot) {
        if (ids[slot] <= 0) return slot;
    }
    return BaseUtil::randNum2(1, kFaceCount - 1);
}

std::optional<CarouselVersions> readCarouselVersions(std::string_view text) {
    constexpr size_t kFieldWidth = 4;
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    if (text.empty() || text.size() > kFieldWidth * kCarouselPages || !BaseUtil::StrIsNum(text))
        return std::nullopt;

    CarouselVersions versions{};
    // For example, "000100120003" gives 1, 12, 3 and three zeros.
    for (size_t page = 0; page * kFieldWidth < text.size(); ++page) {
        versions[page] = BaseUtil::strToInt(text.substr(page * kFieldWidth, kFieldWidth));
    }
    return versions;
}

}  // namespace jinhua::lobby
