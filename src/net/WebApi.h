#pragma once

#include <string>
#include <string_view>

#include "engine/services/Http.h"

/// Requests to the web API server and the photo server. The caller adds a tag, a target and a callback, and
/// sends.
///
/// An `action` is what follows "r=site/" in the address, with any further query: "index", "avatar&v=42".
namespace jinhua::webApi {

constexpr int kConnectTimeoutSeconds = 1000;

std::string url(std::string_view action);
std::string photoUrl(std::string_view action);

/// The value of the body parameter "p": the digest of the client word.
std::string clientDigest();

engine::http::Request get(std::string address);
/// Make a form body with `engine::http::formBody`.
engine::http::Request post(std::string address, std::string body);
/// A post to the web API whose whole body is the parameter "p".
engine::http::Request signedPost(std::string_view action);

}  // namespace jinhua::webApi
