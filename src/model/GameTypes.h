#pragma once

#include <array>
#include <cstdint>

// The numbers that the client shares with the servers. The enums are unscoped on purpose: a server may send a
// value that has no name here, so what comes from the wire stays an `int` and is compared with these.

namespace jinhua {

/// The user id of nobody: an empty seat, no spouse, no proposer.
constexpr int64_t kNoUser = -1;

/// The most of a private chat line that reaches the friend.
constexpr int kChatLineBytes = 150;

/// The distribution channel (qu dao) that this build reports to the servers.
constexpr int kChannelNumber = 99999;

/// Names the game in its folder and on the update server.
constexpr const char* kProductCode = "pelix";

enum Sex : int { SEX_FEMALE = 0, SEX_MALE = 1 };

// The card table

constexpr int kSeatCount = 5;
constexpr int kNoSeat = -1;
constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}
constexpr float kTurnSeconds = 25.0f;

enum RoomType : int {
    ROOM_ANY = 0,      ///< only in a request: the server chooses
    ROOM_XINSHOU = 1,  ///< novice
    ROOM_CHUJI = 2,    ///< junior; tasks can count it, but no button leads there
    ROOM_ZHONGJI = 3,  ///< middle
    ROOM_GAOJI = 4,    ///< high
    ROOM_FUHAO = 5,    ///< tycoon
};

enum TableState : int {
    TABLE_IDLE = 0,
    TABLE_ZHUNBEI = 1,  ///< the ready countdown runs
    TABLE_GAMING = 2,
};

enum SeatStatus : int { SEAT_SEATED = 0, SEAT_READY = 1, SEAT_IN_HAND = 2 };

/// The bits of `PlayerInfo::actionFlags`.
enum SeatFlag : int {
    SEAT_FLAG_LOOKED = 1,
    SEAT_FLAG_OUT = 2,  ///< folded, lost a comparison or timed out
    SEAT_FLAG_ASKED_COMPARE = 4,
    SEAT_FLAG_WAS_COMPARED = 8,
};

enum ActionMode : int {
    ACTION_GENZHU = 1,      ///< follow
    ACTION_JIAZHU = 2,      ///< raise
    ACTION_BIPAI = 3,       ///< compare
    ACTION_KANPAI = 4,      ///< look
    ACTION_QIPAI = 5,       ///< fold
    ACTION_QUANYA = 6,      ///< all in
    ACTION_AUTO_QIPAI = 7,  ///< folded by the server
};

constexpr bool isPayingAction(int action) {
    return action == ACTION_GENZHU || action == ACTION_JIAZHU || action == ACTION_BIPAI ||
           action == ACTION_QUANYA;
}

/// What a seat push reports.
enum SmallMsgCode : int {
    SMALL_MSG_ZUOXIA = 0,  ///< sat down
    SMALL_MSG_JUSHOU = 1,  ///< got ready or changed state
    SMALL_MSG_LIKAI = 2,   ///< left
    SMALL_MSG_BEITI = 3,   ///< was kicked
};

/// Quick messages at the table.
enum KuaiJieType : int {
    KUAIJIE_YU = 0,            ///< phrase
    KUAIJIE_BIAOQING = 1,      ///< face
    KUAIJIE_VIP_BIAOQING = 2,  ///< VIP face
};

/// Props that one seat throws at another.
enum DaoJuType : int {
    DAOJU_FEIWEN = 1,  ///< kiss
    DAOJU_GANBEI = 2,  ///< cheers
    DAOJU_DOG = 3,
    DAOJU_JIDAN = 4,      ///< egg
    DAOJU_SHOUQIANG = 5,  ///< handgun
    DAOJU_WOSHOU = 6,     ///< handshake
    DAOJU_XIANHUA = 7,    ///< flowers
    DAOJU_ZHADAN = 8,     ///< bomb
    DAOJU_FANQIE = 9,     ///< tomato
    DAOJU_AK = 10,
};

// The side bet (ssc, shi shi cai) and the fruit machine (sgj, shui guo ji)

constexpr int kSscRoundSeconds = 130;
/// Bets are taken during the first part of a round.
constexpr int kSscBettingSeconds = 120;

enum SscResultState : int { SSC_RESULT_NONE = 0, SSC_RESULT_ASKED = 1, SSC_RESULT_SHOWN = 2 };

constexpr int kFruitCount = 8;
using FruitBets = std::array<int, kFruitCount>;

enum SgjPhase : int { SGJ_PHASE_BETTING = 0, SGJ_PHASE_RESULT = 1 };

// Other players

enum FriendType : int { FRIEND_NONE = 0, FRIEND_YES = 1, FRIEND_ASKED_BY_OTHER = 2, FRIEND_ASKED_BY_ME = 3 };

enum OnLineState : int { ROLE_UNKNOWN = 0, ROLE_ON_LINE = 1, ROLE_OUT_LINE = 2 };

