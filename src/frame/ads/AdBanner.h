#pragma once

#include "engine/core/Event.h"

#include <string>

namespace sdk {
class IBannerAds;
}

namespace Code::Services {

/// The banner at the top of the screen, which shows itself whenever an ad for it has loaded.
class AdBanner {
public:
    AdBanner(sdk::IBannerAds& ads, std::string unitId);

    /// Creates it and asks for an ad, unless that has been done.
    void Initialize();
    void Show();
    void Hide();

private:
    sdk::IBannerAds& _ads;
    std::string _unitId;
    engine::Subscription _loaded;
    bool _bannerInitialized = false;
    bool _bannerShown = false;
};

} // namespace Code::Services
