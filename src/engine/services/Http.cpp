/*
 * Gives each request an id, hands it to the network or a replacement transport, and matches the
 * reply to the request kept on the main thread. Transports answer through a channel that carries
 * the id and posts to the main thread, where the map of unanswered requests is looked up. Dropping
 * an entry from that map is what cancels a request: a late reply finds nothing and is ignored.
 */
#include "engine/services/Http.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/services/Files.h"
#include "engine/services/HttpNetwork.h"

namespace engine::http {
namespace {

// Kept outside `Client` and under a lock, because a transfer is counted in on the sender's thread
// and may be counted out on the network's.
std::mutex inFlightMutex;
std::condition_variable inFlightChanged;
int inFlightCount = 0;

/// Main thread only. Other threads know a request by its id alone, so they never touch its target.
struct Client {
    std::map<uint64_t, Request> unanswered;
    // Not reset by `shutdown`, so a late reply to an abandoned request cannot match a newer one.
    uint64_t lastId = 0;
    Transport replacement;
    std::unique_ptr<Network> network;
};

Client& client() {
    static Client instance;
    return instance;
}

void deliverProgress(uint64_t id, int percent) {
    const auto entry = client().unanswered.find(id);
    if (entry == client().unanswered.end()) return;
    // A copy, because the callback may shut the client down.
    if (const auto onProgress = entry->second.onProgress) onProgress(percent);
}

void deliverResponse(uint64_t id, Response& response) {
    // Taken out before the callback runs, so the callback may send or shut down freely, while the
    // node keeps the request and its target alive until it returns. A second reply to the same id
    // finds nothing.
    const auto entry = client().unanswered.extract(id);
    if (!entry) return;
    const Request& request = entry.mapped();
    response.tag = request.tag;
    if (!response.succeeded) log::debug("http: %s: %s", request.url, response.error);
    if (request.callback) request.callback(response);
}

ReplyChannel channelFor(uint64_t id) {
    return {
        .progress = [id](int percent) { runOnMainThread([id, percent] { deliverProgress(id, percent); }); },
        .finish =
            [id](Response response) {
                runOnMainThread(
                    [id, response = std::move(response)]() mutable { deliverResponse(id, response); });
            },
    };
}

/// A replacement transport hands the whole body back; this keeps the promise of `Request::saveTo` for it.
ReplyChannel savingTo(const std::string& path, ReplyChannel channel) {
    if (path.empty()) return channel;
    channel.finish = [path, finish = std::move(channel.finish)](Response response) {
        if (response.succeeded && !files::write(path, response.body, files::Access::OwnerOnly)) {
            response = {.status = response.status, .error = "cannot write " + path, .saveFailed = true};
        }
        // Cleared after a failure too, so the sender never gets a body for a request with
        // `saveTo`.
        response.body.clear();
        finish(std::move(response));
    };
    return channel;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

void send(Request request) {
    Client& self = client();
    const uint64_t id = ++self.lastId;
    if (self.replacement) {
        self.replacement(request, savingTo(request.saveTo, channelFor(id)));
    } else {
        if (!self.network) self.network = std::make_unique<Network>();
        self.network->start(request, channelFor(id));
    }
    // Moved last, because the transport reads the request first. Replies are delivered in a later
    // frame and so still find the entry.
    self.unanswered.emplace(id, std::move(request));
}

void shutdown() {
    // The network goes first: its destructor joins the thread, so no transfer of its own can
    // report after the map is cleared.
    client().network.reset();
    client().unanswered.clear();
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Without the cast a byte above 127 could be negative and print as eight digits. "a b"
        // gives "a%20b".
        encoded += isUnreserved(c) ? std::string(1, c) : format("%%%02X", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string formBody(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += urlEncode(name) + '=' + urlEncode(value);
    }
    return body;
}

bool waitUntilIdle(double timeoutSeconds) {
    std::unique_lock lock(inFlightMutex);
    return inFlightChanged.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                    [] { return inFlightCount == 0; });
}

InFlight::InFlight() {
    const std::lock_guard lock(inFlightMutex);
    ++inFlightCount;
}

InFlight::~InFlight() {
    const std::lock_guard lock(inFlightMutex);
    --inFlightCount;
    inFlightChanged.notify_all();
}

// Requests already sent stay with the transport that got them.
void setTransport(Transport transport) {
    client().replacement = std::move(transport);
}

}  // namespace engine::http
