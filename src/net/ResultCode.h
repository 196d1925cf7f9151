#pragma once

namespace jinhua {

/// What a reply's "error" holds. The servers use some numbers for more than one thing, so those have more
/// than one name; the comments give the requests that a result belongs to.
enum ResultCode : int {
    RESULT_OK = 0,
    RESULT_FAILED = 2,              ///< leave the table, open a pack, VIP gift
    RESULT_WRONG_PASSWORD = 3,      ///< account login, password change
    RESULT_ILLEGAL_CHARACTERS = 3,  ///< profile change
    RESULT_SESSION_INVALID = 4,     ///< game-server login
    RESULT_DATABASE_FAILED = 5,
    RESULT_ACCOUNT_FROZEN = 5,  ///< account login
    RESULT_UNEXPECTED = 7,      ///< table action
    RESULT_BAD_REGISTRATION = 9,
    RESULT_NAME_REGISTERED = 10,    ///< registration: the account name exists
    RESULT_STILL_ONLINE = 10,       ///< game-server login
    RESULT_DEVICE_REGISTERED = 11,  ///< registration
    RESULT_SERVER_FULL = 12,        ///< address query
    RESULT_TOO_FREQUENT = 12,       ///< player lists, table chat
    RESULT_TOO_MANY_ACCOUNTS = 13,  ///< account login
    RESULT_ROOM_NOT_ALLOWED = 13,   ///< room entry: too few or too many coins
    RESULT_ROOM_FULL = 14,
    RESULT_TOO_MANY_REGISTRATIONS = 14,
    RESULT_WRONG_STATE = 15,  ///< table action
    RESULT_LACK_MONEY = 16,   ///< coins, diamonds or vouchers
    RESULT_BAD_ACTION = 17,
    RESULT_BAD_SEAT = 18,
    RESULT_NOT_YOUR_TURN = 19,
    RESULT_SEAT_FOLDED = 20,  ///< the server folded a seat that kept the table waiting
    RESULT_ALREADY_FOLDED = 21,
    RESULT_NICKNAME_TAKEN = 30,
    RESULT_TEXT_TOO_LONG = 31,
    RESULT_PLAYER_NOT_FOUND = 32,  ///< offline, or not on that seat
    RESULT_LACK_ASSETS = 33,       ///< likes
    RESULT_ALREADY_DONE = 34,      ///< friends already; proposed, fetched or drawn already
    RESULT_TOO_MANY_FRIENDS = 35,
    RESULT_PLAYER_OFFLINE = 36,
    RESULT_NO_FRIEND_REQUEST = 37,
    RESULT_NOT_FOR_SALE = 38,
    RESULT_BAG_FULL = 39,
    RESULT_NO_RENAME_CARD = 41,
    RESULT_ORDER_NOT_FOUND = 43,
    RESULT_ORDER_MALFORMED = 44,
    RESULT_NOTHING_CHANGED = 46,  ///< rename card
    RESULT_PLAYER_BUSY = 47,      ///< kick
    RESULT_VIP_TOO_LOW = 48,
    RESULT_EXCHANGE_CLOSED = 49,
    RESULT_NATIVE_PAY_CLOSED = 50,
    RESULT_NOT_SEATED = 51,
    RESULT_NOTHING_TO_CLAIM = 52,  ///< National-Day reward, proposal deposit
    RESULT_LEVEL_TOO_LOW = 55,
    RESULT_REWARD_TAKEN = 56,  ///< daily login reward
    RESULT_SAME_SEX = 57,
    RESULT_ALREADY_MARRIED = 58,
    RESULT_PROPOSAL_PENDING = 59,
    RESULT_NO_PROPOSAL = 60,
    RESULT_PROPOSAL_TOO_RECENT = 61,
    RESULT_TOO_MANY_DRAWS = 62,

    // The decoder's own.
    RESULT_BAD_CONTENT = 98,
    RESULT_BAD_LENGTH = 99,
};

/// The "iFailCode" of a side-bet or fruit-machine result.
enum BetOutcome : int { BET_WON = 0, BET_LOST = 1, BET_NO_RESULT_YET = 2 };

}  // namespace jinhua
