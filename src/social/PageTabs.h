#pragma once

#include <vector>

#include "engine/widgets/Menu.h"

namespace jinhua {

/// A row of tabs, placed by the middle of the first. One is lit while it is pressed or its page is shown.
class PageTabs : public engine::Menu {
public:
    struct Tab {
        const char* picture;
        const char* litPicture;
        engine::MenuItem::Callback open;
    };

    PageTabs(std::vector<Tab> tabs, float spacing);
    static engine::Ref<PageTabs> create(std::vector<Tab> tabs, float spacing) {
        return engine::make<PageTabs>(std::move(tabs), spacing);
    }

    void light(int page);

private:
    std::vector<Tab> tabs_;
};

}  // namespace jinhua
