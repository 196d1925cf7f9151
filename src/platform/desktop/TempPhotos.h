#pragma once

#include <string>

namespace jinhua {

/// Cuts the middle square out of the picture file, turns it upright and writes it into `folder` (ending in
/// "/") as the big and the small temporary photo. On failure neither is left, not even an earlier one. Not
/// for the main thread.
bool writeTempPhotos(const std::string& picturePath, const std::string& folder);

}  // namespace jinhua
