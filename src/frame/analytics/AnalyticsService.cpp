/*
 * Turns event names and parameters into calls to the analytics SDK, and logs the events that carry
 * parameters.
 */
#include "frame/analytics/AnalyticsService.h"

#include "frame/helpers/LoggerHelper.h"
#include "sdk/AnalyticsSdk.h"

#include <fmt/format.h>

#include <utility>

namespace Code::Services {

void AnalyticsService::SendGameLoadedEvent() {
    // The exchange sets the flag and returns its old value, so only the first call gets through.
    if (!std::exchange(_sentFirstEvent, true))
        SendEvent("GameLoaded");
}

void AnalyticsService::SendEvent(std::string_view eventName) {
    _sdk.ReportEvent(std::string(eventName));
}

void AnalyticsService::SendEvent(std::string_view eventName, std::string_view param1, std::string_view param2) {
    // Doubled braces stand for literal ones in fmt: the parameters "Shop" and "Playgap" give
    // {"Shop":"Playgap"}.
    _sdk.ReportEvent(std::string(eventName), fmt::format(R"({{"{}":"{}"}})", param1, param2));
    Helpers::LoggerHelper::Log("AnalyticsService", fmt::format("SendEvent: {} : {} : {}", eventName, param1, param2));
}

} // namespace Code::Services
