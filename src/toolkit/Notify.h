#pragma once

namespace jinhua {

/// The notifications that are not server messages, with what each carries.
enum Notify {
    NOTIFY_PHOTO = 1000,              ///< A big photo was saved: the user id as text.
    NOTIFY_BACK_ENTER_FRONT = 2000,   ///< Back from the background: the seconds spent there.
    NOTIFY_TIP_SHOW_AT_ONCE = 3000,   ///< Makes the tip banner show its next tip now.
    NOTIFY_INSTALL_CANCEL = 5000,     ///< The player cancelled the install of an update.
    NOTIFY_SMALL_PHOTO = 6000,        ///< A small photo was saved: "s_" and the user id.
    NOTIFY_PASS_PHOTO = 9000,         ///< A reviewed big photo was saved: the user id as text.
    NOTIFY_FEN_XIANG_QQ = 10000,      ///< Fen xiang is sharing: 1 success, 2 cancelled, 3 failed.
    NOTIFY_FEN_XIANG_QZONE = 11000,   ///< As `NOTIFY_FEN_XIANG_QQ`.
    NOTIFY_FEN_XIANG_REWARD = 12000,  ///< The reply dictionary of a share task's claim.
    NOTIFY_3RD_LOGIN = 13000,         ///< The launch is done: {"pType", "result", "message"}.
};

}  // namespace jinhua