enum FriendMessageStatus : int {
    FRIEND_MSG_NONE = 0,
    FRIEND_MSG_ASKED = 1,
    FRIEND_MSG_I_REFUSED = 2,
    FRIEND_MSG_I_AGREED = 3,
    FRIEND_MSG_I_ASKED = 4,
    FRIEND_MSG_AGREED = 5,
    FRIEND_MSG_REFUSED = 6,
};

/// The answer to a proposal.
enum AnswerMode : int { ANSWER_NONE = -1, ANSWER_ACCEPT = 0, ANSWER_REFUSE = 1 };

/// Local gift ids run from 0: first the romantic gifts, then the luxury ones.
constexpr int kGiftCount = 20;
constexpr int kRomanticGiftCount = 8;
using GiftCounts = std::array<int, kGiftCount>;

// The lobby

/// A tip that asks a question has the number of the message it is about.
enum TipType : int { TIP_PLAIN = 0, TIP_FRIEND_REQUEST = 45, TIP_PROPOSAL = 89, TIP_DIVORCE = 93 };

/// The kinds of board line that the board treats specially; the others only choose a colour.
enum BoardKind : int {
    BOARD_GONG_GAO = 1,  ///< announcement
    BOARD_LA_BA = 2,     ///< a player's horn message
    BOARD_RULES = 4,     ///< circulates for ever
};

enum RankType : int {
    RANK_JINBI = 0,           ///< coins
    RANK_DENGJI = 1,          ///< level
    RANK_LIWU = 2,            ///< value of the gifts received
    RANK_CHONGZHI_TODAY = 3,  ///< recharges
    RANK_CHONGZHI_YESTERDAY = 4,
    RANK_LINGQU = 5,  ///< coins won
    RANK_CHONGZHI_MONTH = 6,
};
constexpr int kRankTypeCount = 7;

enum RankLoadState : int { RANK_STATE_NONE = 0, RANK_STATE_ASKED = 1, RANK_STATE_LOADED = 2 };

enum PhotoStatus : int {
    PHOTO_SHENHE = 0,         ///< under review
    PHOTO_TONGGUO = 1,        ///< approved
    PHOTO_WEITONGGUO = 2,     ///< rejected
    PHOTO_WEISHANGCHUAN = 3,  ///< never uploaded
};

// The account

constexpr int kMaxLevel = 50;
constexpr int kMaxVipLevel = 8;

enum ItemID : int {
    ITEM_VIP_GIFT_FIRST = 50000,  ///< the gift pack of VIP 1; the other levels follow
    ITEM_VIP_GIFT_LAST = 50007,
    ITEM_GAI_MING_KA = 70000,   ///< rename card
    ITEM_TI_REN_KA = 70001,     ///< kick card
    ITEM_JIA_BEI_KA = 70002,    ///< double card
    ITEM_HUAN_PAI_KA = 70003,   ///< card-swap card
    ITEM_JIN_BI_KA = 70004,     ///< no-compare card
    ITEM_FANG_JIAN_KA = 70005,  ///< room card
};

/// Bit `index` of a flag word; no bit at all for an index outside the word.
constexpr uint32_t flagBit(int index) {
    return index >= 0 && index < 32 ? 1u << index : 0u;
}

/// In `dayFlags`, above the like packs (bits 0-6): today's free treasure draw is used.
constexpr uint32_t kDayFlagFreeChouBao = flagBit(27);

/// In `dayTaskFlags`: today's share was rewarded.
constexpr uint32_t kDayTaskFlagShareQQ = flagBit(15);
constexpr uint32_t kDayTaskFlagShareQzone = flagBit(16);

/// In `accountFlags`.
constexpr uint32_t kAccountFlagPhotoUploaded = flagBit(0);
constexpr uint32_t kAccountFlagNameChosen = flagBit(1);
constexpr uint32_t kAccountFlagGoodsBought = flagBit(3);
constexpr uint32_t kAccountFlagFirstCharge = flagBit(5);
/// In `accountFlags`: the gift of that VIP level is taken. No bit for a level that has no gift.
constexpr uint32_t vipGiftFlag(int vipLevel) {
    return vipLevel >= 1 && vipLevel <= kMaxVipLevel ? flagBit(7 + vipLevel) : 0u;
}

// Fixed prices, in coins

constexpr int kLaBaPrice = 3000;         ///< a horn message
constexpr int kChouBaoPrice = 5000;      ///< a treasure draw after the day's free one
constexpr int kSgjBetPrice = 10'000;     ///< one fruit bet
constexpr int kQiuHunPrice = 5'201'314;  ///< a proposal
constexpr int kLiHunPrice = 1'000'000;   ///< a divorce
constexpr int kJiuJiCoins = 5000;        ///< what relief raises the balance to

}  // namespace jinhua
