#pragma once

#include <optional>

#include "engine/services/Http.h"

/// The way of a picked photo: from the temporary files to the photo server, and then into the cache.
namespace jinhua::avatarUpload {

/// The form that carries the big temporary photo; nothing when that cannot be read. The caller adds a target
/// and a callback.
std::optional<engine::http::Request> request();

/// The temporary photos become the own ones, which are then under review.
void keepPicked();
void discardPicked();

}  // namespace jinhua::avatarUpload
