#pragma once

#include <functional>
#include <string>

#include "engine/core/Format.h"

/// The log, on standard error. Callable from any thread; patterns are those of `format`.
namespace engine::log {

enum class Level { Debug, Warning, Error };

/// Debug lines are written only while this is on.
void setVerbose(bool verbose);
/// Sends every line, debug lines included, to `sink` instead; an empty function restores standard error.
void setSink(std::function<void(Level, const std::string&)> sink);
void write(Level level, const std::string& line);

template <class... Args>
void debug(const char* pattern, const Args&... args) {
    write(Level::Debug, format(pattern, args...));
}
template <class... Args>
void warning(const char* pattern, const Args&... args) {
    write(Level::Warning, format(pattern, args...));
}
template <class... Args>
void error(const char* pattern, const Args&... args) {
    write(Level::Error, format(pattern, args...));
}

}  // namespace engine::log
