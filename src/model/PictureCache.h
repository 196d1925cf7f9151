#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace jinhua {

/// Stores a downloaded picture once it has proved whole, and then, on the main thread, drops the texture of
/// the file that it replaces and calls `saved`. The proof decodes the picture to its last row, beside the
/// game. Anything else is refused and leaves the file that was there, so an error page, a broken transfer
/// or a picture damaged inside never spoils a good one. `keeper` is kept alive until `saved` has run.
void savePicture(std::string path, std::string bytes, engine::Ref<engine::Object> keeper,
                 std::function<void()> saved);

}  // namespace jinhua
