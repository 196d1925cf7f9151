#include "server/web/Http.h"

#include <httplib.h>
#include <sys/socket.h>

#include <thread>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kMultipartTypeHeader = "X-Multipart-Type";
constexpr size_t kWorkerThreads = 2;
constexpr int kPatienceSeconds = 2;

/// What stands between `open` and the next `close`.
std::optional<std::string_view> between(std::string_view text, std::string_view open,
                                        std::string_view close) {
    const size_t opened = text.find(open);
    if (opened == std::string_view::npos) return std::nullopt;
    text.remove_prefix(opened + open.size());
    const size_t closed = text.find(close);
    if (closed == std::string_view::npos) return std::nullopt;
    return text.substr(0, closed);
}

/// The client ends its upload with a bare line feed, which the library's multipart parser rejects. With the
/// content type out of its sight, it hands the body over untouched.
httplib::Server::HandlerResponse hideMultipartType(const httplib::Request& request, httplib::Response&) {
    httplib::Headers& headers = const_cast<httplib::Request&>(request).headers;
    headers.erase(kMultipartTypeHeader);
    if (request.is_multipart_form_data()) {
        headers.emplace(kMultipartTypeHeader, request.get_header_value("Content-Type"));
        headers.erase("Content-Type");
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

HttpRequest convert(const httplib::Request& request) {
    const std::string multipartType = request.get_header_value(kMultipartTypeHeader) + ';';
    return {.posted = request.method == "POST",
            .path = request.path,
            .fields = {request.params.begin(), request.params.end()},
            .host = request.get_header_value("Host"),
            .boundary = std::string(between(multipartType, "boundary=", ";").value_or("")),
            .body = request.body};
}

class Listener final : public HttpListener, private httplib::Server {
public:
    explicit Listener(HttpListener::Handler handler) {
        const auto serve = [handler = std::move(handler)](const httplib::Request& in,
                                                          httplib::Response& out) {
            const HttpReply reply = handler(convert(in));
            out.status = reply.status;
            out.set_content(reply.body, reply.contentType);
        };
        Get(".*", serve);
        Post(".*", serve);
        set_pre_routing_handler(hideMultipartType);
        set_payload_max_length(kMaxBodySize);
        set_tcp_nodelay(true);
        // An idle connection would hold a worker, and the shutdown with it.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(kPatienceSeconds);
        set_read_timeout(kPatienceSeconds);
        // The library's own options let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerThreads).release(); };
    }

    ~Listener() override {
        if (!thread_.joinable()) return;
        // Unlike stop(), this also ends a thread that has not reached its accept loop yet.
        ::shutdown(svr_sock_, SHUT_RDWR);
        thread_.join();
    }

    bool open(int port) {
        port_ = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
        if (port_ <= 0) return false;
        ::listen(svr_sock_, SOMAXCONN);  // The built-in backlog of five drops a burst of photo requests.
        thread_ = std::thread([this] { listen_after_bind(); });
        return true;
    }

    int port() const override { return port_; }

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace

std::string_view HttpRequest::field(std::string_view name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string_view() : found->second;
}

std::optional<UploadedFile> uploadedFile(const HttpRequest& request, std::string_view field) {
    if (request.boundary.empty()) return std::nullopt;
    const auto part =
        between(request.body, "; name=\"" + std::string(field) + '"', "\r\n--" + request.boundary);
    if (!part) return std::nullopt;

    constexpr std::string_view kBlankLine = "\r\n\r\n";
    const size_t headEnd = part->find(kBlankLine);
    if (headEnd == std::string_view::npos) return std::nullopt;
    const auto name = between(part->substr(0, headEnd), "filename=\"", "\"");
    if (!name) return std::nullopt;
    return UploadedFile{*name, part->substr(headEnd + kBlankLine.size())};
}

std::unique_ptr<HttpListener> HttpListener::listen(int port, Handler handler) {
    auto listener = std::make_unique<Listener>(std::move(handler));
    if (!listener->open(port)) return nullptr;
    return listener;
}

}  // namespace server
