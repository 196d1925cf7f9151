// The five seats of the card table: who sits there, and the marks beside them.

#include <algorithm>

#include "screens/common/Photos.h"
#include "screens/common/ProgressBar.h"
#include "screens/common/Screen.h"
#include "table/JHLayer.h"
#include "toolkit/CCUtil.h"

namespace jinhua {

using namespace engine;

namespace {

// Looked, folded and lost marks share this place above the cards, so a seat may show only one of
// them.
constexpr Vec2 kMarkOffset{0, 60};

// White covers three cases: an empty seat, a player without an id and an unknown sex.
Color nameColor(const PlayerInfo* player) {
    if (!player || player->lblcharqjwyid == kNoUser) return kWhite;
    if (player->sex == SEX_FEMALE) return {255, 0, 255};
    return player->sex == SEX_MALE ? Color{91, 246, 212} : kWhite;
}

}  // namespace

void JHLayer::initPlayerData() {
    ControlCenter& model = controlCenter();
    // Must come first: all that follows reads its positions from these layouts, which depend on
    // the own seat.
    for (int seat = 0; seat < kSeatCount; ++seat) seatLayouts[seat] = SeatLayout::at(seat, model.seatNum);
    makeCards();
    for (const PlayerInfo* player : model.playerInfos) {
        const int seat = player->seatNum;
        initInGamePlayerInfo(seat, player->qjwyid, player->level, player->getPlayerJB(), player->getName());
        setPlayerBetCountShow(seat);
        // Ready marks are drawn for the others only; the own state shows in the ready button.
        if (!handRuns() && seat != model.seatNum && player->status == SEAT_READY) initZhunBeiStateShow(seat);
    }

    if (handRuns()) {
        showHandFigures();
        BackInGamIngCleanPoker();
        // Whoever enters a hand that is under way does not know the own cards.
        if (getMePlayStatus() == SEAT_IN_HAND) {
            pushSelfQiPai();
            initQiPaiAndShow(model.seatNum);
        }
        layOutPot();
    } else {
        showReadyButton();
        // Called whatever the table state, since initCountDown_new itself turns down a wrong state
        // or time.
        initCountDown_new(static_cast<float>(model.readyCountdown));
    }
    playEntrance(model.seatNum);
    scheduleSmallPhotos();
}

void JHLayer::initInGamePlayerInfo(int seat, int64_t id, int level, int64_t coins, const std::string& name) {
    if (!isSeat(seat)) return;
    // Every match, not only the first in seat order: a player shown elsewhere would otherwise leave the seat
    // being drawn, or that other seat, showing two players at once.
    for (const SeatLayout& shown : seatLayouts) {
        // If a player moves from seat 1 to seat 3, entry 1 matches by id and entry 3 by seat, and
        // both are cleared. The call rewrites the very entry that the loop is looking at, which
        // works because the seat is passed by value.
        if (shown.playerId == id || shown.seat == seat) removeLeavePlayData(shown.seat);
    }

    const ControlCenter& model = controlCenter();
    const PlayerInfo* const player = model.getPlayerInfoBySeat(seat);
    const bool own = seat == model.seatNum;
    // Taken after the loop above, which resets the layout of this seat; values written earlier
    // would be lost.
    SeatLayout& layout = seatLayouts[seat];
    layout.seat = seat;
    layout.playerId = id;
    layout.level = level;

    // The own sex comes from the model itself, and it also stands in when the seat has no player
    // record.
    const int sex = own || !player ? model.sex : player->sex;
    Sprite* const avatar = addAt(this, makeAvatar(id, sex), layout.avatarPos, TAG_AVATAR + seat);
    addLabel(avatar, getShortererNum(coins), regular(20), {50, -22}, TAG_AVATAR_COINS)->setMaxWidth(104);
    // Nobody can send a gift to themselves, so the own avatar has no gift button.
    if (!own) addSprite(avatar, "zhuomian_liwu_anniu.png", layout.giftButtonPos, TAG_AVATAR_GIFT_BUTTON);
    updataVipImage(seat);

    Sprite* const betBox = addSprite(this, "bet_bg.png", layout.betBoxPos, TAG_BET_BOX + seat);
    // Starts at 0 even in mid-hand; initPlayerData calls setPlayerBetCountShow right afterwards
    // for the real figure.
    addLabel(betBox, "0", regular(20), betBox->centre(), TAG_BET_LABEL)->setMaxWidth(betBox->width() - 56);

    Sprite* const plate = addSprite(this, "gerenxinxi_diban.png", layout.avatarPos, TAG_NAME_PLATE + seat);
    const float middle = plate->width() / 2;
    // At 175 and 159 rather than 150 and 134: with 100-point photos and the coins at (50, -22) below them, a
    // plate that holds all three would put a title at 134 on the photo.
    addLabel(plate, name, bold(16, nameColor(player)), {middle, 175}, TAG_PLATE_NAME)
        ->setMaxWidth(plate->width() - 12);
    addLabel(plate, model.getLevelName(level), bold(16, {255, 215, 0}), {middle, 159}, TAG_PLATE_TITLE);
}

void JHLayer::updataVipImage(int seat) {
    const PlayerInfo* const player = controlCenter().getPlayerInfoBySeat(seat);
    Node* const avatar = player ? child(TAG_AVATAR + seat) : nullptr;
    if (!avatar) return;
    // The old badge goes before the level is tested, so a player who drops to level 0 loses it.
    avatar->removeChild(TAG_AVATAR_VIP);
    if (player->vipLevel <= 0) return;
    // Levels above kMaxVipLevel share the highest badge, because the number is part of the
    // picture's name.
    addSprite(avatar, format("vip%d.png", std::min(player->vipLevel, kMaxVipLevel)), {0, avatar->height()},
              TAG_AVATAR_VIP, anchor::kTopLeft);
}

// Clears only what is drawn; the player list in the model stays as it is. Calling it for an empty
// seat does no harm.
void JHLayer::removeLeavePlayData(int seat) {
    if (!isSeat(seat)) return;
    const ControlCenter& model = controlCenter();
    seatLayouts[seat] = SeatLayout::at(seat, model.seatNum);
    hideCards(seat);
    for (const int tag : {TAG_NAME_PLATE, TAG_AVATAR, TAG_BET_BOX, TAG_LOOKED_MARK, TAG_FOLDED_MARK,
                          TAG_READY_MARK, TAG_LOST_MARK, TAG_COMPARE_ARROW}) {
        // Tags are a base plus the seat number, so the bases must lie at least kSeatCount apart.
        removeChild(tag + seat);
    }
    // Banker mark and turn ring exist once for the whole table, so they go only if they belong to
    // this seat.
    if (seat == model.bankerSeat) removeChild(TAG_BANKER_MARK);
    if (seat == model.actingSeat) removeChild(TAG_TURN_RING);
}

void JHLayer::palyerLeaveforThreeSeconds() {
    const PlayerInfo* const player = controlCenter().getPlayerInfoBySeat(kickedSeat);
    // Somebody else may have sat down since the kick. The seat is cleared only if it is empty or
    // still holds the kicked player.
    if (!player || player->qjwyid == kickedId) removeLeavePlayData(kickedSeat);
}

void JHLayer::playEntrance(int seat) {
    initAnimation(TAG_ENTRANCE, "jin_%d.png", 7, seat, seat, DONE_ENTRANCE);
}

// Level and experience

void JHLayer::UpdataLevelExperShow(int seat) {
    if (!isSeat(seat)) return;
    const bool own = seat == controlCenter().seatNum;
    // For other seats the caller has already seen the level rise. For the own seat it is checked
    // here, against the level last shown.
    if (!own || shownLevel < controlCenter().level) {
        // The sprite sheet is loaded at the first level-up and then kept for later ones.
        if (!upgradeSheet_) upgradeSheet_.emplace("Upgrade");
        playSound("music/upgrade.mp3");
        initAnimation(TAG_LEVEL_UP, "shengji_%d.png", 11, seat, seat, DONE_LEVEL_UP);
    }
    // After the comparison above, because showExperience overwrites shownLevel and the rise would
    // no longer be noticed.
    if (own) showExperience();
}

void JHLayer::showExperience() {
    const ControlCenter& model = controlCenter();
    shownLevel = model.level;
    setText(childAs<Label>(TAG_EXP_BAR, TAG_EXP_LEVEL), format("Level-%d", model.level));
    setText(childAs<Label>(TAG_EXP_BAR, TAG_EXP_POINTS),
            format("Exp:%d/%d", model.exp, model.getExpMaxOfLevel(model.level)));
    fillBar(childAs<Sprite>(TAG_EXP_BAR, TAG_EXP_FILL), model.getExpRate());
}

// Photos

void JHLayer::scheduleSmallPhotos() {
    scheduleOnce("reqSmallPhoto", 1.0f, [this] { reqSmallPhoto(); });
}

void JHLayer::reqSmallPhoto() {
    ControlCenter& model = controlCenter();
    for (const PlayerInfo* player : model.playerInfos) {
        // Only photos not yet stored are requested, so calling this again costs nothing for known
        // players.
        if (!model.isPhotoExist(player->qjwyid, false)) model.reqPassPhoto(player->qjwyid, false);
    }
}

void JHLayer::respSmallPhoto(const Value& tag) {
    constexpr size_t kPrefixLength = 2;  // "s_"
    const std::string text = tag.asString();
    // A tag such as "s_1234" gives the id 1234. The length is tested, so a bare "s_" is ignored,
    // but the two letters themselves are not compared.
    if (text.size() > kPrefixLength) refreshPhoto(CCUtil::changeCCStringToInt64(text.substr(kPrefixLength)));
}

void JHLayer::updateSmallPhoto(const Value& id) {
    refreshPhoto(id.asInt64());
}

void JHLayer::refreshPhoto(int64_t id) {
    // The photo may arrive after its owner has left, and then there is no avatar to put it on.
    if (const PlayerInfo* player = controlCenter().getPlayerInfoByID(id)) {
        showPhoto(childAs<Sprite>(TAG_AVATAR + player->seatNum), id);
    }
}

// Marks

void JHLayer::initZhunBeiStateShow(int seat) {
    if (!isSeat(seat)) return;
    // Without a player record only the voice is left out; the mark is still drawn.
    if (const PlayerInfo* player = controlCenter().getPlayerInfoBySeat(seat)) {
        playSound(player->sex == SEX_FEMALE ? "music/f_fapai.mp3" : "music/m_fapai.mp3");
    }
    replaceSprite("wanjiazhunbei.png", seatLayouts[seat].cardsPos, TAG_READY_MARK + seat);
}

void JHLayer::initKanPaiAndShow(int seat) {
    if (!isSeat(seat)) return;
    const SeatLayout& layout = seatLayouts[seat];
    replaceSprite("wanjiakanpai.png", layout.cardsPos + kMarkOffset, TAG_LOOKED_MARK + seat);
    showRisingWord("huakuang_kanpai.png", layout.avatarPos, TAG_LOOK_WORD + seat, DONE_LOOK_WORD + seat);
}

void JHLayer::initQiPaiAndShow(int seat) {
    // The rising word depends on the mark: with a bad seat or no hand under way, neither appears.
    if (!showOutMark("wanjiaqipai.png", TAG_FOLDED_MARK, seat)) return;
    showRisingWord("huakuang_qipai.png", seatLayouts[seat].avatarPos + Vec2(0, 40), TAG_FOLD_WORD + seat,
                   DONE_FOLD_WORD + seat);
}

void JHLayer::initTaoTaiStateShow(int seat) {
    showOutMark("wanjiashibai.png", TAG_LOST_MARK, seat);
}

bool JHLayer::showOutMark(const char* picture, int firstTag, int seat) {
    if (!isSeat(seat)) return false;
    // Before the check for a running hand, so that between hands the call still clears an old mark
    // of this kind.
    removeChild(firstTag + seat);
    if (!handRuns()) return false;
    // A folded or beaten player no longer shows as having looked, and the new mark takes that
    // place.
    for (const int tag : {TAG_LOOKED_MARK, TAG_FOLDED_MARK, TAG_LOST_MARK}) removeChild(tag + seat);
    addSprite(this, picture, seatLayouts[seat].cardsPos + kMarkOffset, firstTag + seat);
    return true;
}

void JHLayer::initJiaZhuAndShow(int seat) {
    if (!isSeat(seat) || !handRuns()) return;
    showRisingWord("huakuang_jiazhu.png", seatLayouts[seat].avatarPos, TAG_RAISE_WORD + seat,
                   DONE_RAISE_WORD + seat);
}

void JHLayer::initGenZhuAndShow(int seat) {
    if (!isSeat(seat) || !handRuns()) return;
    showRisingWord("huakuang_genzhu.png", seatLayouts[seat].avatarPos, TAG_FOLLOW_WORD + seat,
                   DONE_FOLLOW_WORD + seat);
}

void JHLayer::showRisingWord(const char* picture, Vec2 start, int tag, int code) {
    // Tag and finishing code both carry the seat, so words can rise at several seats at once. A
    // second word of the same kind at one seat replaces the first.
    Sprite* const word = replaceSprite(picture, start, tag);
    // The word climbs 150 points while it fades, and after one second whenDone reports the code.
    BaseUtil::RunAction_FadeAndMoveTo(word, 1.0f, start + Vec2(0, 150), whenDone(word, code));
}

}  // namespace jinhua
