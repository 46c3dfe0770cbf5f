#pragma once

#include <string_view>

namespace sdk {
class IAnalyticsSdk;
}

namespace Code::Services {

/// Reports what the player does, as named events.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// Test events are never reported.
    void SendTestEvent(std::string_view /*name*/, std::string_view /*paramName*/, std::string_view /*param*/) {}
    /// Reports "GameLoaded", once in a run.
    virtual void SendGameLoadedEvent() = 0;
    virtual void SendEvent(std::string_view eventName) = 0;
    /// Reported with the text `{"param1":"param2"}`. Neither is escaped: pass identifiers and numbers only.
    virtual void SendEvent(std::string_view eventName, std::string_view param1, std::string_view param2) = 0;
};

/// Hands the events to the analytics SDK.
class AnalyticsService final : public IAnalyticsService {
public:
    explicit AnalyticsService(sdk::IAnalyticsSdk& sdk) : _sdk(sdk) {}

    void SendGameLoadedEvent() override;
    void SendEvent(std::string_view eventName) override;
    void SendEvent(std::string_view eventName, std::string_view param1, std::string_view param2) override;

private:
    sdk::IAnalyticsSdk& _sdk;
    bool _sentFirstEvent = false;
};

} // namespace Code::Services
