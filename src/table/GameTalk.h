#pragma once

#include "table/TabbedPanel.h"

namespace engine {
class EditBox;
}

namespace jinhua {

/// The card table's chat panel: faces, VIP faces, phrases, a text box and what has been said. The draft, the
/// history and the cool-down are the table's, so they outlast it.
class GameTalk : public TabbedPanel {
public:
    GameTalk();
    static engine::Ref<GameTalk> create() { return engine::make<GameTalk>(); }

    /// The panel closes with its toast.
    void reminderWordShowForOneSecond(const std::string& text);

    /// A horn list and a horn text box, for a panel that is to double as the horn's.
    void initLaBaBg();
    void initEditBox();

private:
    void initHistory(const JHLayer& table, engine::Node* backdrop);
    void initPage(engine::Node* page, int chatTab) override;
    void initFaces(engine::Node* page);
    void initVipFaces(engine::Node* page);
    void initPhrases(engine::Node* page);
    void initTableViewShow(engine::Node* board);
    void sendVipFace(int face);
    void sendText();

    engine::EditBox* chatBox_;
};

}  // namespace jinhua
