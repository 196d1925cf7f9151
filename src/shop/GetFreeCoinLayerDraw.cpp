// The treasure draw: five prizes are shown, turned over and shuffled, and the player picks a card.
// The server has chosen the prize; whichever card is picked turns out to hold it.

#include "net/ResultCode.h"
#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "shop/GetFreeCoinLayer.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int kCardCount = 5;
// Used both to lay the cards out and to work out how far each slides in the shuffle, so the two
// stay in step when it changes.
constexpr float kCardSpacing = 150;
constexpr float kStepSeconds = 0.3f;
constexpr int kLowestDrawLevel = 5;
constexpr int kMostTestDraws = 10'000;
constexpr float kTestPauseSeconds = 0.01f;

constexpr const char* kCardBack = "choubao_beimian.png";
constexpr const char* kCardFront = "choubao_zhengmian.png";
constexpr const char* kCardWon = "choubao_xuanzhong.png";

enum CardTag : int { TAG_PRIZE_PICTURE = 1, TAG_PRIZE_COUNT = 2 };

struct PrizeFace {
    const char* name;
    const char* picture;
    float scale;
};

constexpr PrizeFace kPrizeFaces[] = {
    {"钻石", "choubao_zuanshi.png", 1},   {"兑换券", "choubao_duijiangquan.png", 0.8f},
    {"金币", "mianfeijinbi_tuan.png", 1}, {"踢人卡", "daojuda_04.png", 0.5f},
    {"禁比卡", "daojuda_01.png", 0.5f},   {"换牌卡", "daojuda_02.png", 0.5f},
    {"加倍卡", "daojuda_03.png", 0.5f},   {"房间卡", "daojuda_06.png", 0.5f},
    {"打劫卡", "daojuda_05.png", 0.5f},   {"Q币", "choubao_Qbi.png", 1},
    {"话费", "choubao_huafei.png", 1},
};

constexpr const char* kDrawNotes[] = {"每日首次免费", "每次消耗金币5000",
                                      "等级为5级以上的用户才可参加试试手气"};

const char* refusalText(int result) {
    switch (result) {
        case RESULT_ALREADY_DONE: return "您上期的大奖还没有领，赶快去领吧！";
        case RESULT_LEVEL_TOO_LOW: return "您的等级不足，请到游戏中提交等级";
        case RESULT_TOO_MANY_DRAWS: return "今天的机会已经全部耗尽了!请明日再来试试手气!";
        default: return "抽宝虽好，但不要贪玩哦，请稍后再抽!";
    }
}

/// Null where the model holds none, as when the cards were dealt before this login.
ChouBaoPrize* prizeAt(int place) {
    // The pointer leads into the model's own vector and holds only until that vector changes.
    // Callers therefore ask again each time and do not store it.
    std::vector<ChouBaoPrize>& prizes = controlCenter().chouBaoPrizeList;
    return place >= 0 && place < std::ssize(prizes) ? &prizes[place] : nullptr;
}

/// The prize is mirrored, because it is seen through the card's half turn.
void setChouBaoXinXi(MenuItem* card, const ChouBaoPrize& prize) {
    // Faces are matched by the prize's name. A name that is not in the table still gets its count,
    // but no picture.
    for (const PrizeFace& face : kPrizeFaces) {
        if (prize.name != face.name) continue;
        Sprite* const picture = addSprite(card, face.picture, card->centre(), TAG_PRIZE_PICTURE);
        picture->setScale(face.scale);
        picture->setRotationY(180);
    }
    Label* const count =
        addLabel(card, format("X%d", prize.count), bold(20), card->centre() - Vec2(0, 50), TAG_PRIZE_COUNT);
    count->setMaxWidth(card->width() - 20);
    count->setRotationY(180);
}

// Removes the old prize before changing the side, so that pictures and counts do not pile up over
// several turns. Without a prize the side is left bare, as the back must be.
void showSide(MenuItem* card, const char* picture, const ChouBaoPrize* prize = nullptr) {
    card->removeChild(TAG_PRIZE_PICTURE);
    card->removeChild(TAG_PRIZE_COUNT);
    card->setPictures(picture, picture);
    if (prize) setChouBaoXinXi(card, *prize);
}

/// Half a turn; `changeSide` runs while the card is edge-on.
Action turnOver(float fromDegrees, std::function<void()> changeSide) {
    // Two quarter turns with the change between them, 0.6 seconds in all. From 0 the card goes to
    // 90, changes and ends at 180; from 180 it goes to 270, changes and ends at 360, which is 0
    // again.
    return act::sequence({act::orbit(kStepSeconds, fromDegrees, 90), act::call(std::move(changeSide)),
                          act::orbit(kStepSeconds, fromDegrees + 90, 90)});
}

