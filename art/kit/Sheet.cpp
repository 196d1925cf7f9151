/*
 * Collects named pictures in the order they are added, and holds the shared list of blocks that
 * draw them.
 */
#include "kit/Sheet.h"

#include <cstdio>

#include "kit/Widgets.h"

namespace art {

void Sheet::add(const std::string& name, const Picture& picture) {
    entries_.push_back({name_, name, picture, false});
}

void Sheet::addButton(const std::string& name, const Picture& picture) {
    add(name, picture);
    // The name needs a dot: without one, insert throws std::out_of_range.
    add(std::string(name).insert(name.rfind('.'), "_down"), pressed(picture));
}

void Sheet::addSeries(const char* pattern, int first, int last, const std::function<Picture(Frame)>& draw) {
    const double count = last - first + 1;
    for (int number = first; number <= last; ++number) {
        const int index = number - first;
        char name[128];
        std::snprintf(name, sizeof name, pattern, number);
        // Frames 1 to 4 get progress 0, 1/3, 2/3, 1 and phase 0, 1/4, 1/2, 3/4.
        add(name, draw({number, index, count > 1 ? index / (count - 1) : 0, index / count}));
    }
}

void Sheet::addLoose(const std::string& path, const Picture& picture) {
    entries_.push_back({name_, path, picture, true});
}

std::vector<SheetSource>& sheetSources() {
    // Built on first use, so blocks in other files can register during static initialisation in
    // whatever order.
    static std::vector<SheetSource> sources;
    return sources;
}

}  // namespace art
