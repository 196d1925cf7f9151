/*
 * Shows queued tips one at a time on a banner that slides in, waits and slides out. A timer takes
 * the front of the control centre's `tipInfos` unless `holdTip_` is set. Tips that ask for a
 * decision also get a menu, kept in `openQuestions_` until it is answered. An answer goes out
 * through the `req…` methods, and the matching `resp…` handler slides the banner away.
 */
#include "screens/common/TipLayer.h"

#include "screens/common/Buttons.h"
#include "screens/common/FriendRequests.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_NAME = 2, TAG_TIP = 3, TAG_MENU = 4 };

constexpr Size kBannerSize = {960, 112};
constexpr Vec2 kShown = {0, 640};
// The anchor is the top left corner, so at 640 + 112 = 752 the banner's lower edge sits at 640,
// just above its shown place.
constexpr Vec2 kHidden = {0, 640 + kBannerSize.height};
constexpr float kWidthBetweenButtons = 570;

constexpr float kTickSeconds = 4;
constexpr float kSlideSeconds = 1;
// Sliding in and waiting take 1 + 3 = 4 seconds, the same as a tick, so a queued tip can take over
// about when the current notice would start to leave.
constexpr float kNoticeSeconds = 3;
constexpr float kDecisionSeconds = 30;

bool asksForDecision(int tipType) {
    return tipType == TIP_FRIEND_REQUEST || tipType == TIP_PROPOSAL || tipType == TIP_DIVORCE;
}

const char* answerOutcome(bool accepted, int error) {
    if (error == RESULT_OK) return accepted ? "成功同意求婚" : "成功拒绝求婚";
    // This result reads the same for both answers; the offline case below is told apart only for
    // an acceptance.
    if (error == RESULT_NO_PROPOSAL) return "对方没有向你求过婚";
    if (!accepted) return "拒绝求婚未知错误";
    return error == RESULT_PLAYER_NOT_FOUND ? "向你求婚的人此时不在线" : "同意结婚未知错误";
}

}  // namespace

TipLayer::TipLayer()
    : NineSlice("tankuang_mianban.png", kBannerSize),
      nameLabel_(addLabel(this, "", regular(24, {255, 0, 0}), {480, 100}, TAG_NAME, anchor::kTop)),
      tipLabel_(addLabel(this, "", regular(24, kBlack), {480, 70}, TAG_TIP, anchor::kTop)) {
    setAnchor(anchor::kTopLeft);
    setPosition(kHidden);
    nameLabel_->setMaxWidth(kWidthBetweenButtons);
    tipLabel_->setMaxWidth(kWidthBetweenButtons);

    observers_.add(NOTIFY_TIP_SHOW_AT_ONCE, this, &TipLayer::respShowAtOnce);
    observers_.add(MSG_ANSWER_QIU_HUN, this, &TipLayer::respAnswerQiuHun);
    observers_.add(MSG_SELF_LI_HUN, this, &TipLayer::respSelfLiHun);
    schedule("run", kTickSeconds, [this](float) {
        // The hold is set by `respShowAtOnce` alone. A question does not stop the timer, so a
        // later tip can take the banner while the question is still open.
        if (!holdTip_) ShowTip();
    });
}

void TipLayer::ShowTip() {
    std::vector<TipInfo>& queue = controlCenter().tipInfos;
    if (queue.empty()) return;
    // Moved into a local first, because the erase below destroys the queue's front element.
    const TipInfo tip = std::move(queue.front());
    queue.erase(queue.begin());

    // Both fields must be set before `addDecisionButtons`, which builds its question from them.
    tipType_ = tip.type;
    aboutId_ = tip.photoID.value_or(kNoUser);
    if (asksForDecision(tipType_)) addDecisionButtons();
    // Every tip is told in words alone, so the banner has no photo. The notice of a kick is centred like any
    // other: the room choice clears `kickedOut` as it queues that notice.
    nameLabel_->setText(tip.name);
    tipLabel_->setText(tip.tip);

    // Drops whatever the previous tip had left to run, its slide-out included. The new sequence
    // therefore has to end in `slideOut` itself, or a hold would never be lifted.
    stopAllActions();
    setPosition(kHidden);
    runAction(act::sequence({act::spawn({act::moveTo(kSlideSeconds, kShown), act::fadeIn(kSlideSeconds)}),
                             act::delay(asksForDecision(tipType_) ? kDecisionSeconds : kNoticeSeconds),
                             slideOut()}));
}

