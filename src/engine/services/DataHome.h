#pragma once

#include <cstdlib>
#include <string>

namespace engine::files {

/// The user's XDG data folder, ending with "/". Inline, so that programs without the engine can ask too.
inline std::string dataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + "/.local/share/";
}

}  // namespace engine::files
