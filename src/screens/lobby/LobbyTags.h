#pragma once

namespace jinhua::lobby {

/// The children of the lobby layer. A tag is also the z, so this is the order of drawing.
enum Tag : int {
    TAG_BACKGROUND = 3,
    TAG_HORN_PLATE = 4,
    TAG_HORN_LINE = 5,
    TAG_CAROUSEL = 6,
    TAG_ONLINE_COUNT = 12,

    // The header
    TAG_OWN_PHOTO = 13,
    TAG_PHOTO_FRAME = 14,
    TAG_PHOTO_STATUS = 15,  ///< a child of the photo
    TAG_NAME = 16,
    TAG_LEVEL_TRACK = 17,
    TAG_LEVEL_BAR = 18,
    TAG_LEVEL = 19,
    TAG_COIN_ICON = 20,
    TAG_DIAMOND_ICON = 21,
    TAG_DIAMONDS = 22,
    TAG_COINS = 23,

    // Buttons
    TAG_SHOP_BUTTON = 24,
    TAG_MESSAGES_BUTTON = 25,
    TAG_TASKS_BUTTON = 26,
    TAG_RANKING_BUTTON = 27,
    TAG_ACTIVITIES_BUTTON = 28,
    TAG_MORE_BUTTON = 29,
    TAG_ROOM_XINSHOU = 30,
    TAG_ROOM_ZHONGJI = 31,
    TAG_MORE_GAMES_BUTTON = 32,
    TAG_ROOM_GAOJI = 33,
    TAG_FIRST_DIVIDER = 34,  ///< three of them
    TAG_FREE_COINS_BUTTON = 37,

    // The faces grid, and the buttons that lie over its first cell
    TAG_FACE_GRID = 41,
    TAG_ADD_PHOTO_BUTTON = 42,
    TAG_LOGIN_BUTTON = 43,
    TAG_BUTTON_SPARKLE = 44,

    // Panels
    TAG_MORE_MENU = 47,
    TAG_LOBBY_LA_BA = 48,
    TAG_HELP = 49,
    TAG_RANKING = 50,
    TAG_SETTINGS = 51,
    TAG_SELECT_LEVEL = 53,
    TAG_TASKS = 54,
    TAG_PLAYER_PROFILE = 56,
    TAG_ABOUT = 57,
    TAG_OWN_PROFILE = 58,
    TAG_LOBBY_MORE_INFO = 59,
    TAG_CHAT_LAYER = 703,
    TAG_LOBBY_FREE_COIN = 709,
    TAG_LOBBY_QUERY_FRIEND_DIM = 710,  ///< behind the friends list, which takes it away when it closes
    TAG_FRIENDS = 711,
    TAG_LOBBY_MESSAGE_CENTER = 712,
    TAG_LOBBY_GAME_SHOP = 713,
    TAG_CENTRED_BOX = 714,
    TAG_ADVERT_THREE = 716,
    TAG_ADVERT_FOUR = 717,
    TAG_ADVERT_ONE = 718,
    TAG_UPDATE = 722,
    TAG_MARRIAGE = 723,
    TAG_ACTIVITIES = 724,
    TAG_GUO_QING_GIFT = 725,
    TAG_NOTICES = 726,
    TAG_LOBBY_EVERYDAY_REWARD = 727,
    TAG_BTN_LIGHT = 727,  ///< shared, so neither is ever removed by its tag
    TAG_LOBBY_SET_NAME = 728,

    // Above the panels
    TAG_MESSAGE_BOX = 729,  ///< the toast
    TAG_FIRST_RAIN_COIN = 730,
    TAG_WIFI_NOTICE = 740,
    TAG_ROOM_PROMPT = 741,
};

/// A child of the running scene, not of the layer.
inline constexpr int TAG_EXIT_DIALOG = 11111;

}  // namespace jinhua::lobby
