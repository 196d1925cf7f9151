#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct HttpRequest {
    bool posted = false;
    std::string path;
    std::map<std::string, std::string, std::less<>> fields;  ///< The query's and the form's together.
    std::string host;                                        ///< "name:port", as the caller addressed us.
    std::string boundary;                                    ///< Of a multipart body, else empty.
    std::string body;

    /// Empty when the request has no such field.
    std::string_view field(std::string_view name) const;
};

struct HttpReply {
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    int status = 200;

    /// The "1" or "0" by which the web API tells success from failure.
    static HttpReply outcome(bool success) { return {success ? "1" : "0"}; }
    static HttpReply notFound() { return {.status = 404}; }
    static HttpReply forbidden() { return {.status = 403}; }
};

struct UploadedFile {
    std::string_view name;
    std::string_view bytes;
};

/// The file that a multipart request carries in the given form field; the views point into the request.
std::optional<UploadedFile> uploadedFile(const HttpRequest& request, std::string_view field);

/// One loopback port, served on threads of its own from `listen` until destruction.
class HttpListener {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    static constexpr size_t kMaxBodySize = 2 * 1024 * 1024;

    /// Port 0 takes a free one. Null when the port cannot be had.
    static std::unique_ptr<HttpListener> listen(int port, Handler handler);

    virtual ~HttpListener() = default;
    virtual int port() const = 0;
};

}  // namespace server
