// The chat faces, in the order of their sounds.

#include "kit/Kit.h"

namespace art {

ART_SHEET(Common) {
    sheet.addSeries("game_face%d.png", 1, 16, [](Frame frame) {
        constexpr const char* kFaces[] = {"😊", "😆", "😭", "😡",    "😲",    "😍", "😎", "😅",
                                          "😴", "😵", "😜", "🤑", "🤔", "😱", "😘", "😞"};
        return glyph(kFaces[frame.index], 84).shadowed().framed(92, 92);
    });
}

}  // namespace art
