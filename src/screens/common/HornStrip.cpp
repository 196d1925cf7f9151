#include "screens/common/HornStrip.h"

#include "engine/scene/Build.h"
#include "model/ControlCenter.h"
#include "model/GlobalClient.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_LINE = 1;
constexpr float kPointsPerSecond = 80;

constexpr Color kKindColors[] = {
    kWhite,         {242, 1, 1},     kWhite,         {230, 19, 255}, {245, 139, 50}, {38, 217, 38},
    {245, 139, 50}, {159, 255, 143}, {51, 247, 212}, {212, 14, 125}, {243, 247, 51},
};

}  // namespace

Color hornColor(int kind) {
    return kind >= 0 && kind < std::ssize(kKindColors) ? kKindColors[kind] : kWhite;
}

HornStrip::HornStrip(Size window, float entryX, float lineY)
    : ClipNode(window),
      entryX_(entryX),
      line_(addLabel(this, "", bold(30), {0, lineY}, TAG_LINE, anchor::kBottomLeft)) {
    showFirstEntry();
    schedule("clipLabelRollText", 0, [this](float seconds) { clipLabelRollText(seconds); });
}

void HornStrip::clipLabelRollText(float seconds) {
    line_->setX(line_->x() - kPointsPerSecond * seconds);
    if (line_->x() + line_->width() >= 0) return;
    controlCenter().updateReceiveBoardInfos();
    showFirstEntry();
    line_->setX(entryX_);
}

void HornStrip::showFirstEntry() {
    const auto& board = controlCenter().receiveBoardInfos;
    BoardInfo entry = board.empty() ? BoardInfo() : board.front();
    for (char& character : entry.text) {
        if (character == '\n') character = ' ';
    }
    line_->setText(entry.text);
    line_->setColor(hornColor(entry.kind));
}

}  // namespace jinhua
