/*
 * Runs HTTP transfers on one background thread around a single libcurl multi handle. A sender
 * builds a `Transfer`, puts it on a list under the mutex and wakes the thread through an eventfd.
 * The thread takes the list, begins each transfer, lets libcurl work, and has every finished
 * transfer judge its own result and answer through its channel. Stopping sets a flag, wakes the
 * thread and joins it; transfers still under way are destroyed without an answer.
 */
#include "engine/services/HttpNetwork.h"

#include <curl/curl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "engine/core/Format.h"
#include "engine/services/Files.h"

namespace engine::http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// An upper bound for one wait; sockets, libcurl's own timers and the eventfd end it sooner.
constexpr int kLongestSleepMillis = 60'000;

/// The environment's list of hosts that need no proxy, with this machine added.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

}  // namespace

class Network::Transfer {
public:
    // The request is copied by position, up to `saveTo`, and leaves out the target and callbacks,
    // since this object is destroyed on the network thread. A new field of `Request` placed before
    // `saveTo` has to be added here at the same position.
    Transfer(const Request& request, ReplyChannel channel)
        : request_{request.url,
                   request.method,
                   request.body,
                   request.headers,
                   request.tag,
                   request.connectTimeoutSeconds,
                   request.stallTimeoutSeconds,
                   request.totalTimeoutSeconds,
                   request.maxBodyBytes,
                   request.saveTo},
          noProxy_(hostsWithoutProxy()),
          channel_(std::move(channel)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // the handle refers to it.
    ~Transfer() {
        if (!easy_) return;
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    /// The handle under which `multi` reports the end; null when the transfer could not begin.
    CURL* begin(CURLM* multi) {
        multi_ = multi;
        easy_ = curl_easy_init();
        if (!easy_) return nullptr;
        // The draft is opened here, on the network thread. A failure is not checked at this point:
        // it shows at the next `append`.
        if (!request_.saveTo.empty()) saved_.emplace(request_.saveTo, files::Access::OwnerOnly);
        setLimits();
        setMessage();
        return curl_multi_add_handle(multi, easy_) == CURLM_OK ? easy_ : nullptr;
    }

    void finish(CURLcode result) {
        long status = 0;
        if (easy_) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);

        Response response{.status = static_cast<int>(status)};
        // The order of these tests picks the error that is reported. An overlong reply and a full
        // disk both make `receive` stop the transfer, which libcurl reports as a plain write
        // error, so they are tested before `result`. The empty `append` writes nothing and just
        // tells whether an earlier piece failed.
        if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = format("the reply is longer than %zu bytes", request_.maxBodyBytes);
        } else if (saved_ && !saved_->append({})) {
            response.error = "cannot write " + request_.saveTo;
            response.saveFailed = true;
        } else if (result != CURLE_OK) {
            response.error = errorText_[0] ? errorText_ : curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            // Tested before the commit, so the body of an error page, say with status 404, does
            // not replace the saved file.
            response.error = format("status %ld", status);
        } else if (saved_ && !saved_->commit()) {
            response.error = "cannot write " + request_.saveTo;
            response.saveFailed = true;
        } else {
            response.succeeded = true;
            response.body = std::move(body_);
        }
        saved_.reset();  // a failure leaves no draft
        channel_.finish(std::move(response));
    }

private:
    template <class T>
    void set(CURLoption option, T value) {
        // The function is variadic and converts nothing, so numbers must arrive as exactly `long`
        // or `curl_off_t`; hence the suffixes and casts in the calls.
        curl_easy_setopt(easy_, option, value);
    }

