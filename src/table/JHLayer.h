#pragma once

#include <array>
#include <list>
#include <optional>

#include "model/PlayerInfo.h"
#include "model/PokerCard.h"
#include "screens/common/Panel.h"
#include "table/SeatLayout.h"
#include "table/TableTags.h"
#include "toolkit/Sheet.h"

namespace jinhua {

class HornStrip;

enum ExitRoomMode : int {
    EXIT_LIKAI = 0,     ///< leave
    EXIT_HUANZHUO = 1,  ///< change tables
    EXIT_BEITI = 2,     ///< kicked
};

/// A pause that the player must keep between two uses of something.
struct CoolDown {
    float seconds;
    bool active = false;
    float elapsed = 0;

    void start() { active = true; }
    void update(float dt) {
        if (active && (elapsed += dt) >= seconds) *this = {seconds};
    }
};

/// The card table. It mirrors the table that the model holds: the server decides turns, amounts and winners,
/// the decoder writes them into the model, and this layer animates them and guards the buttons.
///
/// Every seat is a server seat; a number that is no seat is ignored. Each heading below names its file.
class JHLayer : public Panel {
public:
    // ---- JHLayer.cpp: the scene, its fixed widgets and its short messages

    JHLayer();
    ~JHLayer() override;
    static engine::Ref<JHLayer> create() { return engine::make<JHLayer>(); }
    static engine::Ref<engine::Scene> scene();
    static void enterJHScene();
    /// The table of the running scene, or null.
    static JHLayer* running();

    /// The table's toast.
    void reminderWordShowForOneSecond(const std::string& text);

    // ---- JHLayerEffects.cpp: what follows an animation

    /// `code` is a `TableCallback`.
    void ActionCallFun(engine::Node* node, int code);
    /// The completion callback for an action that runs on `node`.
    std::function<void()> whenDone(engine::Node* node, int code);
    /// Plays the pictures at `position`, in place of any child with that tag, and then calls back `code`.
    engine::Sprite* playFrames(int tag, std::vector<std::string> pictures, float secondsPerFrame,
                               engine::Vec2 position, int code);

    // ---- JHLayerSync.cpp: snapshots, players who come and go, and leaving

    void reqTableInfo();
    void reqExitRoom(int ifchangetable, int ifbeiti = 0, int iTableNum = 0, int64_t iTiRenZheQjwyid = 0,
                     int iTiRenZheSeatNum = 0, int64_t iBeiTiZheQjwyid = 0, int iBeiTiZheSeatNum = 0);
    void reqChangeRoom();
    void reqReconnectTable();
    /// Drops the messages that wait and asks for the table anew.
    void respBackEnterFront(const engine::Value& seconds = {});
    /// Goes to the room choice, or to a new table, without asking the server.
    void leaveTable(int mode);

    // ---- JHLayerSeats.cpp

    /// Clears the seat of the player who was kicked, unless another has taken it since.
    void palyerLeaveforThreeSeconds();

    // ---- JHLayerCards.cpp

    /// Starts the deal (fa pai).
    void faPai();

    // ---- JHLayerChips.cpp

    /// Refreshes the coins of that seat, or of all.
    void setPlayerChipCountShow(int seat, bool all);

    // ---- State

    std::array<SeatLayout, kSeatCount> seatLayouts;
    bool tableActive = true;  ///< until the table is left
    int exitMode = EXIT_LIKAI;
    CoolDown chatCoolDown{6};
    CoolDown kickCoolDown{5};
    bool reliefRequested = false;
    int kickerSeat = kNoSeat;
    int kickedSeat = kNoSeat;
    int64_t kickerId = 0;
    int64_t kickedId = 0;

private:
    void init();

    std::list<Sheet> sheets_;
    HornStrip* ticker_ = nullptr;
    std::optional<Sheet> upgradeSheet_;
    std::optional<Sheet> yaManSheet_;
};

}  // namespace jinhua
