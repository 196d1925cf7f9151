#pragma once

namespace jinhua {

/// The children of the card table. The tag is also the z, so this is the drawing order. A tag marked "+ seat"
/// is the first of five, one for each server seat.
enum TableTag : int {
    TAG_TABLE_BACKDROP = 2,
    TAG_SSC_ICON = 3,
    TAG_SSC_CLOCK = 4,
    TAG_SSC_COUNTER = 5,
    TAG_TASK_CLOCK = 6,
    TAG_HORN_STRIP = 7,
    TAG_HORN_TICKER = 8,
    TAG_NAME_PLATE = 9,  ///< + seat
    TAG_CHIP_NODE = 14,
    TAG_CHIP = 15,  ///< + the chip's number, up to `TAG_BTN_LEAVE`

    TAG_BTN_LEAVE = 517,
    TAG_BTN_CHANGE_TABLE = 518,
    TAG_TURN_RING = 519,
    TAG_BTN_FAST_BUY = 526,
    TAG_BTN_TASK = 527,
    TAG_BTN_FOLD = 528,
    TAG_BTN_LOOK = 529,
    TAG_BTN_FOLLOW = 530,
    TAG_BTN_FOLLOW_TO_END = 531,
    TAG_BTN_RAISE = 532,
    TAG_BTN_COMPARE = 533,
    TAG_BTN_CHAT = 534,
    TAG_BTN_CHART = 535,
    TAG_AVATAR = 536,  ///< + seat
    TAG_EXP_BAR = 541,
    TAG_BTN_READY = 543,
    TAG_READY_CLOCK = 548,
    TAG_POT_LABEL = 549,
    TAG_ROUND_LABEL = 550,
    TAG_STAKE_LABEL = 551,
    TAG_TIME_LABEL = 553,
    TAG_SIGNAL = 554,
    TAG_BET_BOX = 555,      ///< + seat
    TAG_LOOKED_MARK = 560,  ///< + seat
    TAG_FOLDED_MARK = 565,  ///< + seat
    TAG_LOST_MARK = 570,    ///< + seat
    TAG_READY_MARK = 575,   ///< + seat
    TAG_BANKER_MARK = 580,
    TAG_COMPARE_PANEL = 581,
    TAG_CARD = 582,  ///< see `cardTag`

    TAG_OTHER_WIN = 634,
    TAG_SHUFFLE = 635,
    TAG_LOOK_WORD = 636,      ///< + seat
    TAG_FOLD_WORD = 641,      ///< + seat
    TAG_RAISE_WORD = 646,     ///< + seat
    TAG_FOLLOW_WORD = 651,    ///< + seat
    TAG_COMPARE_ARROW = 656,  ///< + seat
    TAG_BTN_LIANG_PAI = 661,
    TAG_BTN_ALL_IN = 662,
    TAG_LIANG_PAI_PANEL = 663,
    TAG_WIN_LABEL = 667,
    TAG_LOSS_LABEL = 668,  ///< + seat
    TAG_RAISE_PANEL = 673,
    TAG_LIGHTNING = 675,
    TAG_EXPLOSION = 676,
    TAG_CHART = 677,
    TAG_JH_LA_BA = 678,

    TAG_PROP_AK = 679,
    TAG_PROP_AK_HOLES = 680,
    TAG_PROP_SHOUQIANG = 681,
    TAG_PROP_SHOUQIANG_HOLES = 682,
    TAG_PROP_FANQIE = 683,
    TAG_PROP_DOG = 684,
    TAG_PROP_FEIWEN = 685,
    TAG_PROP_GANBEI = 686,
    TAG_PROP_JIDAN = 687,
    TAG_PROP_WOSHOU = 688,
    TAG_PROP_XIANHUA = 689,
    TAG_PROP_ZHADAN = 690,
    TAG_KICK = 691,
    TAG_KICK_CARD = 692,

