#pragma once

#include <string>

namespace engine {

/// What the application tells a usage-statistics service.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(const std::string& appKey, const std::string& channel) = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

/// Writes debug lines to the log and sends nothing anywhere.
class LoggingAnalytics final : public Analytics {
public:
    void start(const std::string& appKey, const std::string& channel) override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace engine
