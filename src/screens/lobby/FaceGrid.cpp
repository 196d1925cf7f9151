/*
 * Runs a grid of photo cells that slides in from the left edge and swaps faces by flipping. Each
 * tab has its own array of player ids, one position per cell, and the chosen tab decides which
 * array the cells read. Changes go into the arrays first; a flip looks up the id at its halfway
 * point, so what the array holds at that moment is what appears. The dimmer's visibility doubles
 * as the record of whether the board is pulled out.
 */
#include "screens/lobby/FaceGrid.h"

#include <algorithm>

#include "screens/common/Photos.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;
using namespace lobby;

namespace {

enum Tag { TAG_DIMMER = 39, TAG_TAB_BAR = 40, TAG_BOARD = 41, TAG_HANDLE = 100, TAG_ARROW = 101 };

constexpr int kOwnSlot = 0;
constexpr const char* kDefaultFace = "other/moren_nan.jpg";
constexpr const char* kNoName = "...";
constexpr Color kMarriedColor = {91, 246, 212};

constexpr float kWidthInView = 224;
constexpr float kCellGap = 5;
constexpr float kHalfFlipSeconds = 0.2f;
constexpr int kFlipAction = 1;

struct TabLook {
    const char* plate;
    float plateX;
    const char* caption;
    float captionX;
};

/// By `FaceMode`.
constexpr TabLook kTabs[] = {
    {"online_faces_bg.png", 6, "zxdr", 96},
    {"new_faces_bg.png", 168, "zjdl", 254},
    {"new_faces_bg.png", 324, "wdhy", 412},
};

std::string tabCaption(int mode, bool chosen) {
    return format("zhujiemian_gengduohaoyou_%s%s.png", kTabs[mode].caption, chosen ? "_anxia" : "");
}

// An online friend belongs to both the online and the friends tab, an offline friend only to the
// recent one.
bool belongsTo(FaceGrid::FaceMode mode, const RoleInfo& role) {
    if (mode == FaceGrid::FACES_RECENT) return role.getOnLine() == ROLE_OUT_LINE;
    return role.getOnLine() == ROLE_ON_LINE &&
           (mode == FaceGrid::FACES_ONLINE || role.getFriendType() == FRIEND_YES);
}

}  // namespace

FaceGrid::FaceGrid(Host host) : host_(std::move(host)), dimmer_(addDimmer(this, 0.6f, TAG_DIMMER)) {
    dimmer_->setVisible(false);
    // The own id fills the first slot of every tab, so the later slots are the ones left for other
    // players.
    for (FaceIds& ids : ids_) ids[kOwnSlot] = controlCenter().qjwyid;
    initBoard();
    initTabs();
    showOwnName();
    showOwnPhoto();
    schedule("randFanZhuanImage", 2.0f, [this](float) { randFanZhuanImage(); });
}

void FaceGrid::initBoard() {
    board_ = addSprite(this, "faces_bg.png", {}, TAG_BOARD, anchor::kBottomLeft);
    board_->setX(closedX());

    Sprite* const handle =
        addSprite(board_, "btn_updown_bg_norm.png", {board_->width(), board_->height() / 2 + 60}, TAG_HANDLE,
                  anchor::kTopLeft);
    buttons_.add(handle, press::none(), [this] { toggle(); });
    arrow_ = addSprite(board_, "arrow.png", handle->position() + Vec2(10, -handle->height() / 2), TAG_ARROW);
    arrow_->setRotation(180);

    for (int slot = 0; slot < kFaceCount; ++slot) {
        Sprite* const photo = addSprite(board_, kDefaultFace, {}, slot + 1);
        const int row = slot / kFaceColumns;
        const int column = slot % kFaceColumns;
        photo->setPosition({column * (photo->width() + kCellGap) + photo->width() / 2 + 4,
                            board_->height() - row * (photo->height() + kCellGap) - photo->height() / 2});
        buttons_.add(photo, press::scale(), [this, slot] { openProfile(slot); });

        const Vec2 namePlace = photo->centre() - Vec2(0, 44);
        addSprite(photo, "photo_bg.png", photo->centre());
        addSprite(photo, "bg_nick.png", namePlace);
        cells_[slot] = {photo, addLabel(photo, kNoName, regular(16), namePlace, 1)};
        cells_[slot].name->setMaxWidth(photo->width() - 4);
    }
}

