#pragma once

#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "screens/common/Panel.h"

namespace jinhua {

class FruitMachine;

/// The fruit machine's chat: the own lines and the horn messages heard so far, under a text box.
/// A touch beside it closes it.
class FruitMachineTalk : public Panel {
public:
    /// It is to be a child of `machine`, which keeps its draft and paces its lines.
    explicit FruitMachineTalk(FruitMachine& machine);
    static engine::Ref<FruitMachineTalk> create(FruitMachine& machine) {
        return engine::make<FruitMachineTalk>(machine);
    }

private:
    void send();
    void reqSelfTableChat(const std::string& line);
    void respSelfTableChat(const engine::Value& reply);
    void reminderWordShowForOneSecond(const std::string& text);
    void onTouchEndedElsewhere(const engine::Touch& touch) override;

    FruitMachine& machine_;
    engine::Sprite* board_;
    engine::TableView* lines_;
    engine::EditBox* box_;
    /// The line of the last send, until its reply.
    std::string pendingText_;
};

}  // namespace jinhua
