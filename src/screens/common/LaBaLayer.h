#pragma once

#include <functional>
#include <string>

#include "screens/common/Panel.h"

namespace jinhua {

enum LaBaMode : int { LABA_MODE_LIST = 0, LABA_MODE_SEND = 1 };
/// The screen that opens the horn panel; it decides where the panel lies.
enum LaBaHost : int { LABA_HOST_LOBBY = 0, LABA_HOST_JH = 1, LABA_HOST_SGJ = 2 };

/// La ba is the horn, the paid broadcast to all players. The panel either lists the board's latest lines or
/// lays a text box over the host's horn strip.
class LaBaLayer : public Panel {
public:
    struct Host {
        LaBaHost screen;
        /// Sends the finished line, which starts with the player's name.
        std::function<void(const std::string& content)> send;
        /// The panel has closed itself: the host shows its scrolling line again.
        std::function<void()> restore;
    };

    LaBaLayer(LaBaMode mode, Host host);
    static engine::Ref<LaBaLayer> create(LaBaMode mode, Host host) {
        return engine::make<LaBaLayer>(mode, std::move(host));
    }

private:
    void initLaBaBg();
    void initEditBox();
    void send(const std::string& text);
    /// Closes the panel when it has gone.
    void reminderWordShowForOneSecond(const std::string& text);
    void close();
    void onTouchEndedElsewhere(const engine::Touch& touch) override;

    Host host_;
    engine::Sprite* list_ = nullptr;
    bool canSend_ = true;
};

}  // namespace jinhua
