#pragma once

namespace jinhua {

/// The message numbers of the socket protocol. A request is answered by a message of the same number, which
/// is also the name of the notification that the screens observe. `SELF` is what the player does, `OTHER` the
/// push that tells of another player doing it.
enum MessageCode : int {
    MSG_IP_AND_PORT = 0,  ///< where the game server is; asked of the master server
    MSG_MASTER_SERVER_LOGIN = 1,
    MSG_REGISTER = 2,
    MSG_MODIFY_PASSWORD = 3,
    MSG_GAME_SERVER_LOGIN = 10,
    MSG_HEART_BREAK = 11,           ///< heartbeat
    MSG_UPLOAD_SELF_PHOTO_ID = 12,  ///< the own photo has been uploaded
    MSG_GET_ON_LINE_ID = 13,        ///< strangers with photos who are online
    MSG_GET_OUT_LINE_ID = 14,       ///< ... and who are offline
    MSG_ENTER_ROOM = 15,
    MSG_HAND_UP = 17,      ///< get ready for the next hand
    MSG_PLAYER_INFO = 18,  ///< a seat changed
    MSG_EXIT_ROOM = 19,
    MSG_GAMING_ROOM = 20,  ///< a hand starts
    MSG_SELF_ACTION = 21,
    MSG_OTHER_ACTION = 22,
    MSG_SELF_REWARD = 23,  ///< the own win
    MSG_TABLE_INFO = 24,
    MSG_RECONNECT_TABLE = 25,
    MSG_MODIFY_USER_INFO = 26,
    MSG_ON_LINE_ROLE_INFO = 27,  ///< another player's profile
    MSG_SELF_ZAN = 28,           ///< zan: a like
    MSG_OTHER_ZAN = 29,
    MSG_GET_FRIEND_ID = 30,
    MSG_SELF_APPLY_FRIEND = 31,
    MSG_SELF_AGREE_FRIEND = 32,
    MSG_PACKAGES = 33,  ///< the bag
    MSG_BUY_GOODS = 34,
    MSG_SELF_GIFT = 35,
    MSG_OTHER_GIFT = 36,
    MSG_SELF_GONG_GAO = 37,  ///< gong gao: an announcement
    MSG_OTHER_GONG_GAO = 38,
    MSG_BOARD_EVENT = 39,  ///< a marquee line
    MSG_SELF_LA_BA = 40,   ///< la ba: the horn
    MSG_OTHER_LA_BA = 41,
    MSG_DAILY_TASK_INFO = 42,
    MSG_SYSTEM_TASK_INFO = 43,
    MSG_OTHER_LIANG_PAI = 44,  ///< liang pai: show the cards
    MSG_OTHER_APPLY_FRIEND = 45,
    MSG_OTHER_AGREE_FRIEND = 46,
    MSG_SELF_LIANG_PAI = 47,
    MSG_USE_PACKAGE = 48,
    MSG_IS_ON_LINE = 49,
    MSG_SELF_CHAT = 50,
    MSG_OTHER_CHAT = 51,
    MSG_LING_QU_JIU_JI = 52,  ///< claim relief coins
    MSG_JI_FEI = 53,          ///< ji fei: a payment
    MSG_SELF_KUAI_JIE = 54,   ///< kuai jie: a quick phrase or emote
    MSG_OTHER_KUAI_JIE = 55,
    MSG_SELF_TABLE_CHAT = 56,
    MSG_OTHER_TABLE_CHAT = 57,
    MSG_OTHER_REWARD = 59,  ///< another player's win
    MSG_RANK = 60,
    MSG_SYSTEM_GONG_GAO = 61,  ///< the system notices
    MSG_ALL_ONLINE_NUM = 62,
    MSG_JIANG_QUAN = 63,  ///< a reward ticket
    MSG_UPGRADE_TASK_INFO = 64,
    MSG_REGISTER_TASK_INFO = 65,
    MSG_VIP_GIFT = 66,
    MSG_USE_GAI_MING_KA = 67,  ///< use a rename card
    MSG_DUI_HUAN = 68,         ///< exchange vouchers for a prize
    MSG_SELF_TI_REN = 69,      ///< ti ren: kick a player
    MSG_OTHER_TI_REN = 70,
    MSG_IS_OPEN_DUI_HUAN = 71,
    MSG_CHOU_BAO_PAI_MIAN = 73,  ///< chou bao: the treasure draw; its five prizes
    MSG_CHOU_BAO_JIE_GUO = 74,   ///< ... and the one that is won
    MSG_IS_OPEN_YDMM = 75,       ///< whether native payment is open
    MSG_SSC_INFO = 76,           ///< SSC: the hand-type side bet
    MSG_SSC_SELECT_TYPE = 77,
    MSG_SSC_RESULT = 78,
    MSG_JI_FEI_NOTICE = 80,
    MSG_JI_FEI_RESULT = 81,
    MSG_GUO_QING_REWARD = 84,  ///< National Day
    MSG_EVERYDAY_REWARD = 85,
    MSG_HUO_DONG_NOTICE = 86,  ///< huo dong: an activity
    MSG_HUO_DONG_REWARD = 87,
    MSG_QIU_HUN = 88,  ///< qiu hun: propose marriage
    MSG_OTHER_QIU_HUN = 89,
    MSG_ANSWER_QIU_HUN = 90,
    MSG_OTHER_AGREE_QIU_HUN = 91,
    MSG_OTHER_REFUSE_QIU_HUN = 92,
    MSG_SELF_LI_HUN = 93,  ///< li hun: divorce
    MSG_OTHER_LI_HUN = 94,
    MSG_LIN_HUI_QIU_HUN_YA_JIN = 95,  ///< take back the deposit of a proposal
    MSG_SGJ_SELECT_TYPE = 96,         ///< SGJ: the fruit machine
    MSG_SGJ_INFO = 97,
    MSG_SGJ_RESULT = 98,
    MSG_ENTER_FRUIT_MACHINE = 103,
    MSG_EXIT_FRUIT_MACHINE = 104,
    MSG_SGJ_TABLE_CHAT = 105,
    MSG_CONNECTION_LOST = 4000,  ///< made by the link itself, never on the wire
    MSG_UNSET = 13001,           ///< a request that has not been given a code
};

}  // namespace jinhua
