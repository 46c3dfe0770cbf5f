/*
 * Creates the banner once, and tracks whether it is shown so that repeated calls to Show or Hide
 * reach the SDK once.
 */
#include "frame/ads/AdBanner.h"

#include "frame/helpers/LoggerHelper.h"
#include "sdk/MediationSdk.h"

#include <utility>

namespace Code::Services {

AdBanner::AdBanner(sdk::IBannerAds& ads, std::string unitId)
    : _ads(ads), _unitId(std::move(unitId)), _loaded(ads.Loaded.Subscribe([this] { Show(); })) {}

void AdBanner::Initialize() {
    // The flag is set before Load, so a Loaded event that leads back here through Show does not
    // create a second banner.
    if (std::exchange(_bannerInitialized, true))
        return;
    Helpers::LoggerHelper::Log("[AdsService] InitializeBanner");
    _ads.Create(_unitId);
    _ads.SetPlacement("Banner");
    _ads.SetBackgroundColor({1, 1, 1, 1});
    _ads.StartAutoRefresh();
    Helpers::LoggerHelper::Log("[AdsService] Banner initialized");
    _ads.Load();
}

void AdBanner::Show() {
    Initialize();
    if (!std::exchange(_bannerShown, true))
        _ads.Show();
}

void AdBanner::Hide() {
    if (std::exchange(_bannerShown, false))
        _ads.Hide();
}

} // namespace Code::Services