Action backToFront(MenuItem* card, int place) {
    // The prize is looked up when the card is edge-on, not when the action is built, so the card
    // shows what the model holds at that moment.
    return turnOver(0, [card, place] { showSide(card, kCardFront, prizeAt(place)); });
}

Action frontToBack(MenuItem* card) {
    return turnOver(180, [card] { showSide(card, kCardBack); });
}

}  // namespace

void GetFreeCoinLayer::initChouBao() {
    for (int place = 0; place < kCardCount; ++place) {
        // The five cards stand at x 145, 295, 445, 595 and 745. Each is a menu of its own with one
        // item, and both carry the same tag.
        addMenuButton(
            panel_, kCardBack, kCardBack, {145 + kCardSpacing * static_cast<float>(place), 280},
            [this, place] { selectPai(place); }, TAG_FIRST_CARD + place);
        // The cards can be picked at once only if a round is already dealt and waiting. Otherwise
        // they stay dead until a deal has been shown and shuffled.
        enableMenu(TAG_FIRST_CARD + place, controlCenter().chouBaoPending);
    }
    for (int line = 0; line < std::ssize(kDrawNotes); ++line) {
        addLabel(panel_, kDrawNotes[line], bold(20, {246, 191, 65}),
                 {500, 110 - 30 * static_cast<float>(line)}, TAG_FIRST_DRAW_NOTE + line, anchor::kBottomLeft);
    }
    addMenuButton(
        panel_, "choubao_shishouqianniu.png", "choubao_shishouqianniu_down.png", {350, 100},
        [this] { reqChouBaoPaiMian(); }, TAG_DRAW_BUTTON);
}

MenuItem* GetFreeCoinLayer::card(int place) const {
    // The first tag finds the card's menu on the panel, the second the item inside it. Actions run
    // on the item, while enableMenu works on the menu.
    return panel_->childAs<MenuItem>(TAG_FIRST_CARD + place, TAG_FIRST_CARD + place);
}

void GetFreeCoinLayer::enableMenu(int tag, bool enabled) {
    if (Menu* const menu = panel_->childAs<Menu>(tag)) menu->setEnabled(enabled);
}

void GetFreeCoinLayer::reqChouBaoPaiMian() {
    ControlCenter& model = controlCenter();
    // The checks run from the waiting round to the level to the price, and the first that fails
    // gives the message. A free draw skips the price, so a player with no coins can still take it.
    if (model.chouBaoPending) {
        hosts::lobbyToast("请先抽取上一轮的礼物!");
        enableMenu(TAG_DRAW_BUTTON, false);
    } else if (model.level < kLowestDrawLevel) {
        hosts::lobbyToast("您的等级不足,请到游戏中提高等级!");
    } else if (!model.canFreeChouBao() && model.getJinBi() < kChouBaoPrice) {
        hosts::lobbyToast("您的金币不足，请先充值!");
    } else {
        model.send({MSG_CHOU_BAO_PAI_MIAN}, true);
        // Disabled as soon as the request is out, so that a second tap cannot ask for another
        // deal.
        enableMenu(TAG_DRAW_BUTTON, false);
    }
}

void GetFreeCoinLayer::respChouBaoPaiMian(const Value& reply) {
    if (reply.contains("error")) return hosts::lobbyToast(refusalText(reply["error"].asInt()));
    // Another page has no cards, so card would give null below. A card already picked is waiting
    // for its own result and must not be shuffled away.
    if (freeCoinPage_ != FREE_PAGE_CHOUBAO || pickedCard_) return;

    for (int place = 0; place < kCardCount; ++place) {
        MenuItem* const item = card(place);
        // Steps from this card to the middle one: 2 for place 0, 0 for place 2, -2 for place 4.
        // The item's position is relative to its menu, so place 0 moves by 300, from 145 to 445,
        // and an empty position brings it home.
        const int towardsMiddle = kCardCount / 2 - place;
        enableMenu(TAG_FIRST_CARD + place, false);
        // An earlier deal may still be playing, as in the soak test, where replies can follow each
        // other faster than the animation.
        item->stopAllActions();
        item->runAction(act::sequence({
            backToFront(item, place),
            act::delay(1),
            frontToBack(item),
            act::moveTo(kStepSeconds, {kCardSpacing * static_cast<float>(towardsMiddle), 0}),
            act::delay(0.1f),
            act::moveTo(kStepSeconds, {}),
            act::call([this, place] { enableMenu(TAG_FIRST_CARD + place, true); }),
        }));
    }
}

