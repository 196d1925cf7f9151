#include "shop/WebPanel.h"

#include "engine/core/Log.h"

namespace jinhua {

using namespace engine;

void WebPanel::fetch(http::Request request, const char* what,
                     std::function<void(const std::string&)> onReply) {
    request.target = this;
    request.callback = [this, what, onReply = std::move(onReply)](const http::Response& response) {
        if (!response.succeeded) {
            log::debug("%s response failed", what);
            log::debug("error buffer: %s", response.error);
        } else if (isInScene()) {
            onReply(response.body);
        }
    };
    http::send(std::move(request));
}

}  // namespace jinhua
