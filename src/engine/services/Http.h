#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

/// The HTTP client. It is called, and calls back, on the main thread; the transfers run side by side on
/// a thread of their own.
namespace engine::http {

enum class Method { Get, Post };

struct Response {
    bool succeeded = false;  ///< The whole reply arrived, with a status of 2xx.
    int status = 0;
    std::string body;         ///< Empty after a failure, and when the request saved it to a file.
    std::string error;        ///< Why it failed.
    std::string tag;          ///< That of the request.
    bool saveFailed = false;  ///< The body could not be written to the request's `saveTo`.
};

/// `http::send({.url = url, .target = this, .callback = [this](const http::Response& reply) { … }});`
struct Request {
    std::string url;  ///< Only http and https are spoken, also after a redirect.
    Method method = Method::Get;
    std::string body;
    std::vector<std::string> headers;  ///< Whole lines, "name: value".
    std::string tag;
    int connectTimeoutSeconds = 30;
    int stallTimeoutSeconds = 20;   ///< A connected server that stays silent this long is given up.
    int totalTimeoutSeconds = 0;    ///< A transfer that takes longer fails; 0 for no limit.
    size_t maxBodyBytes = 8 << 20;  ///< A longer reply is a failure.
    /// When set, the body goes into this file as it arrives, for the owner alone, and takes no memory with
    /// its size; the file is replaced only by a whole reply, and left as it was after a failure.
    std::string saveTo;
    Ref<Object> target;  ///< Kept alive until the callback has run.
    std::function<void(const Response&)> callback;
    std::function<void(int percent)> onProgress;  ///< Only when the server announces the length.
};

/// Starts the transfer. The callback runs once, in a later frame, unless `shutdown` comes first.
void send(Request request);

/// Abandons every transfer without waiting for its server, and drops the callbacks and targets.
/// The client can be used again afterwards.
void shutdown();

/// Percent-encodes everything but letters, digits and "-._~".
std::string urlEncode(std::string_view text);
/// "a=1&b=2", with names and values percent-encoded.
std::string formBody(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

/// Blocks until nothing is in flight, so that the next frame delivers every reply; false when real time
/// runs out first. For test harnesses. Requests that a replacement transport holds are not waited for.
bool waitUntilIdle(double timeoutSeconds);

/// Counts as a transfer in flight for as long as it lives; for work that finishes off a download.
class InFlight {
public:
    InFlight();
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    ~InFlight();
};

/// A transport's way back to the sender of one request. Copyable, and callable from any thread.
struct ReplyChannel {
    std::function<void(int percent)> progress;
    std::function<void(Response)> finish;
};
using Transport = std::function<void(const Request&, ReplyChannel)>;

/// Hands requests to `transport` in place of the network; an empty function restores the network.
void setTransport(Transport transport);

}  // namespace engine::http
