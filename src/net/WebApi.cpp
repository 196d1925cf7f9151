/*
 * Builds the requests for the web API without sending them. An action becomes an address on one of
 * the two configured servers, and `post` starts from `get`, so the connect timeout set there holds
 * for both kinds.
 */
#include "net/WebApi.h"

#include "net/MD5.h"
#include "toolkit/Settings.h"

namespace jinhua::webApi {
namespace {

std::string actionPath(std::string_view action) {
    // The action goes in unescaped, so that "avatar&v=42" can carry a further query parameter; the
    // caller must escape what needs it.
    return std::string("/api/index.php?r=site/").append(action);
}

}  // namespace

std::string url(std::string_view action) {
    return settings().webUrl() + actionPath(action);
}

std::string photoUrl(std::string_view action) {
    return settings().photoUrl() + actionPath(action);
}

std::string clientDigest() {
    return md5(settings().webApi.clientWord);
}

engine::http::Request get(std::string address) {
    engine::http::Request request;
    request.url = std::move(address);
    request.connectTimeoutSeconds = kConnectTimeoutSeconds;
    return request;
}

engine::http::Request post(std::string address, std::string body) {
    engine::http::Request request = get(std::move(address));
    request.method = engine::http::Method::Post;
    request.body = std::move(body);
    return request;
}

engine::http::Request signedPost(std::string_view action) {
    return post(url(action), engine::http::formBody({{"p", clientDigest()}}));
}

}  // namespace jinhua::webApi