    // The size limit set here can refuse a reply by its announced length, while `receive` counts
    // what really arrives. The low-speed pair gives up when less than one byte a second comes in
    // for the stall time.
    void setLimits() {
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_DEFAULT_PROTOCOL, "http");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOPROXY, noProxy_.c_str());
        set(CURLOPT_CONNECTTIMEOUT, long{request_.connectTimeoutSeconds});
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, long{request_.stallTimeoutSeconds});
        set(CURLOPT_TIMEOUT, long{request_.totalTimeoutSeconds});
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxBodyBytes));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // or giving up a transfer would wait for its name look-up
    }

    // libcurl keeps pointers to the body, the header list and the error buffer, so they must stay
    // in place until the handle is freed. The explicit body size lets a body contain zero bytes.
    void setMessage() {
        set(CURLOPT_URL, request_.url.c_str());
        if (request_.method == Method::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
        headers_ = curl_slist_append(headers_, "Expect:");  // an upload does not ask for leave first
        for (const auto& line : request_.headers) headers_ = curl_slist_append(headers_, line.c_str());
        set(CURLOPT_HTTPHEADER, headers_);
        set(CURLOPT_ERRORBUFFER, errorText_);
        set(CURLOPT_WRITEDATA, this);
        set(
            CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* self) -> size_t {
                // Returning a count other than the one given makes libcurl abort the transfer.
                return static_cast<Transfer*>(self)->receive({bytes, count}) ? count : 0;
            });
    }

    bool receive(std::string_view bytes) {
        // Tested before anything is kept: with a limit of 100 and 90 received, a piece of 20 is
        // refused whole, while a piece of 10 still fits.
        tooLong_ = received_ + bytes.size() > request_.maxBodyBytes;
        if (tooLong_) return false;
        received_ += bytes.size();
        if (saved_) {
            if (!saved_->append(bytes)) return false;
        } else {
            body_ += bytes;
        }

        curl_off_t length = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 when the server announced none; there is no progress then.
        if (length <= 0) return true;
        const int percent = static_cast<int>(received_ * 100 / length);
        // Reported only on a change: 300 of 1200 bytes give 25, and further pieces stay silent
        // until 26. The initial 0 is not reported.
        if (std::exchange(percent_, percent) != percent) channel_.progress(percent);
        return true;
    }

    // As the first member it is destroyed last, so the count falls only after `finish` has posted
    // the reply. `waitUntilIdle` depends on this.
    InFlight inFlight_;
    Request request_;
    std::string noProxy_;
    ReplyChannel channel_;

    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};
    std::string body_;
    std::optional<files::FileWriter> saved_;
    size_t received_ = 0;
    int percent_ = 0;
    bool tooLong_ = false;
};

// The thread uses the other members at once, so `thread_` must stay the last one declared.
Network::Network() : wakeUpDescriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), thread_([this] { run(); }) {}

Network::~Network() {
    stopping_ = true;
    wake();
    thread_.join();
    ::close(wakeUpDescriptor_);
}

void Network::start(const Request& request, ReplyChannel channel) {
    // Built on the sender's thread, so the transfer counts as in flight by the time `send`
    // returns.
    auto transfer = std::make_unique<Transfer>(request, std::move(channel));
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(transfer));
    wake();
}

void Network::wake() const {
    eventfd_write(wakeUpDescriptor_, 1);
}

std::vector<std::unique_ptr<Network::Transfer>> Network::takeWaiting() {
    const std::lock_guard lock(mutex_);
    return std::exchange(waiting_, {});
}

void Network::run() {
    // On this thread, because setting up TLS takes longer than a frame may.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi`, so it is destroyed first and the transfers can still detach from a
    // live multi handle.
    std::map<CURL*, std::unique_ptr<Transfer>> running;

    while (!stopping_) {
        for (auto& transfer : takeWaiting()) {
            if (CURL* handle = transfer->begin(multi.get())) {
                running[handle] = std::move(transfer);
            } else {
                transfer->finish(CURLE_FAILED_INIT);
            }
        }

        int remaining = 0;
        curl_multi_perform(multi.get(), &remaining);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The result is passed by value before the extracted transfer dies at the end of the
            // statement, which also invalidates `message`.
            running.extract(message->easy_handle).mapped()->finish(message->data.result);
        }

        curl_waitfd wakeUp{wakeUpDescriptor_, CURL_WAIT_POLLIN, 0};
        curl_multi_poll(multi.get(), &wakeUp, 1, kLongestSleepMillis, nullptr);
        eventfd_t wakeUps = 0;
        // Resets the counter, or the next poll would return at once. `start` adds to the list
        // before it wakes, so a wake-up consumed here is served by the `takeWaiting` that follows,
        // and a later one ends the next poll.
        eventfd_read(wakeUpDescriptor_, &wakeUps);
    }
}

}  // namespace engine::http
