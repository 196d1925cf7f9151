#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace support {

/// Collects the log, debug lines included, for as long as it lives. One at a time.
class LogCapture {
public:
    LogCapture() {
        engine::log::setSink([this](engine::log::Level, const std::string& line) {
            const std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::log::setSink({}); }

    std::vector<std::string> lines() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }
    /// How many lines hold `text`.
    int count(std::string_view text) const {
        int found = 0;
        for (const auto& line : lines()) found += line.find(text) != std::string::npos;
        return found;
    }
    bool contains(std::string_view text) const { return count(text) > 0; }
    void clear() {
        const std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace support
