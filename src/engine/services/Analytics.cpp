/*
 * Logs a fixed debug line for each lifecycle call; the start line also names the channel, while
 * the application key is ignored.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"

namespace engine {

void LoggingAnalytics::start(const std::string& /*appKey*/, const std::string& channel) {
    log::debug("analytics: started on channel %s", channel);
}

void LoggingAnalytics::didEnterBackground() {
    log::debug("analytics: background");
}

void LoggingAnalytics::willEnterForeground() {
    log::debug("analytics: foreground");
}

}  // namespace engine
