/*
 * Passes phrases, faces, chat lines, horn messages and player profiles between the server and the
 * table. observeTalk ties the server's messages to their handlers and so has to run before they
 * arrive. A phrase, face or chat line of the player's own is drawn at once, without waiting for
 * the answer, while another player's push enters the same drawing methods with that player's seat.
 * The bubbles share one range of tags, TAG_BUBBLE plus the seat, so a seat shows one at a time and
 * a newer one replaces it.
 */
#include <algorithm>

#include "model/KeptLists.h"
#include "screens/common/HornStrip.h"
#include "screens/common/LaBaLayer.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "social/playerInformationPanel.h"
#include "table/GameTalk.h"
#include "table/JHLayer.h"
#include "table/TalkRules.h"

namespace jinhua {

using namespace engine;

void JHLayer::observeTalk() {
    // The server's answer starts the pause, whatever it says.
    for (const int code : {MSG_SELF_KUAI_JIE, MSG_SELF_TABLE_CHAT}) {
        // run counts this pause down on each tick while the table is active and no relief is
        // awaited.
        observe(code, [this](const Value&) { chatCoolDown.start(); });
    }
    observe(MSG_OTHER_KUAI_JIE, &JHLayer::respOtherKuaiJie);
    observe(MSG_OTHER_TABLE_CHAT, &JHLayer::respOtherTableChat);
    observe(MSG_ON_LINE_ROLE_INFO, &JHLayer::respOnLineRoleInfo);
    observe(MSG_SELF_LA_BA, &JHLayer::respSelfLaBa);
    observe(MSG_SELF_GIFT, &JHLayer::respSelfGift);
    // A like bought from a seat's profile is paid from the own seat.
    observe(MSG_SELF_ZAN, [this](const Value&) { setPlayerChipCountShow(controlCenter().seatNum, false); });
    observe(MSG_OTHER_GIFT, &JHLayer::respOtherGift);
    observe(MSG_SELF_TI_REN, &JHLayer::respSelfTiRen);
    observe(MSG_BUY_GOODS, &JHLayer::respBuyGoods);
    observe(MSG_JI_FEI_RESULT, &JHLayer::respJiFei);
    observe(MSG_LING_QU_JIU_JI, &JHLayer::respLingQuJiuJi);
    observe(MSG_DAILY_TASK_INFO, &JHLayer::respTaskInfo);
    observe(MSG_SSC_RESULT, &JHLayer::respSSCResult);
}

// Phrases, faces and chat lines

void JHLayer::openGameTalk() {
    removeChild(TAG_JH_GAME_TALK);
    add(GameTalk::create(), TAG_JH_GAME_TALK);
}

void JHLayer::reqSelfKuaiJie(int kind, int number, int toSeat) {
    // The own seat shows the phrase or face right away. A negative kind or number is still sent
    // but not drawn.
    if (kind >= 0 && number >= 0) showKuaiJie(kind, number, controlCenter().seatNum, toSeat);
    Dictionary params{{"_iKjyOrBq", kind}, {"_iNumber", number}};
    // The key is left out when nobody is aimed at; respOtherKuaiJie reads its absence as kNoSeat,
    // so the two must stay in step.
    if (toSeat != kNoSeat) params.set("_iToSeatNum", toSeat);
    controlCenter().send({MSG_SELF_KUAI_JIE, params}, true);
}

void JHLayer::respOtherKuaiJie(const Value& push) {
    const int kind = push["_iKjyOrBq"].asInt();
    const int number = push["_iNumber"].asInt();
    const int toSeat = push.contains("_iToSeatNum") ? push["_iToSeatNum"].asInt() : kNoSeat;
    // A push aimed at a seat is a prop and passes whatever its kind; without a target, both kind
    // and number must be non-negative.
    if (toSeat != kNoSeat || (kind >= 0 && number >= 0))
        showKuaiJie(kind, number, push["_iSeatNum"].asInt(), toSeat);
}

// A target seat turns the message into a prop flying from one seat to the other, and kind is then
// ignored. The panel for choosing props closes once one is thrown.
void JHLayer::showKuaiJie(int kind, int number, int fromSeat, int toSeat) {
    if (toSeat == kNoSeat) return initGameTalkShowForTwoSecond(kind, number, fromSeat);
    startProp(number, fromSeat, toSeat);
    removeChild(TAG_JH_GAME_ANIMATION);
}

void JHLayer::initGameTalkShowForTwoSecond(int kind, int number, int seat) {
    if (!isSeat(seat)) return;
    // The old bubble goes even if the number turns out to match nothing, in which case the seat is
    // left without one.
    removeChild(TAG_BUBBLE + seat);
    if (kind == KUAIJIE_VIP_BIAOQING) {
        initAnimationMao(TAG_BUBBLE + seat, number, rules::vipFaceFrames(number), seat, DONE_BUBBLE + seat);
    } else if (kind == KUAIJIE_BIAOQING && number >= 1 && number <= rules::kFaceCount) {
        showBobbing(format("game_face%d.png", number), avatarPosOf(seat), seat);
        // Pictures count from 1 and sounds from 0, so game_face3.png goes with face_2.mp3.
        playSound(format("music/face_%d.mp3", number - 1));
    } else if (const auto phrase = rules::phrase(number); phrase && kind == KUAIJIE_YU) {
        initGameTalkInputShowForTwoSecond(phrase->text, seat, phrase->color);
        playSound(phrase->voice);
    }
}

void JHLayer::initGameTalkInputShowForTwoSecond(const std::string& text, int seat, Color color) {
    if (!isSeat(seat)) return;
    // Chat lines come here directly, not through initGameTalkShowForTwoSecond, so the seat's
    // former bubble has to be removed here as well.
    removeChild(TAG_BUBBLE + seat);
    // Two grounds rather than one: no flat ground reads both white chat lines and the phrases' deep blue, so
    // a phrase in colour stands on paper.
    const char* const picture =
        color == kWhite ? "liaotian_xiaomianban2.png" : "liaotian_xiaomianban2_paper.png";
    Sprite* const bubble = showBobbing(picture, seatLayouts[static_cast<size_t>(seat)].talkPos, seat);
    // Held in the bubble rather than left free on one line: a long line would run past it, and from the seats
    // on the right off the window.
    addLabel(bubble, text, bold(26, color), {10, bubble->height() / 2}, kNoTag, anchor::kLeft)
        ->setBox({bubble->width() - 20, bubble->height() - 10}, HAlign::Left, VAlign::Centre);
}

// Callers remove the seat's previous bubble first, since this adds the new one under the same tag.
// The done code carries the seat too, so that bubbles of different seats end independently.
Sprite* JHLayer::showBobbing(const std::string& picture, Vec2 position, int seat) {
    Sprite* const sprite = addSprite(this, picture, position, TAG_BUBBLE + seat);
    BaseUtil::RunAction_MoveToTopAndDown(sprite, 3, position, position + Vec2(0, 30),
                                         whenDone(sprite, DONE_BUBBLE + seat));
    return sprite;
}

void JHLayer::initAnimationMao(int tag, int face, int frames, int seat, int code) {
    constexpr int kLength = 27;
    // Besides an invalid seat, this keeps out a face without frames, which would make the
    // remainder below divide by zero.
    if (frames < 1 || !isSeat(seat)) return;
    std::vector<std::string> pictures;
    pictures.reserve(kLength);
    // The face's frames repeat until 27 pictures are filled: with 10 frames the list runs 1 to 10
    // twice, then 1 to 7. At 0.15 seconds each, that plays for about four seconds whatever the
    // face's own length.
    for (int i = 0; i < kLength; ++i) pictures.push_back(rules::vipFacePicture(face, i % frames + 1));
    playFrames(tag, std::move(pictures), 0.15f, avatarPosOf(seat), code)->setScale(1.6f);
}

void JHLayer::reqSelfTableChat(const std::string& text) {
    controlCenter().send({MSG_SELF_TABLE_CHAT, {{"_schatcontent", text}}}, true);
    initGameTalkInputShowForTwoSecond(text, controlCenter().seatNum);
}

void JHLayer::respOtherTableChat(const Value& push) {
    const int seat = push["_iSeatNum"].asInt();
    const std::string text = push["_schatcontent"].asString();
    const PlayerInfo* const speaker = controlCenter().getPlayerInfoBySeat(seat);
    // The speaker may have left the table before the line arrives. The line is then kept with an
    // empty name and VIP level 0 instead of being lost.
    tableChatList.push_back({speaker ? speaker->getName() : "", speaker ? speaker->vipLevel : 0, text});
    // Trimming after each addition keeps the list from growing through a long stay at the table.
    keepNewest(tableChatList, kKeptChatLines);
    initGameTalkInputShowForTwoSecond(text, seat);
}

void JHLayer::initTalkBg() {
    constexpr int kPhrases = 5;
    const ControlCenter& model = controlCenter();
    removeChild(TAG_TALK_BOARD);
    Sprite* const board = addSprite(this, "lobby/buyin_popup_bg.png", centre(), TAG_TALK_BOARD);
    addLabel(board, "聊天框", bold(30), {board->width() / 2, 424});
    addLabel(board, "表情", bold(26), {140, 366});
    addLabel(board, "文字", bold(26), {440, 366});

    for (int shown = 0; const Ref<PlayerInfo>& player : model.playerInfos) {
        // Avatars fill two columns from the top left: the fourth, with shown at 3, lands at x 86 +
        // 108 = 194 and y 290 - 106 = 184.
        addAt(board, makeAvatar(player->qjwyid, player->sex),
              {86 + 108 * (shown % 2), 290 - 106 * (shown / 2)});
        ++shown;
    }
    for (int row = 0; row < kPhrases; ++row) {
        // The phrase number depends on the player's sex as well as the row. A number without a
        // phrase falls back to a default Phrase, so the loop never reads an empty optional.
        const auto phrase = rules::phrase(rules::phraseNumber(row, model.sex)).value_or(rules::Phrase());
        addLabel(board, phrase.text, bold(22), {270, 306 - 60 * row}, kNoTag, anchor::kLeft)
            ->setMaxWidth(350);
    }
}

// The horn

void JHLayer::initBroadcastBgShow(int mode) {
    removeChild(TAG_JH_LA_BA);
    // The panel knows nothing of the table; it reaches the server and closes itself through these
    // two callbacks.
    const LaBaLayer::Host host{LABA_HOST_JH, [this](const std::string& text) { reqSelfLaBa(text); },
                               [this] { cleanBroadcastEditAndShowLabaRoll(); }};
    // The text box already lies on the strip: raised with the list, it would leave the screen.
    const bool list = mode == LABA_MODE_LIST;
    addAt(this, LaBaLayer::create(list ? LABA_MODE_LIST : LABA_MODE_SEND, host), {0, list ? 120 : 0},
          TAG_JH_LA_BA);
}

void JHLayer::reqSelfLaBa(const std::string& text) {
    controlCenter().send({MSG_SELF_LA_BA, {{"content", text}}}, true);
}

void JHLayer::respSelfLaBa(const Value&) {
    // The horn is paid for from the own seat, so its chip count is refreshed before the panel
    // closes.
    setPlayerChipCountShow(controlCenter().seatNum, false);
    cleanBroadcastEditAndShowLabaRoll();
}

void JHLayer::cleanBroadcastEditAndShowLabaRoll() {
    removeChild(TAG_JH_LA_BA);
    // Undoes the hiding done in releaseOnHorn when the text box opens; without it the strip would
    // stay blank after the panel has gone.
    ticker_->setLineVisible(true);
}

// Another player's profile

void JHLayer::reqOnLineRoleInfo(int64_t id) {
    controlCenter().send({MSG_ON_LINE_ROLE_INFO, {{"iqjwyid", id}}}, true);
}

void JHLayer::respOnLineRoleInfo(const Value& reply) {
    const auto* const role = reply["roleInfo"].asObject<RoleInfo>();
    // An answer without a role object gives a reminder and leaves any profile already open
    // untouched.
    if (!role) return reminderWordShowForOneSecond("该玩家网络出现问题，稍等片刻");
    removeChild(TAG_JH_PLAYER_INFO);
    add(playerInformationPanel::create(role->key(), true, true), TAG_JH_PLAYER_INFO);
}

}  // namespace jinhua
