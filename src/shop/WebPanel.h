#pragma once

#include <functional>
#include <string>

#include "engine/services/Http.h"
#include "screens/common/Panel.h"

namespace jinhua {

/// A list panel that is filled from the web.
class WebPanel : public Panel {
protected:
    WebPanel() : Panel(engine::priority::kTableView) {}

    /// `onReply` gets the body. It is not called after a failure, which is logged as `what`, nor once the
    /// panel has closed.
    void fetch(engine::http::Request request, const char* what,
               std::function<void(const std::string&)> onReply);
};

}  // namespace jinhua
