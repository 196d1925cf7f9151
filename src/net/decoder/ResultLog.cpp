/*
 * Explains server results in the debug log and changes nothing else. A message code and a result
 * are looked up in one of two constant tables, one for replies that are a single status byte and
 * one for results carried inside a table action. `logFrom` walks the chosen table for both, and
 * the row order decides which text is used. Wrong lengths have a table of their own, keyed by code
 * alone, with a general text for codes that have no row. `follow` in the decoder logs the status
 * before it runs the handler, so the line appears whatever the handler then does.
 */
#include "net/decoder/ResultLog.h"

#include <climits>
#include <span>

#include "engine/core/Log.h"
#include "net/MessageCode.h"
#include "net/ResultCode.h"

namespace jinhua::decoder {
namespace {

/// The first row that matches holds. "%d" is the result; a null text logs nothing.
struct ResultText {
    // Rows of one code stand together for the reader only; the search compares the code in each
    // row and does not need them sorted or grouped.
    MessageCode code;
    // Either one result or `kOther`. `RESULT_OK` rows are useful too, because a status byte can be
    // the whole success, as for a changed password, or can say that a list is empty, as for the
    // players who are online with a photo.
    int result;
    // Points to a string literal, so nothing has to be freed. A null text still counts as a match
    // and ends the search. That is how `RESULT_OK` of `MSG_RANK` stays silent instead of falling
    // through to the `kOther` row, which would report it as broken content.
    const char* text;
};

// Stands for every result that has no row of its own. Status results are read from one signed
// byte, -128 to 127, so none of them can equal `INT_MIN` by accident. A `kOther` row has to be the
// last one of its code: placed earlier, it would match first and hide the specific rows below it.
constexpr int kOther = INT_MIN;
// One wording for the lists of online and offline players, which are limited in the same way, so
// the two rows cannot drift apart.
constexpr const char* kListTooOften =
    "获取信息的频度太高（因为约定60秒内只能取得一次，下次再取应该超过60秒）";

// clang-format off
constexpr ResultText kStatusTexts[] = {
    {MSG_IP_AND_PORT, RESULT_SERVER_FULL, "满员"},
    {MSG_IP_AND_PORT, kOther, "返回的错误码不正确"},
    {MSG_MASTER_SERVER_LOGIN, RESULT_TOO_MANY_ACCOUNTS, "Test---主服务器登陆出错-----%d\n账号条目数超过3了，不允许再用该设备来进行登陆"},
    {MSG_MASTER_SERVER_LOGIN, kOther, "Test---主服务器登陆出错-----%d"},
    {MSG_REGISTER, RESULT_OK, "没有错误，注册成功"},
    {MSG_REGISTER, RESULT_BAD_REGISTRATION, "客户端发送过来的数据有错误"},
    {MSG_REGISTER, RESULT_NAME_REGISTERED, "用户名已经存在"},
    {MSG_REGISTER, RESULT_DEVICE_REGISTERED, "已经注册过，不需要再注册了"},
    {MSG_REGISTER, kOther, "其它未知错误"},
    {MSG_MODIFY_PASSWORD, RESULT_OK, "修改密码成功"},
    {MSG_MODIFY_PASSWORD, RESULT_WRONG_PASSWORD, "账号或者密码错误"},
    {MSG_MODIFY_PASSWORD, kOther, "其它未知错误"},
    {MSG_GAME_SERVER_LOGIN, RESULT_SESSION_INVALID, "Test----验证失败,也就是 '账号/设备id'  或者 'sessionkey' 出错,或者sessionkey已经过期"},
    {MSG_GAME_SERVER_LOGIN, RESULT_DATABASE_FAILED, "Test----数据库操作失败，这种情况就需要客户端退出重新从MasterServer登陆再试了"},
    {MSG_GAME_SERVER_LOGIN, RESULT_STILL_ONLINE, "Test----这表示你当前在线，又再次登陆，此时你需要等待1秒，再尝试发送登陆命令，根据客户端自己的需要，比如连续累计尝试登陆10次，若都返回该错误，则提示登陆失败"},
    {MSG_GAME_SERVER_LOGIN, kOther, "Test----游戏服务器登陆返回的错误码不正确---%d"},
    {MSG_UPLOAD_SELF_PHOTO_ID, RESULT_OK, "上传图片成功"},
    {MSG_UPLOAD_SELF_PHOTO_ID, kOther, "返回的成功验证码不正确，应该为0"},
    {MSG_GET_ON_LINE_ID, RESULT_OK, "没有错误，但不存在当前在线、并且上传了照片的人"},
    {MSG_GET_ON_LINE_ID, RESULT_TOO_FREQUENT, kListTooOften},
    {MSG_GET_ON_LINE_ID, kOther, "返回的错误码不正确"},
    {MSG_GET_OUT_LINE_ID, RESULT_OK, "没有错误，但不存在当前离线、并且上传了照片的人"},
    {MSG_GET_OUT_LINE_ID, RESULT_TOO_FREQUENT, kListTooOften},
    {MSG_GET_OUT_LINE_ID, kOther, "返回的错误码不正确"},
    {MSG_ENTER_ROOM, RESULT_ROOM_NOT_ALLOWED, "不允许进入该房间，比如你的金币不足以进入该房间，或金币太多不能进，等等"},
    {MSG_ENTER_ROOM, RESULT_ROOM_FULL, "该房间全满了（所有桌子都满了）"},
    {MSG_ENTER_ROOM, kOther, "%d---------------进入房间返回的错误码不正确,需要排查"},
    {MSG_HAND_UP, RESULT_LACK_MONEY, "你的金币不够，不能举手"},
    {MSG_HAND_UP, kOther, "%d－－－－－－－－－－举手返回的错误码不正确,需要排查"},
    {MSG_PLAYER_INFO, RESULT_NOT_SEATED, "18-----自己不在当前的座位，不能发出对应命令"},
    {MSG_EXIT_ROOM, RESULT_FAILED, "玩家没有进入过房间，却发出退出房间的命令"},
    {MSG_EXIT_ROOM, kOther, "退出房间出错，tip＝%d"},
    {MSG_GAMING_ROOM, kOther, "获取庄家的数据有问题"},
    {MSG_SELF_ACTION, RESULT_NOT_SEATED, "自己动作接受的数据有问题----自己不在当前的座位，不能发出对应命令"},
    {MSG_SELF_ACTION, kOther, "自己动作接受的数据有问题----%d"},
    {MSG_OTHER_ACTION, kOther, "他人动作接受的数据有问题"},
    {MSG_SELF_REWARD, kOther, "领取奖励返回错误代码----------%d"},
    {MSG_TABLE_INFO, kOther, "返回错误码,需要排查"},
    {MSG_RECONNECT_TABLE, kOther, "重连不回来了（比如桌子被其他玩家占据了），或者你掉线太久，你的座位被系统回收了"},
    {MSG_MODIFY_USER_INFO, RESULT_OK, "无错误，成功修改"},
    {MSG_MODIFY_USER_INFO, RESULT_ILLEGAL_CHARACTERS, "角色名，个性签名，联系方式中有非法字符存在，具体哪些是非法字符不好说，如果遇到再调试"},
    {MSG_MODIFY_USER_INFO, RESULT_TEXT_TOO_LONG, "角色名，个性签名，联系方式中有超长的信息"},
    {MSG_MODIFY_USER_INFO, RESULT_NICKNAME_TAKEN, "该角色名已经存在，必须换角色名"},
    {MSG_MODIFY_USER_INFO, RESULT_DATABASE_FAILED, "数据库操作失败，要客户/服务器联合调试查找问题"},
    {MSG_MODIFY_USER_INFO, kOther, "未知错误"},
    {MSG_ON_LINE_ROLE_INFO, RESULT_PLAYER_NOT_FOUND, "该用户并不在线，无法查询其信息"},
    {MSG_ON_LINE_ROLE_INFO, kOther, "%d----------获取在线玩家信息返回的错误码不正确,需要排查"},
    {MSG_SELF_ZAN, RESULT_OK, "发送赞成功"},
    {MSG_SELF_ZAN, RESULT_LACK_MONEY, "发送赞失败,钱不够"},
    {MSG_SELF_ZAN, RESULT_LACK_ASSETS, "发送赞失败,总资产不够"},
    {MSG_SELF_ZAN, kOther, "发送赞失败"},
    {MSG_GET_FRIEND_ID, RESULT_OK, nullptr},
    {MSG_GET_FRIEND_ID, RESULT_ALREADY_DONE, "好友列表在一个客户端一次连接周期中只能获取一次"},
    {MSG_GET_FRIEND_ID, kOther, "需要调试"},
    {MSG_SELF_APPLY_FRIEND, RESULT_ALREADY_DONE, "已经加过该好友"},
    {MSG_SELF_APPLY_FRIEND, RESULT_TOO_MANY_FRIENDS, "好友超过上限"},
    {MSG_SELF_APPLY_FRIEND, RESULT_PLAYER_OFFLINE, "玩家不在线，你不能增加他为好友"},
    {MSG_SELF_APPLY_FRIEND, kOther, "需要调试"},
    {MSG_SELF_AGREE_FRIEND, RESULT_ALREADY_DONE, "已经加过该好友"},
    {MSG_SELF_AGREE_FRIEND, RESULT_TOO_MANY_FRIENDS, "好友超过上限"},
    {MSG_SELF_AGREE_FRIEND, RESULT_PLAYER_OFFLINE, "玩家不在线，你不能增加他为好友"},
    {MSG_SELF_AGREE_FRIEND, RESULT_NO_FRIEND_REQUEST, "发起者并没有要加你为好友（产生原因是发起者没等你应答他的好友信息之时，该发起者又增加别人为好友去了）"},
    {MSG_SELF_AGREE_FRIEND, kOther, "需要调试"},
    {MSG_PACKAGES, RESULT_OK, "目前没有任何物品"},
    {MSG_PACKAGES, kOther, "错误，需要，客户端/服务器联合调试"},
    {MSG_BUY_GOODS, RESULT_OK, "物品购买成功"},
    {MSG_BUY_GOODS, RESULT_NOT_FOR_SALE, "该物品是不能购买的"},
    {MSG_BUY_GOODS, RESULT_LACK_MONEY, "你的钱不够"},
    {MSG_BUY_GOODS, RESULT_BAG_FULL, "你的背包满了，装不下物品了"},
    {MSG_BUY_GOODS, kOther, "－－－－－－－%d\n34--错误，需要，客户端/服务器联合调试"},
    {MSG_SELF_GIFT, RESULT_OK, "发送送礼物成功 "},
    {MSG_SELF_GIFT, RESULT_LACK_MONEY, "钱不够，无法送礼"},
    {MSG_SELF_GIFT, RESULT_PLAYER_OFFLINE, "被送礼的玩家离线"},
    {MSG_SELF_GIFT, kOther, "发送送礼物失败"},
    {MSG_SELF_GONG_GAO, RESULT_OK, "发送特殊公告成功"},
    {MSG_SELF_GONG_GAO, kOther, "发送特殊公告失败"},
    {MSG_SELF_LA_BA, RESULT_OK, "聊天信息发送成功"},
    {MSG_SELF_LA_BA, kOther, "聊天信息发送失败"},
    {MSG_DAILY_TASK_INFO, kOther, "0－－－－每日任务领取失败"},
    {MSG_SYSTEM_TASK_INFO, RESULT_OK, "系统任务领取成功"},
    {MSG_SYSTEM_TASK_INFO, kOther, "%d－－－－系统任务领取出错"},
    {MSG_SELF_LIANG_PAI, RESULT_OK, "亮牌成功"},
    {MSG_SELF_LIANG_PAI, kOther, "亮牌失败"},
    {MSG_USE_PACKAGE, RESULT_BAG_FULL, "test-usepackage----背包满了，不能打开"},
    {MSG_USE_PACKAGE, RESULT_FAILED, "test-usepackage----使用包裹失败"},
    {MSG_USE_PACKAGE, kOther, "test-usepackage--使用包裹未知错误"},
    {MSG_SELF_CHAT, RESULT_OK, "私聊发送成功"},
    {MSG_SELF_CHAT, RESULT_PLAYER_OFFLINE, "好友离线"},
    {MSG_SELF_CHAT, kOther, "私聊发送失败"},
    {MSG_LING_QU_JIU_JI, RESULT_OK, nullptr},
    {MSG_LING_QU_JIU_JI, kOther, "救济金获取出错-----%d"},
    {MSG_JI_FEI, RESULT_ORDER_NOT_FOUND, "订单查询失败（估计是和苹果服务器连接失败或者你这个订单信息有问题）"},
    {MSG_JI_FEI, RESULT_ORDER_MALFORMED, "解析服务器返回的信息(一般为json)失败，表示订单信息收到了，但苹果服务器返回的订单格式有问题"},
    {MSG_JI_FEI, kOther, "未知失败"},
    {MSG_SELF_KUAI_JIE, RESULT_OK, "发送成功"},
    {MSG_SELF_KUAI_JIE, RESULT_TOO_FREQUENT, "发送信息太快"},
    {MSG_SELF_KUAI_JIE, kOther, "未知失败,需要调试"},
    {MSG_SELF_TABLE_CHAT, RESULT_OK, "发送成功"},
    {MSG_SELF_TABLE_CHAT, RESULT_TOO_FREQUENT, "发送信息太快"},
    {MSG_SELF_TABLE_CHAT, kOther, "未知失败,需要调试"},
    {MSG_RANK, RESULT_OK, nullptr},
    {MSG_RANK, kOther, "Test----%d--排行榜内容出错"},
    {MSG_SYSTEM_GONG_GAO, RESULT_OK, "Test----%d--没有系统公告"},
    {MSG_SYSTEM_GONG_GAO, kOther, "Test----%d--系统公告出错"},
    {MSG_JIANG_QUAN, kOther, "Test----%d--奖券已领取"},
    {MSG_VIP_GIFT, RESULT_FAILED, "获取vip礼包出错"},
    {MSG_VIP_GIFT, RESULT_BAG_FULL, "包裹满--包裹最大100容量\n获取vip礼包其他错误，需要调试"},
    {MSG_VIP_GIFT, kOther, "获取vip礼包其他错误，需要调试"},
    {MSG_USE_GAI_MING_KA, RESULT_OK, "修改成功"},
    {MSG_USE_GAI_MING_KA, RESULT_NOTHING_CHANGED, "原来就是这个名字和性别，啥也没有改动（此时不消耗改名卡）"},
    {MSG_USE_GAI_MING_KA, RESULT_NO_RENAME_CARD, "没有改名卡，无法改名和性别"},
    {MSG_USE_GAI_MING_KA, RESULT_NICKNAME_TAKEN, "名字存在或者是系统不允许使用的名字"},
    {MSG_USE_GAI_MING_KA, kOther, "未知错误"},
    {MSG_DUI_HUAN, RESULT_OK, "兑换成功"},
    {MSG_DUI_HUAN, RESULT_LACK_MONEY, "兑换券不足"},
    {MSG_DUI_HUAN, kOther, "未知错误"},
    {MSG_SELF_TI_REN, RESULT_OK, "成功发出踢人的动作"},
    {MSG_SELF_TI_REN, RESULT_PLAYER_OFFLINE, "被踢的人不在线"},
    {MSG_SELF_TI_REN, RESULT_PLAYER_NOT_FOUND, "被踢的人并不在该座位/或被踢的人不在线"},
    {MSG_SELF_TI_REN, RESULT_PLAYER_BUSY, "被踢的人当前不处于空闲状态"},
    {MSG_SELF_TI_REN, RESULT_VIP_TOO_LOW, "vip等级比对方低"},
    {MSG_SELF_TI_REN, RESULT_NOT_SEATED, "自己不在当前的座位，不能发出对应命令"},
    {MSG_SELF_TI_REN, kOther, "未知错误"},
    {MSG_IS_OPEN_DUI_HUAN, RESULT_OK, "开启兑换成功"},
    {MSG_IS_OPEN_DUI_HUAN, RESULT_EXCHANGE_CLOSED, "未开启兑换"},
    {MSG_IS_OPEN_DUI_HUAN, kOther, "未知错误"},
    {MSG_CHOU_BAO_PAI_MIAN, RESULT_ALREADY_DONE, "已经获取过抽宝信息"},
    {MSG_CHOU_BAO_PAI_MIAN, RESULT_LEVEL_TOO_LOW, "等级太低"},
    {MSG_CHOU_BAO_PAI_MIAN, RESULT_TOO_MANY_DRAWS, "当前干的次数太多，不能再干"},
    {MSG_CHOU_BAO_PAI_MIAN, kOther, "抽宝牌面未知错误-----%d"},
    {MSG_CHOU_BAO_JIE_GUO, kOther, "抽宝结果未知错误-------%d"},
    {MSG_IS_OPEN_YDMM, RESULT_OK, "开启原生ios apple成功"},
    {MSG_IS_OPEN_YDMM, RESULT_NATIVE_PAY_CLOSED, "未开启原生ios apple"},
    {MSG_IS_OPEN_YDMM, kOther, "开启原生ios apple未知错误----%d"},
    {MSG_SSC_SELECT_TYPE, RESULT_OK, "Test----%d--时时彩下注成功"},
    {MSG_SSC_SELECT_TYPE, RESULT_LACK_MONEY, "Test----%d--时时彩下注出错,钱不够"},
    {MSG_SSC_SELECT_TYPE, kOther, "Test----%d--时时彩下注出错"},
    {MSG_JI_FEI_RESULT, kOther, "Test-aibei----未知失败----%d"},
    {MSG_GUO_QING_REWARD, RESULT_NOTHING_TO_CLAIM, "Test---－已经领取过"},
    {MSG_GUO_QING_REWARD, kOther, "Test---国庆礼包出错"},
    {MSG_EVERYDAY_REWARD, RESULT_OK, "Test---－领取成功"},
    {MSG_EVERYDAY_REWARD, RESULT_REWARD_TAKEN, "Test---领取失败,已经领取过"},
    {MSG_EVERYDAY_REWARD, kOther, "Test---领取失败"},
    {MSG_QIU_HUN, RESULT_OK, "表示求婚成功"},
    {MSG_QIU_HUN, RESULT_ALREADY_MARRIED, "你有对象或者对方有对象了，不可以求婚"},
    {MSG_QIU_HUN, RESULT_LACK_MONEY, "你的钱不够"},
    {MSG_QIU_HUN, RESULT_VIP_TOO_LOW, "vip等级太低"},
    {MSG_QIU_HUN, RESULT_ALREADY_DONE, "每天只能求婚一次"},
    {MSG_QIU_HUN, RESULT_PLAYER_NOT_FOUND, "你求婚的对象不在线"},
    {MSG_QIU_HUN, RESULT_SAME_SEX, "你和求婚对象性别相同"},
    {MSG_QIU_HUN, RESULT_PROPOSAL_PENDING, "你发出过求婚，或者你求婚的对方发出过求婚，或者别人向你发送过求婚，或者别人向你求婚的对象发出过求婚"},
    {MSG_QIU_HUN, kOther, "未知错误"},
    {MSG_SELF_LI_HUN, RESULT_OK, "自己离婚成功"},
    {MSG_SELF_LI_HUN, RESULT_LACK_MONEY, "你的钱不够"},
    {MSG_SELF_LI_HUN, kOther, "离婚未知错误"},
    {MSG_LIN_HUI_QIU_HUN_YA_JIN, RESULT_OK, "成功领回"},
    {MSG_LIN_HUI_QIU_HUN_YA_JIN, RESULT_NOTHING_TO_CLAIM, "根本没有你的钱"},
    {MSG_LIN_HUI_QIU_HUN_YA_JIN, RESULT_PROPOSAL_TOO_RECENT, "求婚信息发送出去还没超过1分钟，正等待对方同意或者拒绝，此时你不能把自己的求婚钱拿回来"},
    {MSG_LIN_HUI_QIU_HUN_YA_JIN, kOther, "领回求婚彩礼未知错误"},
    {MSG_SGJ_SELECT_TYPE, RESULT_OK, "Test----%d--水果机下注成功"},
    {MSG_SGJ_SELECT_TYPE, RESULT_LACK_MONEY, "Test----%d--水果机下注出错,钱不够"},
    {MSG_SGJ_SELECT_TYPE, kOther, "Test----%d--水果机下注出错"},
    {MSG_ENTER_FRUIT_MACHINE, RESULT_OK, nullptr},
    {MSG_ENTER_FRUIT_MACHINE, kOther, "%d---------------进入水果机的错误码不正确,需要排查"},
    {MSG_EXIT_FRUIT_MACHINE, RESULT_OK, nullptr},
    {MSG_EXIT_FRUIT_MACHINE, kOther, "%d---------------退出水果机的错误码不正确,需要排查"},
    {MSG_SGJ_TABLE_CHAT, RESULT_OK, nullptr},
    {MSG_SGJ_TABLE_CHAT, kOther, "%d---------------水果机内聊天发送不正确,需要排查"},
};

// Kept apart from the status texts because both tables have rows for `MSG_SELF_ACTION` and
// `MSG_OTHER_ACTION` with different meanings. For a lack of money in the player's own action, this
// table says that the money is short, while the status table has no such row and falls to its
// `kOther` text about bad data. `MSG_OTHER_ACTION` has no `kOther` row here, so a result that is
// not listed for it logs nothing.
constexpr ResultText kActionTexts[] = {
    {MSG_SELF_ACTION, RESULT_UNEXPECTED, "未预料到的异常，客户端/服务器 联合调试"},
    {MSG_SELF_ACTION, RESULT_WRONG_STATE, "自己当前的状态不适合做此操作"},
    {MSG_SELF_ACTION, RESULT_LACK_MONEY, "自己的钱不够，无法完成此动作"},
    {MSG_SELF_ACTION, RESULT_BAD_ACTION, "你传递来的数据有错误"},
    {MSG_SELF_ACTION, RESULT_BAD_SEAT, "不是个合法座位错误"},
    {MSG_SELF_ACTION, RESULT_NOT_YOUR_TURN, "不到你出牌错误"},
    {MSG_SELF_ACTION, RESULT_SEAT_FOLDED, "当前出牌人自动发送弃牌命令或者前有人断线或不动作弃牌了，当前出牌玩家需要将该座位号设置为弃牌，并继续重复发送出牌的命令给服务器端"},
    {MSG_SELF_ACTION, RESULT_ALREADY_FOLDED, "其他玩家通过错误码20已经把自己推成弃牌状态，自己后面才发送自动弃牌命令，会收到这个错误吗，实际是正确的，不用处理"},
    {MSG_SELF_ACTION, kOther, "其他错误代码"},
    {MSG_OTHER_ACTION, RESULT_UNEXPECTED, "未预料到的异常，客户端/服务器 联合调试"},
    {MSG_OTHER_ACTION, RESULT_WRONG_STATE, "你当前的状态不适合做此操作"},
    {MSG_OTHER_ACTION, RESULT_LACK_MONEY, "别的的钱不够，无法完成此动作"},
    {MSG_OTHER_ACTION, RESULT_BAD_ACTION, "你传递来的数据有错误"},
    {MSG_OTHER_ACTION, RESULT_BAD_SEAT, "不是个合法座位错误"},
    {MSG_OTHER_ACTION, RESULT_NOT_YOUR_TURN, "不到你出牌错误"},
    {MSG_OTHER_ACTION, RESULT_SEAT_FOLDED, "当前出牌人前有人断线或不动作自动弃牌了，其它非出牌玩家需要将该座位号设置为弃牌，"},
};
// clang-format on

/// "%d" is the code.
constexpr struct {
    // Each code has one row at most. The search below does not stop at a match, so of two rows for
    // the same code the later would win, the reverse of the result tables.
    MessageCode code;
    const char* text;
} kWrongLengthTexts[] = {
    {MSG_MASTER_SERVER_LOGIN, "%d--登陆主服务器，获取包接收长度不正确"},
    {MSG_GAME_SERVER_LOGIN, "Test----%d--获取包接收长度不正确"},
    {MSG_SELF_REWARD, "%d--领取奖励获取包接收长度不正确"},
    {MSG_SYSTEM_TASK_INFO, "%d---系统任务奖励获取包接收长度不正确"},
    {MSG_USE_PACKAGE, "test-usepackage-----%d--获取包接收长度不正确"},
    {MSG_LING_QU_JIU_JI, "%d------------救济金获取包接收长度不正确"},
    {MSG_RANK, "Test----%d--排行榜获取包接收长度不正确"},
    {MSG_SYSTEM_GONG_GAO, "Test----%d--系统公告接收长度不正确"},
    {MSG_ALL_ONLINE_NUM, "Test----%d--在线人数接收长度不正确"},
    {MSG_JIANG_QUAN, "Test----%d--奖券接收长度不正确"},
    {MSG_UPGRADE_TASK_INFO, "Test----%d--版本升级任务领取长度出错"},
    {MSG_REGISTER_TASK_INFO, "Test----%d--注册任务领取长度出错"},
    {MSG_USE_GAI_MING_KA, "Test----%d--使用改名卡长度出错"},
    {MSG_DUI_HUAN, "Test----%d--兑换出错"},
    {MSG_SELF_TI_REN, "Test----%d--自己发出踢人出错"},
    {MSG_OTHER_TI_REN, "Test----%d--他人发出踢人接受长度出错"},
    {MSG_IS_OPEN_DUI_HUAN, "Test----%d--开启兑换出错"},
    {MSG_CHOU_BAO_PAI_MIAN, "Test----%d--获取牌面信息长度出错"},
    {MSG_CHOU_BAO_JIE_GUO, "Test----%d--获取抽宝结果信息长度出错"},
    {MSG_IS_OPEN_YDMM, "Test----%d--开启原生ios apple出错"},
    {MSG_SSC_INFO, "Test----%d--时时彩查询出错"},
    {MSG_SSC_SELECT_TYPE, "Test----%d--时时彩下注长度出错"},
    {MSG_SSC_RESULT, "Test----%d--时时彩获取结果长度出错"},
    {MSG_HUO_DONG_REWARD, "Test----%d--活动领取奖励获取包接收长度不正确"},
    {MSG_SGJ_SELECT_TYPE, "Test----%d--水果机下注长度出错"},
    {MSG_SGJ_INFO, "Test----%d--水果机查询出错"},
    {MSG_SGJ_RESULT, "Test----%d--水果机获取结果长度出错"},
};

// Logs the text of the first row that fits, or nothing if none does. For `MSG_QIU_HUN` with
// `RESULT_LACK_MONEY` it passes the rows of other codes, then those for success and for an
// existing marriage, and stops at the text about money without reaching `kOther`.
// `MSG_PLAYER_INFO` has a single row and no `kOther`, so its other results leave no line.
void logFrom(std::span<const ResultText> rows, int msgCode, int result) {
    for (const ResultText& row : rows) {
        // A row is passed over if its code differs, or if its result is neither the one received
        // nor `kOther`. The code is checked for `kOther` rows as well, so the fallback of one
        // message cannot answer for another.
        if (row.code != msgCode || (row.result != result && row.result != kOther)) continue;
        // The row's text is itself the format and the result its only argument. A new text may
        // therefore hold one "%d" at most, and any other percent sign in it would be read as part
        // of the format.
        if (row.text) engine::log::debug(row.text, result);
        // Leaves after the first match even when its text is null. Without this, a specific result
        // would be logged a second time through the `kOther` row of the same code.
        return;
    }
}

}  // namespace

// Expects the result with its sign, as it was read. `follow` calls it before handlers such as
// `reportUnsigned` mask the value, so a code above 127 shows as a negative number in the log while
// the screens get the positive one.
void logResult(int msgCode, int result) {
    logFrom(kStatusTexts, msgCode, result);
}

// Uses the action table alone and does not fall back to the status texts: a pair of code and
// result without a row here is not logged.
void logActionResult(int msgCode, int result) {
    logFrom(kActionTexts, msgCode, result);
}

// Called when no handler of a route fits the size of the message. Unlike the result logs it always
// writes a line, because the search starts from a general text. `MSG_QIU_HUN`, for example, has no
// row above and gets that one.
void logWrongLength(int msgCode) {
    const char* text = "%d--获取包接收长度不正确";
    for (const auto& row : kWrongLengthTexts) {
        // Replaces the general text only; the line is written once, after the loop.
        if (row.code == msgCode) text = row.text;
    }
    // The number printed is the message code, not a result, so texts cannot be moved between this
    // table and the two above without changing what their "%d" shows.
    engine::log::debug(text, msgCode);
}

}  // namespace jinhua::decoder
