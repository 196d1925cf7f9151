#pragma once

#include <cstdint>
#include <string>

#include "engine/app/Application.h"
#include "engine/services/Analytics.h"

namespace jinhua {

constexpr int kDesignWidth = 960;
constexpr int kDesignHeight = 640;

/// The game, from launch to exit. It needs a director, and leaves nothing behind: a test may run one after
/// another.
class GameApplication final : public engine::Application {
public:
    explicit GameApplication(const std::string& dataDir);
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    engine::LoggingAnalytics analytics_;
    int64_t backgroundEntryTime_ = 0;
};

}  // namespace jinhua
