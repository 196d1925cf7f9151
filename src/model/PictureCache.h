#pragma once

#include <string>
#include <string_view>

namespace jinhua {

/// Stores a downloaded picture and drops the texture of the file that it replaces. Anything but a whole
/// picture is refused, so an error page or a broken transfer never spoils a good file.
bool savePicture(const std::string& path, std::string_view bytes);

}  // namespace jinhua
