/*
 * Decides what the marriage panel shows, from the values passed in alone: no state is kept and
 * nothing is sent. The checks run from top to bottom and the first that applies gives the answer.
 */
#include "social/MarriageRules.h"

#include "model/GameTypes.h"
#include "net/ResultCode.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::rules {
namespace {

constexpr int kProposalVipLevel = 2;
constexpr int kHornLevel = 3;
constexpr int64_t kHornCoins = 20'000;

}  // namespace

// A spouse outranks the marry type: a leftover MARRY_REFUSED still gives the certificate. Without
// a spouse, a type not named here gives the single page.
MarryPage marryPage(int64_t spouseId, int marryType) {
    if (spouseId != kNoUser)
        return marryType == BaseUtil::MARRY_WAS_ACCEPTED ? MARRY_PAGE_GONGXI : MARRY_PAGE_ZHENGSHU;
    if (marryType == BaseUtil::MARRY_PROPOSED) return MARRY_PAGE_DENGDAI;
    return marryType == BaseUtil::MARRY_REFUSED ? MARRY_PAGE_JUJUE : MARRY_PAGE_DANSHEN;
}

const char* proposalObstacle(bool partnerOk, int64_t spouseId, int64_t coins, int vipLevel) {
    if (!partnerOk) return "请确认对方在线且异性，请重试";
    if (spouseId != kNoUser) return "想要妻妾成群，下辈子再试试";
    // Having exactly kQiuHunPrice is not enough.
    if (coins <= kQiuHunPrice) return "没钱还想装大爷，赶紧赚老婆本去";
    if (vipLevel < kProposalVipLevel) return "您连VIP2都不是，还想娶媳妇？";
    return nullptr;
}

const char* proposalHornObstacle(int level, int64_t coins) {
    if (level < kHornLevel) return "您的等级还不能使用喇叭，请三级之后再试";
    // Exactly 20,000 coins pass here, while 19,999 do not.
    if (coins < kHornCoins) return "您的金币数量未到使用喇叭，请充值再试";
    return nullptr;
}

const char* proposalOutcome(int result) {
    switch (result) {
        case RESULT_OK: return "已成功发送求婚请求，请恭候佳音";
        case RESULT_LACK_MONEY: return "没钱还想泡妞娶媳妇？赶紧去赚媳妇本吧！";
        case RESULT_PLAYER_NOT_FOUND: return "你求婚的对象不在线";
        case RESULT_ALREADY_DONE: return "每天只能求婚一次";
        case RESULT_VIP_TOO_LOW: return "您连VIP2都不是，还想娶媳妇？”";
        case RESULT_SAME_SEX: return "请不要搞基，去泰国做个变性手术吧（改名卡）";
        case RESULT_ALREADY_MARRIED: return "您的对象已婚，难道你想做小三？";
        case RESULT_PROPOSAL_PENDING: return "您的对象正在考虑其他人的求婚！";
        // The caller shows no toast for a result that is not listed.
        default: return nullptr;
    }
}

const char* takeBackOutcome(int result) {
    switch (result) {
        case RESULT_OK: return "彩礼已退回，请查收";
        case RESULT_PROPOSAL_TOO_RECENT: return "求婚信息发送出去还没超过1分钟，正等待对方回音";
        // Covers every other result, so the caller gets a text in any case.
        default: return "出现异常，请联系客服";
    }
}

}  // namespace jinhua::rules
