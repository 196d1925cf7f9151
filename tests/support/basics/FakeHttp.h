#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/Http.h"

namespace support {

/// Stands in for every web server for as long as it lives. Requests are picked by a part of their URL.
/// One that no rule matches stays open, like a stalled server, until `answer` or `fail` ends it.
/// Replies reach their callbacks in the next frame (`engine::runScheduler`).
class FakeHttp {
public:
    struct Sent {
        std::string url;
        engine::http::Method method;
        std::string body;
        std::vector<std::string> headers;
        std::string tag;
        int connectTimeoutSeconds;
    };

    FakeHttp() {
        engine::http::setTransport(
            [this](const engine::http::Request& request, engine::http::ReplyChannel channel) {
                sent_.push_back({request.url, request.method, request.body, request.headers, request.tag,
                                 request.connectTimeoutSeconds});
                for (const auto& [urlPart, response] : rules_) {
                    if (request.url.find(urlPart) != std::string::npos) return channel.finish(response);
                }
                open_.emplace_back(request.url, std::move(channel));
            });
    }
    FakeHttp(const FakeHttp&) = delete;
    FakeHttp& operator=(const FakeHttp&) = delete;
    ~FakeHttp() {
        engine::http::shutdown();
        engine::http::setTransport({});
    }

    /// Rules for the requests to come; the latest rule that matches holds, and "" matches all.
    void always(const std::string& urlPart, std::string body) {
        rules_.emplace(rules_.begin(), urlPart, success(std::move(body)));
    }
    void alwaysFail(const std::string& urlPart) { rules_.emplace(rules_.begin(), urlPart, failure()); }

    /// These end the oldest open request that matches; false when there is none.
    bool answer(std::string_view urlPart, std::string body) {
        return finish(urlPart, success(std::move(body)));
    }
    bool fail(std::string_view urlPart) { return finish(urlPart, failure()); }

    /// The requests that match, oldest first.
    std::vector<Sent> sent(std::string_view urlPart = "") const {
        std::vector<Sent> matching;
        for (const auto& request : sent_) {
            if (request.url.find(urlPart) != std::string::npos) matching.push_back(request);
        }
        return matching;
    }
    void clearSent() { sent_.clear(); }

private:
    using Response = engine::http::Response;

    static Response success(std::string body) {
        return {.succeeded = true, .status = 200, .body = std::move(body)};
    }
    static Response failure() { return {.error = "no such server"}; }

    bool finish(std::string_view urlPart, const Response& response) {
        for (auto request = open_.begin(); request != open_.end(); ++request) {
            if (request->first.find(urlPart) == std::string::npos) continue;
            request->second.finish(response);
            open_.erase(request);
            return true;
        }
        return false;
    }

    std::vector<Sent> sent_;
    std::vector<std::pair<std::string, Response>> rules_;
    std::vector<std::pair<std::string, engine::http::ReplyChannel>> open_;
};

}  // namespace support
