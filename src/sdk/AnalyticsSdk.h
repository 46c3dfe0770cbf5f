#pragma once

#include <string>

namespace sdk {

/// The service that collects the game's named events.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void ReportEvent(const std::string& name) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& parameters) = 0;
};

} // namespace sdk
