#pragma once

#include <string>

namespace engine {
class Fields;
}

namespace Code::Services {

/// The ad units of one platform.
struct AdUnitIds {
    std::string InterAdID;
    std::string RewardAdID;
    std::string BannerAdID;

    void Describe(engine::Fields& fields);
};

/// The keys and unit ids of the ad SDKs. They are never logged.
struct AdSettings {
    std::string SdkKey;
    AdUnitIds Android;
    AdUnitIds iOS;
    /// Of the offline SDK.
    std::string APIKey;

    void Describe(engine::Fields& fields);
};

} // namespace Code::Services