// The bar is anchored by its right edge at x 0, so it starts wholly off the left side, and
// toggle() moves it in by its own width.
void FaceGrid::initTabs() {
    tabBar_ = addSprite(this, "buttons_bg.png", {0, height()}, TAG_TAB_BAR, anchor::kTopRight);
    for (const FaceMode mode : {FACES_ONLINE, FACES_RECENT, FACES_FRIENDS}) {
        const TabLook& look = kTabs[mode];
        tabs_[mode] = {addSprite(tabBar_, look.plate, {look.plateX, 42}, 1 + mode, anchor::kLeft),
                       addSprite(tabBar_, tabCaption(mode, false), {look.captionX, 42}, 11 + mode)};
        const PressLook lightCaption = [this, mode](Sprite&) {
            return press::picture(tabCaption(mode, true))(*tabs_[mode].caption);
        };
        buttons_.add(tabs_[mode].plate, lightCaption, [this, mode] { chooseTab(mode); });
    }
    showTabs();
}

// ---- Who is shown

void FaceGrid::rebuildIds(FaceMode mode) {
    const ControlCenter& model = controlCenter();
    FaceIds& ids = ids_[mode];
    // This sets all slots but the first to 0. The cells do not change here: the caller has to flip
    // them, as chooseTab() does.
    ids = {model.qjwyid};
    for (const Ref<RoleInfo>& role : model.roleInfos) {
        if (belongsTo(mode, *role) && model.isPhotoExist(role->getQjwyid(), false)) {
            ids[getArrNextNullIndex(ids)] = role->getQjwyid();
        }
    }
}

// A player may be seated in two tabs at once, but only the chosen tab has a cell to flip. Those
// already seated are skipped, so a repeated call adds nothing.
void FaceGrid::addPlayer(const RoleInfo& role) {
    for (const FaceMode mode : {FACES_ONLINE, FACES_RECENT, FACES_FRIENDS}) {
        FaceIds& ids = ids_[mode];
        if (!belongsTo(mode, role) || std::ranges::count(ids, role.getQjwyid()) > 0) continue;
        const int slot = getArrNextNullIndex(ids);
        ids[slot] = role.getQjwyid();
        if (mode == faceMode_) turnOver(slot);
    }
}

// The cell flips whichever tab is chosen, and then takes its face from that tab's list, not always
// from the one changed here.
void FaceGrid::dropOnlinePlayer(int64_t id) {
    for (int slot = kOwnSlot + 1; slot < kFaceCount; ++slot) {
        if (ids_[FACES_ONLINE][slot] != id) continue;
        ids_[FACES_ONLINE][slot] = 0;
        return overturnAndUpdataTexture(slot);
    }
}

void FaceGrid::showOwnName() {
    cells_[kOwnSlot].name->setText(controlCenter().name);
}

void FaceGrid::showOwnPhoto() {
    showPhoto(cells_[kOwnSlot].photo, controlCenter().qjwyid);
}

// ---- Flips

void FaceGrid::orbitUserHeadImage() {
    for (int slot = kOwnSlot + 1; slot < kFaceCount; ++slot) overturnAndUpdataTexture(slot);
    // The host is called as soon as the flips have been started, not once they have ended.
    host_.onAllFlipped();
}

/// Fan zhuan is a flip. Two cells in view flip to keep the lobby alive, by preference those without a face.
void FaceGrid::randFanZhuanImage() {
    if (board_->hasActions()) return;
    std::vector<int> faceless;
    for (int slot = kOwnSlot + 1; slot < kFaceCount; ++slot) {
        const bool inView = coversScreen() || std::ranges::count(kSlotsAlwaysInView, slot) > 0;
        if (inView && cells_[slot].photo->picture() == kDefaultFace) faceless.push_back(slot);
    }

    for (const int columnFromRight : {1, 2}) {
        if (!faceless.empty()) {
            overturnAndUpdataTexture(faceless[BaseUtil::randNum1(static_cast<int>(faceless.size()))]);
        } else if (coversScreen()) {
            overturnAndUpdataTexture(BaseUtil::randNum2(1, kFaceCount - 1));
        } else {
            // With the board closed, its right-hand columns are the ones in view. For row 1 the
            // first pass gives kFaceColumns - 1, the last slot of that row, and the second pass
            // kFaceColumns - 2, the slot beside it.
            overturnAndUpdataTexture(kFaceColumns * BaseUtil::randNum2(1, kFaceRows) - columnFromRight);
        }
    }
}

// The flag turns true again in callBackUpdataTexture(), at the half turn 0.2 seconds in, not at
// the end of the flip.
void FaceGrid::overturnAndUpdataTexture(int slot) {
    flipIdle_ = false;
    turnOver(slot);
}

