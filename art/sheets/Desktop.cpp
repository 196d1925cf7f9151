// What the desktop adds to the game: the window's icon, and the box that simulates payments and sharing.

#include "kit/Kit.h"

namespace art {

ART_SHEET(Desktop) {
    sheet.addLoose("desktop/icon.png", chip(128, kRed, "金"));
    sheet.addLoose("desktop/box.png", dialog(580, 360).put(divider(540), 290, 272));
    for (const auto& [name, tone] : {std::pair{"confirm", kGreen}, {"cancel", kBlue}}) {
        const Picture face = button(200, 66, tone);
        sheet.addLoose(std::string("desktop/") + name + ".png", face);
        sheet.addLoose(std::string("desktop/") + name + "_down.png", pressed(face));
    }
}

}  // namespace art
