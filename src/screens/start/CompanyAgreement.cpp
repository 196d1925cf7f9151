#include "screens/start/CompanyAgreement.h"

#include "engine/services/Plist.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

enum Tag { TAG_BACKGROUND = 1, TAG_BACK = 2, TAG_PAGES = 3 };
enum CellTag { TAG_PAGE_TEXT = 1, TAG_HEADING = 2 };

}  // namespace

CompanyAgreement::CompanyAgreement() : pages_(readPlist("help.plist").asArray()) {
    add(make<BaseFillRect>(960, 640, 8, 46, 84, 1), TAG_BACKGROUND);
    addBackButton(this, TAG_BACK, closing());

    const TableView::Source source{
        .cellSize = {960, 640},
        .count = [this] { return static_cast<int>(pages_.size()); },
        .fill =
            [this](TableViewCell& cell, int index) {
                // Clear of the back button, which the text scrolls past.
                addLabel(&cell, pages_[index].asString(), regular(16), {96, 580}, TAG_PAGE_TEXT,
                         anchor::kTopLeft)
                    ->setBox({800, 600});
                // The first page leaves its first lines to the heading.
                if (index == 0) addSprite(&cell, "xieyi_biaoti.png", {480, 555}, TAG_HEADING);
            },
    };
    addAt(this, TableView::create({960, 640}, source), {0, 10}, TAG_PAGES);
}

}  // namespace jinhua