/// The flip alone, for an arriving photo: the lobby's task button does not wait for these.
///
/// The orbit turns the cell by half a turn, which mirrors it, name and all. It is turned round once more
/// while it stands edge-on and shows nothing, so that neither half of the flip is seen mirrored.
void FaceGrid::turnOver(int slot) {
    Sprite* const photo = cells_[slot].photo;
    // An earlier flip may be cut short here, so the cell starts again unturned. The orbit goes
    // from 0 to 90 and from 90 to 180; with the 180 added in between, the cell ends at 360 and
    // faces front.
    photo->setRotationY(0);
    photo->setOrbit(0);
    photo->stopAction(kFlipAction);
    photo->runAction(act::sequence({act::orbit(kHalfFlipSeconds, 0, 90), act::call([this, slot] {
                                        cells_[slot].photo->setRotationY(180);
                                        callBackUpdataTexture(slot);
                                    }),
                                    act::orbit(kHalfFlipSeconds, 90, 90)}),
                     kFlipAction);
}

/// The cell stands edge-on, and takes the face that it should have.
void FaceGrid::callBackUpdataTexture(int slot) {
    flipIdle_ = true;
    const Cell& cell = cells_[slot];
    // The id is read now and not when the flip began, so a tab chosen meanwhile counts. An id of 0
    // is an empty slot; a photo that showPhoto() cannot show falls back to the default face as
    // well.
    const int64_t id = ids_[faceMode_][slot];
    if (id <= 0 || !showPhoto(cell.photo, id)) cell.photo->setTexture(kDefaultFace);

    const RoleInfo* const role = id > 0 ? controlCenter().getRoleInfoByID(id) : nullptr;
    const bool named = role && !role->getName().empty();
    cell.name->setText(named ? role->getName() : kNoName);
    cell.name->setColor(named && role->getLblcharqjwyid() != kNoUser ? kMarriedColor : kWhite);
}

// ---- The finger

bool FaceGrid::began(Vec2 point) {
    // The buttons are asked first: in the reverse order an open board would keep the press from
    // reaching them.
    return buttons_.began(point) || coversScreen();
}

bool FaceGrid::ended(const Touch& touch) {
    // Stored before the buttons act, because openProfile() runs from there and compares it with
    // the cell.
    touchBegin_ = touch.start;
    return buttons_.ended(touch.location) || coversScreen();
}

float FaceGrid::closedX() const {
    // A board 900 wide would rest at 224 - 900 = -676, which leaves its rightmost 224 in view.
    return kWidthInView - board_->width();
}

void FaceGrid::toggle() {
    if (board_->hasActions()) return;
    // The dimmer switches before the slide begins, so coversScreen() already tells the state being
    // moved to. The cells flip once the board has arrived, 0.5 seconds later.
    const bool opens = !coversScreen();
    dimmer_->setVisible(opens);
    arrow_->setRotation(opens ? 0 : 180);
    BaseUtil::RunAction_MoveTo(tabBar_, 0.3f, {opens ? tabBar_->width() : 0, tabBar_->y()});
    BaseUtil::RunAction_MoveTo(board_, 0.5f, {opens ? 0 : closedX(), board_->y()},
                               [this] { orbitUserHeadImage(); });
}

/// Only a tab that can be chosen has its plate.
void FaceGrid::showTabs() {
    for (int mode = 0; mode < kModeCount; ++mode) {
        tabs_[mode].plate->setVisible(mode != faceMode_);
        tabs_[mode].caption->setPicture(tabCaption(mode, mode == faceMode_));
    }
}

// Friends are gathered anew on each choice, while the other tabs keep the lists they have. The
// mode is set before the rest because rebuilding aside, showTabs() and the flips read it.
void FaceGrid::chooseTab(FaceMode mode) {
    if (tabBar_->hasActions()) return;
    faceMode_ = mode;
    if (mode == FACES_FRIENDS) rebuildIds(mode);
    showTabs();
    orbitUserHeadImage();
}

void FaceGrid::openProfile(int slot) {
    // A finger that has slid onto a face, as at the end of a swipe, does not mean it.
    if (!BaseUtil::PointInSpriteFrame(cells_[slot].photo, touchBegin_)) return;
    const int64_t id = ids_[faceMode_][slot];
    if (slot == kOwnSlot) {
        host_.openOwnProfile();
    } else if (id > 0 && faceMode_ != FACES_RECENT) {
        host_.lookUp(id);
    }
}

}  // namespace jinhua
