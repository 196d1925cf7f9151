/*
 * Lays out four room cards over the shared backdrop and passes a tapped card's room to chooseRoom.
 * On opening it also turns a pending kick from a table into a tip. A player too rich for the
 * chosen room is sent to any room after acknowledging the prompt.
 */
#include "screens/lobby/SelectLevel.h"

#include "screens/common/Screen.h"
#include "screens/common/TipLayer.h"
#include "screens/start/LoadingLayer.h"

namespace jinhua {

using namespace engine;

namespace {

// The gap from 7 to 11 belongs to the prompts and the shop of RoomScreen, so the advert starts at
// 12.
enum Tag { TAG_CARDS = 2, TAG_BACK = 3, TAG_TITLE = 4, TAG_FIRST_PROMPT = 7, TAG_ADVERT = 12 };

constexpr RoomType kCardRooms[] = {ROOM_XINSHOU, ROOM_ZHONGJI, ROOM_GAOJI, ROOM_FUHAO};

class Advert : public Panel {
public:
    Advert() {
        static constexpr struct {
            const char* picture;
            Vec2 closeButton;
        } kAdverts[] = {
            {"meili.png", {844, 530}},
            {"default0_1.png", {844, 530}},
            {"dengji.png", {844, 530}},
            {"chongzhiyoujiang_mianban.png", {880, 480}},
        };
        // Both bounds can come up, hence the size less one: 0 to 3 for four adverts. Each entry
        // carries the place of its own close button, as the pictures differ.
        const auto& advert = kAdverts[BaseUtil::randNum2(0, std::size(kAdverts) - 1)];
        addDimmer(this, 0.4f);
        addSprite(this, advert.picture, {480, 320});
        addButton(this, "guanbianniu.png", advert.closeButton, kNoTag, press::down(), closing());
    }
};

}  // namespace

SelectLevel::SelectLevel()
    : RoomScreen({{{0.4f, 1.8f, 0.6f},
                   {0.6f, 2.2f, 0.5f},
                   {0.5f, 2.0f, 0.4f},
                   {0.6f, 2.4f, 0.8f},
                   {0.4f, 2.4f, 0.4f},
                   {0.4f, 1.8f, 0.6f},
                   {0.2f, 2.2f, 0.4f},
                   {0.5f, 2.0f, 0.5f},
                   {0.4f, 2.2f, 0.4f},
                   {0.4f, 2.6f, 0.6f}}},
                 TAG_FIRST_PROMPT, SHOP_OPEN_ZUANSHI) {
    add(TipLayer::create(), TAG_TIP_LAYER);
    addSprite(this, "xuanzefangjian_biaoti.png", {480, 578}, TAG_TITLE);
    addBackButton(this, TAG_BACK, [] { LoadingLayer::goTo(SCENE_LOBBY, 0.1f); });

    Node* const cards = add(Node::create(), TAG_CARDS);
    int number = 0;
    for (const RoomType room : kCardRooms) {
        // The corner uses the number before the increment, the picture and tag the number after
        // it. The first card thus stands at x 0 with picture 01 and tag 1, the fourth at x 720
        // with 04.
        const Vec2 corner{240 * number++, 120};
        Sprite* const card =
            addSprite(cards, format("xuanzefangjian_0%d.png", number), corner, number, anchor::kBottomLeft);
        buttons_.add(card, press::opacity(180), [this, room] { chooseRoom(room); });
    }
    tellOfKick();
}

void SelectLevel::tellOfKick() {
    ControlCenter& model = controlCenter();
    if (!model.kickedOut || model.kickerName.empty()) return;
    model.addTip(std::nullopt, "", format("您被“%s”一招无影脚华丽丽的踢出了房间", model.kickerName),
                 TIP_PLAIN);
    // Cleared once the tip is added, so the next visit does not repeat it. A kick without a name
    // returns earlier and leaves the flag set.
    model.kickedOut = false;
}

void SelectLevel::onTooRichAcknowledged() {
    // Calls reqEnterRoom and not chooseRoom, so the coin check that led to the prompt is not run
    // again.
    reqEnterRoom(ROOM_ANY);
}

void SelectLevel::initGuangGao() {
    add(make<Advert>(), TAG_ADVERT);
}

}  // namespace jinhua
