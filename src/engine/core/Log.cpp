/*
 * Passes each line to the sink if one is set, otherwise to standard error with a prefix for its
 * level.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

std::mutex mutex;
bool verboseLog = false;
std::function<void(Level, const std::string&)> currentSink;

const char* prefixOf(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void setVerbose(bool verbose) {
    const std::lock_guard lock(mutex);
    verboseLog = verbose;
}

void setSink(std::function<void(Level, const std::string&)> sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

void write(Level level, const std::string& line) {
    // Held while the sink runs too, so lines arrive one at a time, and a sink must not call back
    // into the log.
    const std::lock_guard lock(mutex);
    if (currentSink) {
        currentSink(level, line);
    } else if (level != Level::Debug || verboseLog) {
        std::fprintf(stderr, "%s%s\n", prefixOf(level), line.c_str());
    }
}

}  // namespace engine::log
