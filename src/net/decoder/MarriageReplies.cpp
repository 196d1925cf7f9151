// Proposals, weddings and divorces.

#include "net/decoder/Route.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::decoder {
namespace {

// Clears both the proposal and the spouse, so every way back to single life leaves neither behind.
void becomeSingle(ControlCenter& model) {
    BaseUtil::setMarryType(BaseUtil::MARRY_NONE);
    model.clearProposal();
    model.clearSpouse();
}

// Copies the pending proposer into the spouse fields, so `qiuHunQjwyid` and `qiuHunName` must be
// filled before the call. When the player accepts, they come from `proposalReceived`; when the
// other side accepts, `proposalAccepted` fills them first.
void marryTheProposal(BaseUtil::MarryType how, ControlCenter& model) {
    model.lblcharqjwyid = model.qiuHunQjwyid;
    model.sblCharName = model.qiuHunName;
    BaseUtil::setMarryType(how);
}

// Takes the price when the proposal is sent. `depositReturned` gives the same amount back.
void proposed(ControlCenter& model) {
    model.subJinBiAndSeat(kQiuHunPrice);
    BaseUtil::setMarryType(BaseUtil::MARRY_PROPOSED);
}

Reply proposalReceived(const MessageReader& in, ControlCenter& model) {
    model.qiuHunName = in.text(13, kNameWidth);
    // The id fills bytes 53 to 60 of the 65; the last four are not read.
    model.qiuHunQjwyid = in.i64(53);
    model.addTip(model.qiuHunQjwyid, CCUtil::changeName(model.qiuHunName),
                 "带着5201314的戒指向您发送了结婚申请！", TIP_PROPOSAL);
    return posted();
}

// The two answers to a proposal have different replies. Each gives the "error", if any.

std::optional<int> acceptanceError(const MessageReader& in, ControlCenter& model) {
    // Success has a long form of its own here, while a refusal succeeds with a status byte. Any
    // status byte in answer to an acceptance is therefore handed back as the "error".
    if (in.size() == 113) {
        log::debug("成功同意求婚");
        marryTheProposal(BaseUtil::MARRY_HAS_ACCEPTED, model);
        return std::nullopt;
    }
    if (in.size() != kStatusReplySize) {
        log::debug("Test----%d--同意求婚获取包接收长度不正确", MSG_ANSWER_QIU_HUN);
        return RESULT_BAD_LENGTH;
    }
    const int result = in.i8(13);
    if (result == RESULT_PLAYER_NOT_FOUND) {
        log::debug("向你求婚的人此时不在线");
    } else {
        log::debug(result == RESULT_NO_PROPOSAL ? "对方没有向你求过婚" : "同意结婚未知错误");
    }
    return result;
}

std::optional<int> refusalError(const MessageReader& in, ControlCenter& model) {
    if (in.size() != kStatusReplySize) {
        log::debug("Test----%d--拒绝求婚获取包接收长度不正确", MSG_ANSWER_QIU_HUN);
        return RESULT_BAD_LENGTH;
    }
    const int result = in.i8(13);
    if (result != RESULT_OK) {
        log::debug(result == RESULT_NO_PROPOSAL ? "对方没有向你求过婚" : "拒绝求婚未知错误");
        return result;
    }
    log::debug("成功拒绝求婚");
    model.clearProposal();
    model.clearSpouse();
    return std::nullopt;
}

// Accepting and refusing share one message code, and the reply does not say which was asked. The
// mode kept from the request decides how to read it, and with neither mode set the reply is
// ignored. "iMode" is sent on failure too, so a screen can tell which answer failed.
Reply proposalAnswered(const MessageReader& in, ControlCenter& model) {
    const int answer = model.reqAnswerMode;
    if (answer != ANSWER_ACCEPT && answer != ANSWER_REFUSE) return std::nullopt;
    Dictionary reply{{"iMode", answer}};
    const auto failure = answer == ANSWER_ACCEPT ? acceptanceError(in, model) : refusalError(in, model);
    if (failure) reply.set("error", *failure);
    return reply;
}

Reply proposalAccepted(const MessageReader& in, ControlCenter& model) {
    const std::string name = in.text(13, kNameWidth);
    model.qiuHunName = keptDisplayName(name);
    model.qiuHunQjwyid = in.i64(53);
    // Must follow the two assignments above, since it takes the spouse from them.
    marryTheProposal(BaseUtil::MARRY_WAS_ACCEPTED, model);
    model.addTip(model.qiuHunQjwyid, CCUtil::changeName(name),
                 "已经同意您的结婚申请，系统将会送上最真挚的祝福！", TIP_PLAIN);
    return posted();
}

Reply proposalRefused(const MessageReader&, ControlCenter& model) {
    model.addTip(std::nullopt, "", "您的结婚请求被拒绝了，请再接再厉！", TIP_PLAIN);
    BaseUtil::setMarryType(BaseUtil::MARRY_REFUSED);
    model.clearProposal();
    return posted();
}

// Only the side that asks for the divorce pays the price; `divorcedBySpouse` takes no coins.
void divorced(ControlCenter& model) {
    model.addTip(std::nullopt, "", "离婚成功，开启新的人生", TIP_PLAIN);
    becomeSingle(model);
    model.subJinBiAndSeat(kLiHunPrice);
}

Reply divorcedBySpouse(const MessageReader&, ControlCenter& model) {
    // The tip needs the spouse's name, so it is added before `becomeSingle` clears it.
    model.addTip(std::nullopt, CCUtil::changeName(model.sblCharName), "同您离婚了", TIP_PLAIN);
    becomeSingle(model);
    return posted();
}

void depositReturned(ControlCenter& model) {
    model.addJinBiAndSeat(kQiuHunPrice);
    model.addTip(std::nullopt, "", "你领回了求婚彩礼", TIP_PLAIN);
    becomeSingle(model);
}

// Rows with empty data lengths accept the status reply alone, and any other size goes to
// `badLength`. The answer to a proposal takes any length because its two modes expect different
// sizes, which their own functions check.
constexpr Route kRoutes[] = {
    {MSG_QIU_HUN, bookAndReport<proposed>, {}, nullptr, badLength},
    {MSG_OTHER_QIU_HUN, nullptr, exactly(65), proposalReceived},
    {MSG_ANSWER_QIU_HUN, nullptr, kAnyLength, proposalAnswered},
    {MSG_OTHER_AGREE_QIU_HUN, nullptr, exactly(65), proposalAccepted},
    {MSG_OTHER_REFUSE_QIU_HUN, nullptr, exactly(13), proposalRefused},
    {MSG_SELF_LI_HUN, bookAndReport<divorced>, {}, nullptr, badLength},
    {MSG_OTHER_LI_HUN, nullptr, exactly(13), divorcedBySpouse},
    {MSG_LIN_HUI_QIU_HUN_YA_JIN, bookAndReport<depositReturned>, {}, nullptr, badLength},
};

}  // namespace

std::span<const Route> marriageRoutes() {
    return kRoutes;
}

}  // namespace jinhua::decoder
