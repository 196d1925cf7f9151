// What the whole server sees: the broadcast board, the notices, the rankings and the online count.

#include "net/decoder/Route.h"

namespace jinhua::decoder {
namespace {

using engine::format;

// Announcements and horn lines

void ownLineAccepted(ControlCenter& model) {
    if (const auto& line = model.getSendBoardInfo()) model.addReceiveBoardInfo(line->kind, line->text, false);
}

void ownHornAccepted(ControlCenter& model) {
    model.subJinBiAndSeat(kLaBaPrice);
    ownLineAccepted(model);
    if (const auto& line = model.getSendBoardInfo()) model.addFruitMachineChatInfo(line->text);
}

/// The body is [u8 length][sender][u16 length][text]. The text names the sender too.
std::optional<std::string> readBroadcast(const MessageReader& in, const char* noTextLine) {
    const size_t nameLength = in.u8(13);
    const size_t textLength = in.u16(14 + nameLength);
    if (nameLength == 0) {
        log::debug("角色名宽度不正确");
    } else if (!in.holds(16 + nameLength, textLength)) {
        dropped(in, "the text is longer than the message");
    } else if (textLength == 0) {
        log::debug("%s", noTextLine);
    } else {
        return in.text(16 + nameLength, textLength);
    }
    return std::nullopt;
}

Reply announcement(const MessageReader& in, ControlCenter& model) {
    const auto text = readBroadcast(in, "系统公告宽度不正确");
    if (!text) return std::nullopt;
    model.addSystemMessage(*text);
    model.addReceiveBoardInfo(BOARD_GONG_GAO, *text, false);
    return posted();
}

Reply horn(const MessageReader& in, ControlCenter& model) {
    const auto text = readBroadcast(in, "聊天内容宽度不正确");
    if (!text) return std::nullopt;
    const std::string line = "[玩家]" + *text;
    model.addReceiveBoardInfo(BOARD_LA_BA, line, false);
    model.addFruitMachineChatInfo(line);
    return posted();
}

// Marquee events

enum BoardEvent {
    EVENT_LIKES = 1,
    EVENT_RECHARGE = 2,
    EVENT_HIGH_ROOM_WIN = 3,
    EVENT_TYCOON_ROOM_WIN = 4,
    EVENT_SIDE_BET = 5,
    EVENT_DRAW_100K_COINS = 6,
    EVENT_DRAW_10_DIAMONDS = 7,
    EVENT_DRAW_50K_COINS = 8,
    EVENT_DRAW_20_DIAMONDS = 9,
    EVENT_WEDDING = 10,
};

std::vector<BoardInfo> eventLines(int event, int amount, const std::string& name) {
    // These board kinds only choose the line's colour; a treasure draw's is the number of its event.
    constexpr int kPlayerKind = 3;
    constexpr int kBigWinKind = 5;
    constexpr int kSideBetKind = 8;
    const int wan = amount / 10'000;
    // For some events the server puts the name in brackets.
    const std::string inner = CCUtil::changeName(name.size() < 2 ? "" : name.substr(1, name.size() - 2));
    const auto draw = [&](const char* prize) -> std::vector<BoardInfo> {
        return {{event, format("恭喜%s在免费金币的试试手气抽中%s!", inner, prize)}};
    };

    // clang-format off
    switch (event) {
        case EVENT_LIKES:
            return {{kPlayerKind, format("[玩家]%s点了%d个赞，好给力啊！", name, amount)}};
        case EVENT_RECHARGE:
            return {{kPlayerKind, format("[玩家]%s刚刚充值成功，获得了%d个钻石，已经成功晋升为新土豪！", name, amount)}};
        case EVENT_HIGH_ROOM_WIN:
            return {{kBigWinKind, format("[玩家]%s在高级场一把赢了%d万金币,日进斗金让人羡慕不已!", name, wan)}};
        case EVENT_TYCOON_ROOM_WIN:
            return {{kBigWinKind, format("[玩家]%s在富豪场赚了%d万金币，从此过上幸福的土豪生活!", name, wan)}};
        case EVENT_SIDE_BET:
            if (amount == 0) return {{kSideBetKind, "时时彩总奖池已达100万金币，快去试试手气，准备一夜暴富吧!"}};
            return {{kSideBetKind, format("恭喜玩家\"%s\"鸿运当头,在时时彩中一夜暴富,中得%d万,羡慕忌妒恨吧!", inner, wan)}};
        case EVENT_DRAW_100K_COINS: return draw("10万金币");
        case EVENT_DRAW_10_DIAMONDS: return draw("10钻石");
        case EVENT_DRAW_50K_COINS: return draw("5万金币");
        case EVENT_DRAW_20_DIAMONDS: return draw("20钻石");
        case EVENT_WEDDING: {
            const BoardInfo line{BOARD_GONG_GAO, format("系统公告：恭喜玩家%s喜结良缘，成为了让人羡慕的夫妻，大家送上祝福吧！", name)};
            return {line, line};
        }
        default: return {};
    }
    // clang-format on
}

Reply boardEvent(const MessageReader& in, ControlCenter& model) {
    const size_t nameLength = in.u8(18);
    if (!in.holds(19, nameLength)) return dropped(in, "the name is longer than the message");
    for (const BoardInfo& line : eventLines(in.u8(13), in.i32(14), in.text(19, nameLength))) {
        model.addReceiveBoardInfo(line.kind, line.text, false);
    }
    return posted();
}

// Rankings, notices and the online count

constexpr size_t kRankRowWidth = 58;
constexpr size_t kNoticeWidth = 1211;

bool isRankType(int kind) {
    return kind >= 0 && kind < kRankTypeCount;
}

Reply storeRanking(std::vector<engine::Ref<RankInfo>> rows, ControlCenter& model) {
    if (!isRankType(model.curRankType)) return error(RESULT_BAD_CONTENT);
    model.rankInfoLists[model.curRankType] = std::move(rows);
    model.rankLoadState[model.curRankType] = RANK_STATE_LOADED;
    return posted();
}

Reply ranking(const MessageReader& in, ControlCenter& model) {
    std::vector<engine::Ref<RankInfo>> rows;
    for (const MessageReader& record : in.records(13, kRankRowWidth)) {
        RankInfo& row = *rows.emplace_back(RankInfo::create());
        row.name = keptDisplayName(record.text(0, kNameWidth));
        row.rankValue = record.i64(40);
        row.qjwyid = record.i64(48);
        row.sex = record.u8(56);
        row.extraFlag = record.u8(57);
    }
    return storeRanking(std::move(rows), model);
}

Reply noRanking(int result, ControlCenter& model) {
    if (result == RESULT_OK) return storeRanking({}, model);
    if (isRankType(model.curRankType) && model.rankLoadState[model.curRankType] == RANK_STATE_ASKED) {
        model.rankLoadState[model.curRankType] = RANK_STATE_NONE;
    }
    return error(result);
}

Reply systemNotices(const MessageReader& in, ControlCenter&) {
    engine::Array infos;
    for (const MessageReader& notice : in.records(13, kNoticeWidth)) {
        infos.emplace_back(engine::Array{notice.text(0, 101), notice.i64(1102), notice.text(101, 1001),
                                         notice.text(1110, 101)});
    }
    return Dictionary{{"infos", std::move(infos)}};
}

Reply onLineCount(const MessageReader& in, ControlCenter&) {
    return Dictionary{{"allOnlineNum", in.u32(13)}};
}

constexpr Route kRoutes[] = {
    {MSG_SELF_GONG_GAO, bookOrDrop<ownLineAccepted>},
    {MSG_OTHER_GONG_GAO, nullptr, atLeast(17), announcement},
    {MSG_BOARD_EVENT, nullptr, atLeast(19), boardEvent},
    {MSG_SELF_LA_BA, bookOrDrop<ownHornAccepted>},
    {MSG_OTHER_LA_BA, nullptr, atLeast(17), horn},
    {MSG_RANK, noRanking, records(kRankRowWidth, 0), ranking, badLength},
    {MSG_SYSTEM_GONG_GAO, ignoreResult, records(kNoticeWidth, 0), systemNotices},
    {MSG_ALL_ONLINE_NUM, nullptr, exactly(17), onLineCount},
};

}  // namespace

std::span<const Route> boardRoutes() {
    return kRoutes;
}

}  // namespace jinhua::decoder