    TAG_LEVEL_UP = 693,
    TAG_ENTRANCE = 694,
    TAG_YA_MAN_GLOW = 695,
    TAG_YA_MAN_TITLE = 696,
    TAG_YA_MAN_NUMBER = 697,
    TAG_YA_MAN_HUNDRED = 698,
    TAG_YA_MAN_UNIT = 699,
    TAG_ALL_IN_EFFECT = 700,

    TAG_TALK_BOARD = 702,
    TAG_CHAT_LAYER = 703,
    TAG_FAST_BUY_PANEL = 705,
    TAG_BUY_CONFIRMATION = 707,
    TAG_TASK_PANEL = 708,
    TAG_BUBBLE = 711,  ///< + seat
    TAG_JH_PLAYER_INFO = 716,
    TAG_COIN_RAIN = 717,
    TAG_GIFT = 718,
    TAG_JH_GAME_TALK = 723,
    TAG_JH_GAME_ANIMATION = 724,
    TAG_RELIEF_NOTICE = 726,
    TAG_BTN_LIGHT = 727,
    TAG_BUTTON_HINT = 728,
    TAG_TABLE_TOAST = 729,
    TAG_JH_REAL_TIME = 730,
    TAG_SSC_NOTICE = 731,
};

/// The children of those children.
enum TablePartTag : int {
    TAG_AVATAR_COINS = 2,
    TAG_AVATAR_GIFT_BUTTON = 3,
    TAG_AVATAR_VIP = 33,
    TAG_PLATE_NAME = 1,
    TAG_PLATE_TITLE = 2,
    TAG_BET_LABEL = 1,
    TAG_TICK_BOX = 2,
    TAG_EXP_FILL = 1,
    TAG_EXP_LEVEL = 2,
    TAG_EXP_POINTS = 3,
    TAG_HORN_BUTTON = 1,
    TAG_READY_SECONDS = 1,
};

constexpr int kCardsInHand = 3;

constexpr int cardTag(int seat, int card) {
    return TAG_CARD + 5 * card + seat;
}

/// What `JHLayer::ActionCallFun` is to do once an animation has ended.
enum TableCallback : int {
    DONE_WIN_LABEL = 10,
    DONE_LOSS_LABEL = 11,  ///< + seat
    DONE_FLY_IN_LEFT_LOSES = 16,
    DONE_FLY_IN_RIGHT_LOSES = 17,
    DONE_LIGHTNING_LEFT_LOSES = 21,
    DONE_LIGHTNING_RIGHT_LOSES = 22,
    DONE_EXPLOSION = 26,
    DONE_CARDS_HOME = 27,
    DONE_COMPARE = 28,
    DONE_FOLLOW_WORD = 29,  ///< + seat
    DONE_RAISE_WORD = 34,   ///< + seat
    DONE_LOOK_WORD = 39,    ///< + seat
    DONE_FOLD_WORD = 44,    ///< + seat
    DONE_SHUFFLE = 49,
    DONE_DECK_MOVE = 50,
    DONE_DECK_PAUSE = 51,
    DONE_LIANG_PAI_IN = 52,
    DONE_LIANG_PAI_PAUSE = 53,
    DONE_LIANG_PAI_OUT = 54,
    DONE_PROP = 57,  ///< + the prop's tag − `TAG_PROP_AK`
    DONE_KICK = 69,
    DONE_LEVEL_UP = 70,
    DONE_ENTRANCE = 71,
    DONE_YA_MAN = 72,
    DONE_ALL_IN_ZOOM = 73,
    DONE_ALL_IN_PAUSE = 74,
    DONE_BUBBLE = 76,  ///< + seat
    DONE_GIFT_FLIGHT = 81,
    DONE_GIFT_PAUSE = 82,
    DONE_BTN_LIGHT = 83,
    DONE_REMOVE_SELF = 84,
    DONE_RELIEF_NOTICE = 85,
    DONE_COIN_RAIN = 717,
};

/// What `JHLayer::timeRunActionCallFun` is to do.
enum TurnRingCallback : int { RING_RUN_OUT = 5, RING_AUTO_FOLLOW = 75 };

}  // namespace jinhua
