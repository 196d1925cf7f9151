// The login chain, the own profile, the lists of strangers and the bag.

#include "model/GlobalClient.h"
#include "net/SocketClient.h"
#include "net/decoder/Route.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::decoder {
namespace {

void endMasterConnection(ControlCenter&) {
    socketClient().close();
}

// The session key goes with the connection, so none is left over from an earlier login.
void endMasterLogin(ControlCenter& model) {
    endMasterConnection(model);
    model.sessionKey.clear();
}

Reply gameServerAddress(const MessageReader& in, ControlCenter& model) {
    model.setGameServerIP(engine::format("%d.%d.%d.%d", in.u8(16), in.u8(15), in.u8(14), in.u8(13)));
    model.setGameServerPort(in.u16(17));
    return posted();
}

Reply sessionKey(const MessageReader& in, ControlCenter& model) {
    model.sessionKey = in.text(82, 45);
    return posted();
}

void registered(ControlCenter& model) {
    BaseUtil::setRegisterType(1);
    model.updateTaskProcess(model.systemTasks, SYSTEM_TASK_REGISTER, 0);
}

void storeServerTime(int64_t serverTime, ControlCenter& model) {
    // Thousands of years either way, and still far from overflowing a sum with the local time.
    constexpr double kLimit = 1e11;
    const double localTime = static_cast<double>(BaseUtil::currentTimeNow()) / 1000;
    model.serverTime = serverTime;
    // The offset is server time minus local time: 1000 against a local 1005 gives -5. Subtracting
    // as doubles keeps an extreme server time from overflowing an integer before the clamp.
    model.modifySCTime = std::clamp(static_cast<double>(serverTime) - localTime, -kLimit, kLimit);
}

/// A best hand that cannot be read is no reason to lock the player out; it counts as none.
void storeBestHand(const MessageReader& in, ControlCenter& model) {
    // The type decides whether `bestHandCards` means anything: without a hand, or with unreadable
    // cards, the cards of an earlier login stay in place, so test the type first.
    model.bestHandType = in.i32(344);
    if (model.bestHandType == kNoHandType) return;
    if (const auto cards = parsePokerHand(in.text(348, 20))) {
        model.bestHandCards = *cards;
    } else {
        model.bestHandType = kNoHandType;
    }
}

// Copies the login record into the model by fixed offsets. The fields lie back to back, so each
// ends where the next begins: the id at 53 takes 8 bytes and the day flags follow at 61. A changed
// width moves every later offset and the length that the route demands.
Reply loginRecord(const MessageReader& in, ControlCenter& model) {
    // Runs before the first field is stored, so nothing it does can overwrite the new record.
    model.changeIDInit();
    model.countOnLineTime = true;

    model.name = keptDisplayName(in.text(13, kNameWidth));
    model.qjwyid = in.i64(53);
    model.dayFlags = in.u32(61);
    model.accountFlags = in.u32(65);
    // Balances, level and `zan` are raised to zero when negative; the other counters are stored as
    // received.
    model.setJinBi(atLeastZero(in.i64(69)));
    storeServerTime(in.i64(77), model);
    model.setYuanBao(atLeastZero(in.i32(85)));
    model.setDuiHuanQuan(atLeastZero(in.i32(89)));
    model.level = atLeastZero(in.i32(93));
    model.sex = in.u8(97);
    model.gxqm = in.text(98, kProfileTextWidth);
    model.lxfs = in.text(163, kProfileTextWidth);
    model.adminLevel = in.u8(228);
    model.exp = in.i32(229);
    model.vipLevel = in.u8(233);
    model.loginSpare = in.i32(234);
    model.zan = atLeastZero(in.i32(238));
    model.dayPlayCount = in.i32(242);
    model.dayWinCount = in.i32(246);
    model.dayWinCountRoom3 = in.i32(250);
    model.dayWinCountRoom4 = in.i32(254);
    model.giftCounts = readGiftCounts(in, 258);
    // Needs the gift counts stored just before.
    model.totalGiftPrice = model.getGiftsValue(model.giftCounts);
    model.jiuJiCount = in.u16(338);
    model.chargeTotal = in.i32(340);
    storeBestHand(in, model);
    model.totalWinCount = in.i32(368);
    model.totalPlayCount = in.i32(372);
    model.maxWin = in.i64(376);
    model.szd = in.text(384, kProfileTextWidth);
    model.vipEndTime = in.i64(449);
    model.dayTaskFlags = in.u32(457);
    model.dayPlayCountRoom2 = in.i32(461);
    model.dayPlayCountRoom3 = in.i32(465);
    model.dayWinCountRoom5 = in.i32(469);
    model.sscBetPrice = in.i32(473);
    model.everydayRewardTaken = in.u8(477) != 0;
    model.everydayRewardDay = in.u8(478);
    model.lblcharqjwyid = in.i64(479);
    model.sblCharName = in.text(487, kNameWidth);
    model.chouBaoCount = in.i32(527);
    model.loginSpareText = in.text(531, kProfileTextWidth);

    // These two calls come last, so that they find the whole record in the model.
    model.initTask();
    model.reqHttpLogin();
    return posted();
}

void noteGameLogin(ControlCenter&) {
    log::debug("Test:game server-------------------------------------------------------------2");
}

void photoUploaded(ControlCenter& model) {
    if (!model.isUpLoadPhoto()) model.updateTaskProcess(model.systemTasks, SYSTEM_TASK_PHOTO, 0);
}

// The lists of online and offline players with photos

struct ListedPlayer {
    int64_t id;
    std::string name;
};

/// The names are [u8 length][bytes], back to back; the ids past the last of them have no name.
std::optional<std::vector<ListedPlayer>> readPlayerList(const MessageReader& in) {
    // The ids fill 800 bytes from 13, and the names the 1500 after them, which ends at the 2313
    // bytes the route demands.
    const std::string nameRun = in.text(813, 1500);
    const MessageReader names(nameRun);
    std::vector<ListedPlayer> players;
    size_t offset = 0;
    for (const std::string& id : CCUtil::strJGSplit(in.text(13, 800), ',')) {
        const size_t length = names.u8(offset);
        // A length of 0 means no name. Any other name must lie wholly within the run, or the whole
        // list is refused: at offset 1498 of 1500, a length of 5 would need bytes up to 1503.
        if (length != 0 && !names.holds(offset + 1, length)) return std::nullopt;
        if (!id.empty())
            players.push_back({CCUtil::changeCCStringToInt64(id), names.text(offset + 1, length)});
        // An empty id adds no player, but its name is still stepped over, which keeps later ids
        // and names paired. A name of 2 bytes at offset 0 puts the next length at 3.
        offset += 1 + length;
    }
    return players;
}

/// The strangers of the last list of this kind go, unless they are listed again.
void mergePlayerList(const std::vector<ListedPlayer>& players, OnLineState kind, ControlCenter& model) {
    // Marks first and sweeps last: strangers of this kind are marked, a listed player loses the
    // mark, and what is still marked goes. Friends are not marked here, so missing from the list
    // does not remove them.
    for (RoleInfo* role : model.roleInfos) {
        if (role->getOnLine() == kind && role->getFriendType() == FRIEND_NONE) role->setCanRemove(true);
    }
    for (const ListedPlayer& player : players) {
        // A player known from the other list is moved to this kind rather than entered twice.
        RoleInfo& role = knownOrNewRole(player.id, model);
        role.setOnLine(kind);
        role.setCanRemove(false);
        role.setName(player.name);
    }
    model.roleInfos.eraseIf([](const RoleInfo& role) { return role.getCanRemove(); });
}

// The kind is a template argument because the route table holds plain functions, which have no
// other way to carry it.
template <OnLineState kind>
Reply playerList(const MessageReader& in, ControlCenter& model) {
    // The list is read to its end before the merge, so a broken one leaves the model as it was.
    const auto players = readPlayerList(in);
    if (!players) return dropped(in, "a name is longer than the list");
    mergePlayerList(*players, kind, model);
    return posted();
}

template <OnLineState kind>
void nobodyListed(ControlCenter& model) {
    // An empty list still goes through the merge, which removes the strangers of this kind.
    mergePlayerList({}, kind, model);
}

// The profile

Reply profileChanged(int result, ControlCenter& model) {
    // The edited values wait in the `edit` members and become the profile only on `RESULT_OK`.
    // Success is reported through `error` as well, so the screen gets a result code either way.
    switch (result) {
        case RESULT_OK:
            model.accountFlags |= kAccountFlagNameChosen;
            model.sex = model.editSex;
            model.name = model.editName;
            model.gxqm = model.editGxqm;
            model.lxfs = model.editLxfs;
            model.szd = model.editSzd;
            return error(result);
        case RESULT_ILLEGAL_CHARACTERS:
        case RESULT_TEXT_TOO_LONG:
        case RESULT_NICKNAME_TAKEN:
        case RESULT_DATABASE_FAILED: return error(result);
        default: return error(RESULT_BAD_LENGTH);  // the screens' catch-all
    }
}

// Uses up one of the item last asked for, and takes over only sex and name, not the other edited
// texts.
void renamed(ControlCenter& model) {
    PackageInfo::subPackage(model.reqWupinNumber, 1);
    model.sex = model.editSex;
    model.name = model.editName;
}

// The bag

constexpr size_t kBagItemWidth = 8;

// A good result without items still counts as a loaded bag; any other result leaves the flag
// alone.
Reply emptyBag(int result, ControlCenter& model) {
    if (result != RESULT_OK) return error(result);
    model.packagesLoaded = true;
    return posted();
}

Reply bag(const MessageReader& in, ControlCenter& model) {
    model.packagesLoaded = true;
    for (const MessageReader& item : in.records(13, kBagItemWidth)) {
        // The count is unsigned in the message and may exceed what an `int` holds, hence the
        // clamp. Counts are set here, whereas `packOpened` adds to them.
        PackageInfo::addPackage(item.i32(0), clampToInt(item.u32(4)), PACKAGE_SET);
    }
    return posted();
}

/// The text is "id+count|id+count".
Reply packOpened(const MessageReader& in, ControlCenter& model) {
    // Items are gathered first and booked only when every entry is good, so a bad text neither
    // uses up the pack nor adds half of its contents.
    std::vector<std::pair<int, int>> items;
    for (const std::string& entry : CCUtil::strJGSplit(in.text(13, 100), '|')) {
        if (entry.empty()) continue;
        const auto numbers = CCUtil::strJGSplit(entry, '+');
        // "3+5|8+1" gives 5 of item 3 and 1 of item 8. An entry of just "3" gets -1 and is
        // refused, as is a negative count; a count of 0 passes.
        const int count = numbers.size() < 2 ? -1 : BaseUtil::strToInt(numbers[1]);
        if (count < 0) return badContent(in, "an item has no count");
        items.emplace_back(BaseUtil::strToInt(numbers[0]), count);
    }
    PackageInfo::subPackage(model.reqWupinNumber, 1);
    for (const auto& [id, count] : items) PackageInfo::addPackage(id, count, PACKAGE_ADD);
    log::debug("test-usepackage-------使用包裹成功");
    return error(RESULT_OK);
}

void closeNativePay(ControlCenter& model) {
    model.nativePayOpen = false;
}

void openNativePay(ControlCenter& model) {
    model.nativePayOpen = true;
}

// The handlers read fixed offsets without testing the length themselves, so the lengths here must
// follow them: the port at 17 takes 2 bytes, hence 19, and the pack text of 100 bytes from 13
// gives 113.
constexpr Route kRoutes[] = {
    {MSG_IP_AND_PORT, reportResult, exactly(19), gameServerAddress, badLength, endMasterConnection},
    {MSG_MASTER_SERVER_LOGIN, reportResult, exactly(201), sessionKey, badLength, endMasterLogin},
    {MSG_REGISTER, bookAndReport<registered>, {}, nullptr, badLength, endMasterConnection},
    {MSG_MODIFY_PASSWORD, reportResult, {}, nullptr, badLength, endMasterConnection},
    {MSG_GAME_SERVER_LOGIN, reportResult, exactly(596), loginRecord, badLength, noteGameLogin},
    {MSG_UPLOAD_SELF_PHOTO_ID, bookOrDrop<photoUploaded>},
    {MSG_GET_ON_LINE_ID, bookOrDrop<nobodyListed<ROLE_ON_LINE>>, exactly(2313), playerList<ROLE_ON_LINE>},
    {MSG_GET_OUT_LINE_ID, bookOrDrop<nobodyListed<ROLE_OUT_LINE>>, exactly(2313), playerList<ROLE_OUT_LINE>},
    {MSG_MODIFY_USER_INFO, profileChanged, {}, nullptr, badLength},
    {MSG_USE_GAI_MING_KA, bookAndReport<renamed>, {}, nullptr, badLength},
    {MSG_PACKAGES, emptyBag, records(kBagItemWidth, 1), bag, badLength},
    {MSG_USE_PACKAGE, reportResult, exactly(113), packOpened, badLength},
    {MSG_IS_OPEN_YDMM, bookAndReport<openNativePay>, {}, nullptr, badLength, closeNativePay},
};

}  // namespace

// The span points at a table with static lifetime, so it may be kept.
std::span<const Route> accountRoutes() {
    return kRoutes;
}

}  // namespace jinhua::decoder
