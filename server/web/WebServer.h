#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/core/World.h"
#include "server/web/Http.h"

namespace server {

struct Lounge;

/// The two HTTP ports: the web API, which the updates and the checkout share, and the photo server. Requests
/// are answered on threads of their own, under the world's lock, so they do not wait for `World::poll`.
class WebServer {
public:
    WebServer(World& world, Lounge& lounge);

    /// Takes the ports. Returns what went wrong, if anything did.
    std::optional<std::string> open();

private:
    using Actions = std::map<std::string, HttpListener::Handler, std::less<>>;

    HttpReply answerWeb(const HttpRequest& request);
    /// Lets through only the requests that know the client's word.
    HttpListener::Handler guarded(HttpListener::Handler action) const;
    std::optional<std::string> listen(std::unique_ptr<HttpListener>& listener, uint16_t& port,
                                      HttpListener::Handler handler);

    World& world_;
    Lounge& lounge_;
    Actions webActions_;
    Actions photoActions_;
    std::unique_ptr<HttpListener> web_;
    std::unique_ptr<HttpListener> photo_;
};

}  // namespace server
