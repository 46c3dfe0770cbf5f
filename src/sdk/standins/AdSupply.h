#pragma once

namespace sdk {

/// Which ads there are to be had.
enum class AdsMode { Online, Offline, None };

/// How the ad stand-ins answer. It may be changed at any time.
struct AdSupply {
    bool connected = true;
    /// The mediation service also needs the connection.
    bool mediationInitializes = true;
    bool mediationLoads = true;
    bool offlineInitializes = true;
    bool offlineLoads = true;
    bool showFails = false;
    /// In US dollars, for each mediation ad.
    double revenue = 0.01;

    static AdSupply For(AdsMode mode) {
        const bool loads = mode != AdsMode::None;
        return {.connected = mode != AdsMode::Offline, .mediationLoads = loads, .offlineLoads = loads};
    }
};

} // namespace sdk