void GetFreeCoinLayer::selectPai(int place) {
    // Kept before the request goes out, because respChouBaoJieGuo turns a card only when a pick is
    // recorded. All five cards are then disabled, which allows one pick a round.
    pickedCard_ = place;
    card(place)->setScale(0.95f);
    for (int other = 0; other < kCardCount; ++other) enableMenu(TAG_FIRST_CARD + other, false);
    enableMenu(TAG_DRAW_BUTTON, false);  // it is still live on a page that was opened with the cards dealt
    reqChouBaoJieGuo();
}

void GetFreeCoinLayer::reqChouBaoJieGuo() {
    // The message does not say which card was picked; the place stays here in pickedCard_.
    controlCenter().send({MSG_CHOU_BAO_JIE_GUO}, true);
}

void GetFreeCoinLayer::respChouBaoJieGuo(const Value& reply) {
    if (reply.contains("error") || !pickedCard_) return;
    const int place = *pickedCard_;
    // Emptied before the turn starts, so a further result without a new pick is ignored.
    pickedCard_.reset();
    card(place)->setScale(1);
    card(place)->runAction(turnOver(0, [this, place] { selectedBackToFront(place); }));
}

void GetFreeCoinLayer::selectedBackToFront(int place) {
    int& winIndex = controlCenter().chouBaoWinIndex;
    // Must be used for the card and the message before the swap below, after which this pointer
    // leads to the other prize.
    ChouBaoPrize* const won = prizeAt(winIndex);
    showSide(card(place), kCardWon, won);
    if (won) hosts::lobbyToast(format("恭喜你获得%d个%s", won->count, won->name));
    hosts::refreshLobbyHeader();

    // Moves the won prize to the picked place in the model, so the remaining cards do not show it
    // a second time. With winIndex 3 and a pick at 1, prizes 3 and 1 change places and winIndex
    // becomes 1; card 3 then shows what place 1 had held.
    if (ChouBaoPrize* const picked = prizeAt(place); won && picked && picked != won) {
        std::swap(*won, *picked);
        winIndex = place;
    }
    for (int other = 0; other < kCardCount; ++other) {
        // The others wait a second and turn in 0.6, so every card is face up well before all are
        // turned back at 3 seconds.
        if (other != place)
            card(other)->runAction(act::sequence({act::delay(1), backToFront(card(other), other)}));
    }
    // On a node of the page, so that it ends with the page.
    BaseUtil::RunAction_DelayTime(panel_->child(TAG_DRAW_BUTTON), 3, [this] { allFrontToBack(); });
}

void GetFreeCoinLayer::allFrontToBack() {
    for (int place = 0; place < kCardCount; ++place) card(place)->runAction(frontToBack(card(place)));
    // The turn takes 0.6 seconds, so the button comes back after the cards have settled. The cards
    // themselves stay disabled until the next deal.
    BaseUtil::RunAction_DelayTime(panel_->child(TAG_DRAW_BUTTON), 1,
                                  [this] { enableMenu(TAG_DRAW_BUTTON, true); });
}

// ---- The soak test

void GetFreeCoinLayer::test() {
    drawTestCount_ = 0;
    // Cleared first, so that starting the test again does not leave two sets of callbacks, each
    // sending its own requests.
    drawTestObservers_.clear();
    drawTestObservers_.add(MSG_CHOU_BAO_PAI_MIAN, this, &GetFreeCoinLayer::testPaiMianCallBack);
    drawTestObservers_.add(MSG_CHOU_BAO_JIE_GUO, this, &GetFreeCoinLayer::testJieGuoCallBack);
    testPaiMian();
}

void GetFreeCoinLayer::testPaiMian() {
    ControlCenter& model = controlCenter();
    ++drawTestCount_;
    // Clearing the observers is what ends the loop. The count is raised before the check, so call
    // 10,001 stops after 10,000 draws. A free draw is not considered here: too few coins end the
    // test even then.
    if (model.getJinBi() < kChouBaoPrice || model.level < kLowestDrawLevel || drawTestCount_ > kMostTestDraws)
        return drawTestObservers_.clear();
    log::debug("抽宝-------------%d", drawTestCount_);
    model.send({MSG_CHOU_BAO_PAI_MIAN}, true);
}

void GetFreeCoinLayer::testPaiMianCallBack(const Value& reply) {
    if (reply.contains("error")) return drawTestObservers_.clear();
    // Each request is sent only after the reply to the one before, deal and result in turn. No
    // place is recorded, so respChouBaoJieGuo leaves the cards alone unless the player has picked
    // one.
    scheduleOnce("testJieGuo", kTestPauseSeconds, [this] { reqChouBaoJieGuo(); });
}

void GetFreeCoinLayer::testJieGuoCallBack(const Value& reply) {
    if (reply.contains("error")) return drawTestObservers_.clear();
    scheduleOnce("testPaiMian", kTestPauseSeconds, [this] { testPaiMian(); });
}

}  // namespace jinhua
