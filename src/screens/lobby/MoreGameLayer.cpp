/*
 * Shows six game tiles on two swiped pages, with dots that mark the current page. A touch goes to
 * the pager first, and only one that was no swipe reaches the tiles as a tap. The tycoon tile
 * enters a room through the checks of RoomScreen, while the others answer with a toast. A
 * successful fruit machine reply switches the scene.
 */
#include "screens/lobby/MoreGameLayer.h"

#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag {
    TAG_BANNER = 2,
    TAG_TILES = 3,
    TAG_BACK = 4,
    TAG_FIRST_DOT = 5,
    TAG_CURRENT_DOT = 7,
    // The last tag in use here: the base class takes 8 to 11 for its prompts and 12 for the shop.
    TAG_FIRST_PROMPT = 8
};

constexpr int kTileCount = 6;
constexpr int kTycoonTile = 1;
constexpr int kLastAnnouncedTile = 3;
constexpr int kPageCount = 2;

Vec2 dotOf(int page) {
    return {460 + 40 * page, 46};
}

}  // namespace

MoreGameLayer::MoreGameLayer()
    : RoomScreen({{{0.4f, 1.8f, 0.6f},
                   {0.6f, 2.2f, 0.4f},
                   {0.5f, 2.0f, 0.4f},
                   {0.6f, 2.4f, 0.5f},
                   {0.4f, 2.2f, 0.5f},
                   {0.4f, 1.8f, 0.6f},
                   {0.2f, 2.2f, 0.4f},
                   {0.5f, 2.0f, 0.4f},
                   {0.3f, 2.6f, 0.6f},
                   {0.4f, 3.0f, 0.8f}}},
                 TAG_FIRST_PROMPT, SHOP_OPEN_BAOXIANG) {
    observe(MSG_ENTER_FRUIT_MACHINE, &MoreGameLayer::respEnterFruitMachine);
    addSprite(this, "gengduohuodong_bj.jpg", {480, 640}, TAG_BANNER, anchor::kTop);
    addBackButton(this, TAG_BACK, [] { SceneManage::SWitchToScene(SCENE_LOBBY, ANIM_FADE, 0.5f); });

    Node* const tiles = add(Node::create(), TAG_TILES);
    for (int number = 1; number <= kTileCount; ++number) {
        Sprite* const tile = addSprite(tiles, format("gengduo_0%d.png", number),
                                       {30 + 290 * (number - 1), 92}, number, anchor::kBottomLeft);
        tile->setScale(0.8f);
        buttons_.add(tile, press::none(), [this, number] { chooseTile(number); });
    }

    for (int page = 0; page < kPageCount; ++page)
        addSprite(this, "zjm_xuanchuantu_yeshu.png", dotOf(page), TAG_FIRST_DOT + page);
    Sprite* const currentDot =
        addSprite(this, "zjm_xuanchuantu_yeshu_xuanzhong.png", dotOf(0), TAG_CURRENT_DOT);
    // The pager moves the common parent of the tiles, so they travel together. Tiles are 290
    // apart, which puts the fourth at x 900; one step of -820 brings it to 80, near the left edge.
    pager_ = SwipePager(
        tiles, {.area = {{}, size()}, .step = {-820, 0}, .pageCount = kPageCount, .swipeSeconds = 0.3f});
    pager_.onPage = [currentDot](int page) { currentDot->setPosition(dotOf(page)); };
}

void MoreGameLayer::chooseTile(int number) {
    if (number == kTycoonTile) return chooseRoom(ROOM_FUHAO);
    // Tiles 2 and 3 are announced as coming soon, 4 to 6 as not yet open.
    reminderWordShowForOneSecond(number <= kLastAnnouncedTile ? "即将开启，敬请期待" : "该游戏尚未开启");
}

void MoreGameLayer::reqEnterFruitMachine() {
    controlCenter().send({MSG_ENTER_FRUIT_MACHINE}, true);
}

void MoreGameLayer::respEnterFruitMachine(const Value& reply) {
    if (reply["error"].asInt() != RESULT_OK) return reminderWordShowForOneSecond("出现错误，请重试");
    SceneManage::SWitchToScene(SCENE_FRUIT_MACHINE, ANIM_FADE, 0.5f);
}

bool MoreGameLayer::ccTouchBegan(const Touch& touch) {
    pager_.began();
    return Panel::ccTouchBegan(touch);
}

void MoreGameLayer::ccTouchMoved(const Touch& touch) {
    pager_.moved(touch);
}

void MoreGameLayer::ccTouchEnded(const Touch& touch) {
    // When the pager reports a swipe, the pressed tile is let go without its action. Otherwise the
    // touch ends as usual and may count as a tap.
    pager_.ended(touch) ? buttons_.release() : Panel::ccTouchEnded(touch);
}

}  // namespace jinhua