void TipLayer::addDecisionButtons() {
    // Only the newest question shows its buttons; those of earlier ones wait beneath, where they would
    // otherwise lie exactly under these.
    for (const auto& [earlier, question] : openQuestions_) earlier->setVisible(false);
    Menu* const menu = addAt(this, Menu::create(), {100, 60}, TAG_MENU);
    // The callbacks copy this question, so an older menu still answers its own tip after
    // `tipType_` and `aboutId_` have moved on.
    const Question question = {tipType_, aboutId_};
    openQuestions_.emplace_back(Ref<Node>(menu), question);

    const auto addItem = [menu](const std::string& picture, Vec2 position, MenuItem::Callback callback) {
        addAt(menu, MenuItem::create(picture, downPicture(picture), std::move(callback)), position);
    };
    addItem(tipType_ == TIP_DIVORCE ? "shezhimingzi_anniu_quxiao.png" : "xinxizhongxin_anniu_jujue.png",
            {0, 0}, [this, question] {
                refuse(question);
                removeDecisionButtons(question);
            });
    addItem("xinxizhongxin_anniu_tongyi.png", {770, 0}, [this, question] {
        agree(question);
        removeDecisionButtons(question);
    });
}

void TipLayer::removeDecisionButtons(const Question& question) {
    tipType_ = TIP_PLAIN;
    // Equal questions go together, so one answer also clears a duplicate of the same type and id.
    std::erase_if(openQuestions_, [&](const std::pair<Ref<Node>, Question>& open) {
        if (open.second != question) return false;
        open.first->removeFromParent();
        return true;
    });
    // The newest one left returns: with A and B open, answering B shows A's buttons again.
    if (!openQuestions_.empty()) openQuestions_.back().first->setVisible(true);
}

Action TipLayer::slideOut() {
    return act::sequence({act::spawn({act::moveTo(kSlideSeconds, kHidden), act::fadeOut(kSlideSeconds)}),
                          act::call([this] { holdTip_ = false; })});
}

void TipLayer::slideOutNow() {
    // Cuts short the wait, which may be up to 30 seconds for a question.
    stopAllActions();
    runAction(slideOut());
}

void TipLayer::agree(const Question& question) {
    // The server knows whether the request still stands; the messages are only this client's record of it.
    if (question.tipType == TIP_FRIEND_REQUEST && question.aboutId != kNoUser)
        reqSelfAgreeFriend(question.aboutId,
                           controlCenter().friendRequestIndex(question.aboutId).value_or(kNoMessage));
    if (question.tipType == TIP_PROPOSAL) reqAnswerQiuHun(ANSWER_ACCEPT);
    if (question.tipType == TIP_DIVORCE) reqSelfLiHun(controlCenter().lblcharqjwyid);
}

// Unlike agreeing, refusing a friend needs the stored message itself, so nothing is sent once that
// message is gone. Refusing a divorce sends nothing either; the banner just leaves.
void TipLayer::refuse(const Question& question) {
    const auto index = controlCenter().friendRequestIndex(question.aboutId);
    if (index && question.tipType == TIP_FRIEND_REQUEST)
        reqSelfRefuseFriend(*controlCenter().friendMessageInfos[*index]);
    if (question.tipType == TIP_PROPOSAL) reqAnswerQiuHun(ANSWER_REFUSE);
    if (question.tipType == TIP_DIVORCE) slideOutNow();
}

// The reply arrives under the same message number, in `respAnswerQiuHun`.
void TipLayer::reqAnswerQiuHun(AnswerMode mode) {
    controlCenter().send({MSG_ANSWER_QIU_HUN, {{"iMode", mode}}}, false);
}

void TipLayer::reqSelfLiHun(int64_t spouseId) {
    controlCenter().send({MSG_SELF_LI_HUN, {{"_id", std::to_string(spouseId)}}}, false);
}

void TipLayer::respShowAtOnce(const Value&) {
    // Only the end of a tip lifts the hold, so there must be one.
    if (controlCenter().tipInfos.empty()) return;
    holdTip_ = true;
    // Shows the front of the queue, which need not be the tip that was added last.
    ShowTip();
}

void TipLayer::respAnswerQiuHun(const Value& reply) {
    log::debug("%s", answerOutcome(reply["iMode"].asInt() == ANSWER_ACCEPT, reply["error"].asInt()));
    // The banner leaves whatever the result was; the outcome is only logged.
    slideOutNow();
}

void TipLayer::respSelfLiHun(const Value& reply) {
    // A reply without a result code is ignored, so it is not mistaken for success or failure.
    if (!reply.contains("error")) return;
    switch (reply["error"].asInt()) {
        case RESULT_OK:
            log::debug("自己离婚成功");
            slideOutNow();
            hosts::refreshLobbyHeader();
            break;
        // On a failure the banner is not sent away early, and the player is told by a lobby toast,
        // which appears only while the lobby runs.
        case RESULT_LACK_MONEY:
            log::debug("你的钱不够");
            hosts::lobbyToast("亲爱的玩家，您的金币不足无法支付离婚费用");
            break;
        default: log::debug("离婚未知错误"); hosts::lobbyToast("离婚异常，请联系客服");
    }
}

}  // namespace jinhua
