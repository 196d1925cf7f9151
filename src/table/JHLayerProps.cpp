/*
 * Plays the props and gifts that players throw at each other. A prop goes from startProp through
 * its own small method to playProp, which adds the sound and the finishing code, and on to
 * initAnimation, which places and moves the sprite. Gifts take a shorter way: own and foreign ones
 * both end in initGiftForThreeSecond, which flies a picture from the giver's avatar to the
 * receiver's.
 */
#include "model/SocialRules.h"
#include "screens/common/Screen.h"
#include "table/GameAnimation.h"
#include "table/JHLayer.h"
#include "table/TalkRules.h"

namespace jinhua {

using namespace engine;

void JHLayer::openGameAnimation(int seat) {
    removeChild(TAG_JH_GAME_ANIMATION);
    // The panel starts 960 points below its place and slides up to the origin in 0.2 seconds.
    BaseUtil::RunAction_MoveTo(addAt(this, GameAnimation::create(seat), {0, -960}, TAG_JH_GAME_ANIMATION),
                               0.2f, {});
}

Vec2 JHLayer::avatarPosOf(int seat) const {
    // Indexes without a check, so callers must have tested the seat with isSeat, as initAnimation
    // and initGiftForThreeSecond do.
    return seatLayouts[static_cast<size_t>(seat)].avatarPos;
}

// Props

void JHLayer::initAnimation(int tag, const char* pattern, int frames, int fromSeat, int toSeat, int code) {
    // Both seats are tested even where they are the same, because avatarPosOf would read outside
    // the array for a bad one.
    if (!isSeat(fromSeat) || !isSeat(toSeat)) return;
    Sprite* const sprite =
        playFrames(tag, pictureSeries(pattern, 1, frames), 0.2f, avatarPosOf(fromSeat), code);
    // The two guns stay with the shooter and are only turned or mirrored towards the target;
    // everything else travels to it. With equal seats the move ends where it began, so the
    // animation plays on the spot.
    if (tag == TAG_PROP_AK || tag == TAG_PROP_SHOUQIANG) {
        const rules::Aim aim = rules::gunAim(fromSeat, toSeat, controlCenter().seatNum);
        sprite->setFlipX(aim.flipped);
        sprite->setRotation(aim.rotation);
    } else {
        BaseUtil::RunAction_MoveTo(sprite, 0.3f, avatarPosOf(toSeat));
    }
}

// An unknown prop number does nothing. A new prop needs a case here, a method with its pictures
// and sound, and a tag that fits the sum in playProp.
void JHLayer::startProp(int prop, int from, int to) {
    switch (prop) {
        case DAOJU_FEIWEN: return initAnimationFeiWen(from, to);
        case DAOJU_GANBEI: return initAnimationGanBei(from, to);
        case DAOJU_DOG: return initAnimationDog(from, to);
        case DAOJU_JIDAN: return initAnimationJiDan(from, to);
        case DAOJU_WOSHOU: return initAnimationWoShou(from, to);
        case DAOJU_XIANHUA: return initAnimationXianHua(from, to);
        case DAOJU_ZHADAN: return initAnimationZhaDan(from, to);
        case DAOJU_FANQIE: return initAnimationFanQie(from, to);
        // A gun is two animations at once: the weapon at the shooter, and the holes at the target,
        // which is passed twice so that they do not travel.
        case DAOJU_SHOUQIANG: initAnimationShouQiang(from, to); return initAnimationShouQiang_bullet(to, to);
        case DAOJU_AK: initAnimationAK(from, to); return initAnimationAK_bullet(to, to);
        default: return;
    }
}

void JHLayer::playProp(int tag, const char* pattern, int frames, const char* sound, int from, int to) {
    if (sound) playSound(sound);
    // The finishing code follows from the tag: TAG_PROP_AK gives DONE_PROP and a tag two higher
    // gives DONE_PROP + 2. Prop tags and their finishing codes must therefore keep the same order
    // and spacing.
    initAnimation(tag, pattern, frames, from, to, DONE_PROP + tag - TAG_PROP_AK);
}

void JHLayer::initAnimationFeiWen(int from, int to) {
    playProp(TAG_PROP_FEIWEN, "feiwen_%d.png", 14, "music/liwukiss.mp3", from, to);
}

void JHLayer::initAnimationGanBei(int from, int to) {
    playProp(TAG_PROP_GANBEI, "ganbei_%d.png", 9, "music/liwucheers.mp3", from, to);
}

void JHLayer::initAnimationDog(int from, int to) {
    playProp(TAG_PROP_DOG, "gou_%d.png", 9, "music/liwudogbite.mp3", from, to);
}

void JHLayer::initAnimationJiDan(int from, int to) {
    playProp(TAG_PROP_JIDAN, "jidan_%d.png", 13, "music/liwueggs.mp3", from, to);
}

void JHLayer::initAnimationShouQiang(int from, int to) {
    playProp(TAG_PROP_SHOUQIANG, "shouqiang_%d.png", 10, "music/shouqiang.mp3", from, to);
}

void JHLayer::initAnimationShouQiang_bullet(int from, int to) {
    // No sound here, because the weapon's own call has just started the shot.
    playProp(TAG_PROP_SHOUQIANG_HOLES, "sqdankong_%d.png", 9, nullptr, from, to);
}

void JHLayer::initAnimationWoShou(int from, int to) {
    playProp(TAG_PROP_WOSHOU, "wushou_%d.png", 15, "music/liwufriendly.mp3", from, to);
}

void JHLayer::initAnimationXianHua(int from, int to) {
    playProp(TAG_PROP_XIANHUA, "xianhua_%d.png", 22, "music/liwuflowers.mp3", from, to);
}

void JHLayer::initAnimationZhaDan(int from, int to) {
    playProp(TAG_PROP_ZHADAN, "zadan_%d.png", 11, "music/liwuboom.mp3", from, to);
}

void JHLayer::initAnimationFanQie(int from, int to) {
    playProp(TAG_PROP_FANQIE, "fanqie_%d.png", 8, "music/liwutomato.mp3", from, to);
}

void JHLayer::initAnimationAK(int from, int to) {
    playProp(TAG_PROP_AK, "AK_%d.png", 10, "music/AK47.mp3", from, to);
}

void JHLayer::initAnimationAK_bullet(int from, int to) {
    playProp(TAG_PROP_AK_HOLES, "AKdankong_%d.png", 10, nullptr, from, to);
}

// Gifts

void JHLayer::reqSelfGift(int64_t roleId, int giftId) {
    ControlCenter& model = controlCenter();
    model.send({MSG_SELF_GIFT, {{"roleID", roleId}, {"giftID", giftId}}}, true);
    // The gift flies at once, without waiting for the reply, so respSelfGift only has to redraw
    // the coins and show a text. A receiver who has left the table gets no flight.
    if (const PlayerInfo* const receiver = model.getPlayerInfoByID(roleId)) {
        initGiftForThreeSecond(giftId, model.seatNum, receiver->seatNum);
    }
    removeChild(TAG_JH_GAME_ANIMATION);
}

void JHLayer::respSelfGift(const Value& reply) {
    // The mere presence of lackMoney means refusal; its value is not read.
    if (reply.contains("lackMoney")) return reminderWordShowForOneSecond(rules::kTooPoorForGift);
    setPlayerChipCountShow(controlCenter().seatNum, false);
    reminderWordShowForOneSecond("送礼物成功");
}

void JHLayer::respOtherGift(const Value& push) {
    const PlayerInfo* const giver = controlCenter().getPlayerInfoByID(push["songID"].asInt64());
    const PlayerInfo* const receiver = controlCenter().getPlayerInfoByID(push["shouID"].asInt64());
    // Either of the two may have left before the push arrived, and then there is no seat to fly
    // from or to.
    if (!giver || !receiver) return;
    initGiftForThreeSecond(push["giftID"].asInt(), giver->seatNum, receiver->seatNum);
    setPlayerChipCountShow(giver->seatNum, false);
}

void JHLayer::initGiftForThreeSecond(int giftId, int fromSeat, int toSeat) {
    // Valid gifts run from 0 to kGiftCount - 1; the number comes from a push, so it is tested
    // before it picks a picture.
    if (giftId < 0 || giftId >= kGiftCount || !isSeat(fromSeat) || !isSeat(toSeat)) return;
    // One gift is in the air at a time: a new one takes the place of the one still flying.
    removeChild(TAG_GIFT);
    Sprite* const gift = addSprite(this, rules::giftPicture(giftId), avatarPosOf(fromSeat), TAG_GIFT);
    gift->setScale(0.6f);
    BaseUtil::RunAction_MoveTo(gift, 0.5f, avatarPosOf(toSeat), whenDone(gift, DONE_GIFT_FLIGHT));
}

}  // namespace jinhua
