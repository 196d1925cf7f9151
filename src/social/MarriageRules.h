#pragma once

#include <cstdint>

namespace jinhua {

enum MarryPage : int {
    MARRY_PAGE_DANSHEN = 0,   ///< single
    MARRY_PAGE_QIUHUN = 1,    ///< the proposal form
    MARRY_PAGE_DENGDAI = 2,   ///< waiting for the answer
    MARRY_PAGE_JUJUE = 3,     ///< refused, or expired
    MARRY_PAGE_GONGXI = 4,    ///< congratulations: the partner has accepted
    MARRY_PAGE_ZHENGSHU = 5,  ///< the certificate
};

/// Each of the texts is what the player is told, and null when there is nothing to tell.
namespace rules {

/// The page that the marriage panel opens on. `marryType` is `BaseUtil::getMarryType()`.
MarryPage marryPage(int64_t spouseId, int marryType);

/// Why a proposal is not even sent.
const char* proposalObstacle(bool partnerOk, int64_t spouseId, int64_t coins, int vipLevel);
/// Why the horn message that goes with a proposal is not sent.
const char* proposalHornObstacle(int level, int64_t coins);
/// By the server's result, for a proposal and for taking back the gift money (cai li).
const char* proposalOutcome(int result);
const char* takeBackOutcome(int result);

}  // namespace rules
}  // namespace jinhua
