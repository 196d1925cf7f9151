#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace jinhua {

/// The colour of a broadcast line of that `BoardKind`.
engine::Color hornColor(int kind);

/// The window through which the broadcast board's lines scroll, one after the other; placed by its corner.
class HornStrip : public engine::ClipNode {
public:
    /// A new line enters at `entryX`, and runs at the height `lineY`.
    HornStrip(engine::Size window, float entryX, float lineY);
    static engine::Ref<HornStrip> create(engine::Size window, float entryX, float lineY = 0) {
        return engine::make<HornStrip>(window, entryX, lineY);
    }

    /// The line is hidden while the horn panel's text box lies over it.
    void setLineVisible(bool visible) { line_->setVisible(visible); }

private:
    void clipLabelRollText(float seconds);
    void showFirstEntry();

    float entryX_;
    engine::Label* line_;
};

}  // namespace jinhua
