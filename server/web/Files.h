#pragma once

#include <optional>
#include <string>

#include "server/web/Http.h"

namespace server {

std::optional<std::string> readFile(const std::string& path);

/// One of the pictures that the build draws for the server, or "not found". `name` must be one of our own
/// making.
HttpReply servePicture(const std::string& assetsDir, const std::string& name);

}  // namespace server
