/*
 * Offers props and gifts aimed at one seat, spread over three tabs that initPage fills. Props go
 * out under a cooldown, while gifts are checked against the player's coins first. Gift ids run
 * through the romantic gifts and then the luxury ones, so a position on the luxury page must be
 * shifted by kRomanticGiftCount to get its id.
 */
#include "table/GameAnimation.h"

#include "model/SocialRules.h"
#include "screens/common/Screen.h"
#include "table/JHLayer.h"
#include "table/TalkRules.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_TAB_LUXURY = 3, TAG_TAB_ROMANTIC = 4, TAG_TAB_PROPS = 5, TAG_TOAST = 10 };
enum GiftTab { GIFT_TAB_PROPS, GIFT_TAB_LUXURY, GIFT_TAB_ROMANTIC };

constexpr ToastStyle kToast{TAG_TOAST, {480, 420}, 22, 2};
constexpr int kLuxuryGiftCount = kGiftCount - kRomanticGiftCount;
constexpr int kPropsPerRow = 5;
constexpr int kGiftsPerRow = 4;

}  // namespace

GameAnimation::GameAnimation(int targetSeat) : targetSeat_(targetSeat) {
    // Listed in the order of GiftTab, whose values initPage compares with the tab it is given.
    static constexpr Tab kTabs[] = {
        {TAG_TAB_PROPS, "hudongbiaoqing_anniu.png", {100, 80}},
        {TAG_TAB_LUXURY, "shehualiwu_anniu.png", {260, 80}},
        {TAG_TAB_ROMANTIC, "lagmanliwu_anniu.png", {420, 80}},
    };
    initTabs("hudongbiaoqing_mianban.png", centre(), anchor::kCentre, kTabs);
}

// The division drops the remainder: a price of 125,000 reads as 12. This is for display only, as
// sendGift compares the full price.
int GameAnimation::getSheHuaGiftPirceNum(int index) {
    if (index < 0 || index >= kLuxuryGiftCount) return -1;
    return controlCenter().getGiftPrice(kRomanticGiftCount + index) / 10'000;
}

int GameAnimation::getLangManGiftPirceNum(int index) {
    return index >= 0 && index < kRomanticGiftCount ? controlCenter().getGiftPrice(index) : -1;
}

void GameAnimation::initPage(Node* page, int giftTab) {
    if (giftTab == GIFT_TAB_PROPS) {
        // DAOJU_AK serves as the number of props, and their ids count up from DAOJU_FEIWEN. The
        // prop at i = 6 stands second in the lower row, at x = 200 + 140 * 1 = 340.
        for (int i = 0; i < DAOJU_AK; ++i) {
            const int prop = DAOJU_FEIWEN + i;
            Sprite* const box =
                addBox(page, i, {200 + 140 * (i % kPropsPerRow), i < kPropsPerRow ? 430 : 280},
                       [this, prop] { sendUnlessCoolingDown(KUAIJIE_BIAOQING, prop, targetSeat_); });
            addSprite(box, format("daoju__%d.png", prop), box->centre());
        }
    } else if (giftTab == GIFT_TAB_LUXURY) {
        // Three rows of four hold 12 luxury gifts; more would need another entry here, or the row
        // lookup would run past the end.
        constexpr int kRowY[] = {500, 360, 226};
        for (int i = 0; i < kLuxuryGiftCount; ++i) {
            addGift(page, i, kRowY[i / kGiftsPerRow], kRomanticGiftCount + i,
                    format("%d万", getSheHuaGiftPirceNum(i)));
        }
    } else {
        for (int i = 0; i < kRomanticGiftCount; ++i) {
            addGift(page, i, i < kGiftsPerRow ? 440 : 270, i, std::to_string(getLangManGiftPirceNum(i)));
        }
    }
}

Sprite* GameAnimation::addBox(Node* page, int index, Vec2 position, Buttons::Callback action) {
    return addButton(page, "hudongbiaoqing_xiaofangkuai.png", position, index + 1, press::opacity(150),
                     std::move(action));
}

// `index` only places the box, while `giftId` chooses the picture and what is sent; on the luxury
// page the two differ.
void GameAnimation::addGift(Node* page, int index, int y, int giftId, const std::string& price) {
    Sprite* const box =
        addBox(page, index, {210 + 176 * (index % kGiftsPerRow), y}, [this, giftId] { sendGift(giftId); });
    // The gift pictures leave their foot free for the price.
    Sprite* const picture = addSprite(box, rules::giftPicture(giftId), box->centre());
    addLabel(picture, price, regular(24), {picture->width() / 2, 14});
}

void GameAnimation::sendGift(int giftId) {
    const ControlCenter& model = controlCenter();
    // The coins must exceed the price: a gift of 10,000 is refused to a player with exactly
    // 10,000.
    if (model.getJinBi() <= model.getGiftPrice(giftId)) {
        // The receiver is looked up at the moment of sending, since the seat may have changed
        // hands while the panel was open. With nobody on it, nothing is sent.
        closeAnd([](JHLayer& table) { table.reminderWordShowForOneSecond(rules::kTooPoorForGift); });
    } else if (const PlayerInfo* const receiver = model.getPlayerInfoBySeat(targetSeat_)) {
        closeAnd([=](JHLayer& table) { table.reqSelfGift(receiver->qjwyid, giftId); });
    }
}

void GameAnimation::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, kToast, text);
}

}  // namespace jinhua
