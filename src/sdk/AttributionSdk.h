#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk {

/// Which mediation service showed an ad.
enum class MediationNetwork { Applovin };

/// What one shown ad earned.
struct AdRevenue {
    std::string networkName;
    MediationNetwork mediationNetwork = MediationNetwork::Applovin;
    double revenue = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> additionalParameters;
};

/// The service that attributes ad revenue.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace sdk
