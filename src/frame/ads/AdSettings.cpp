/*
 * Reads the ad SDK keys and the unit ids of each platform from content.
 */
#include "frame/ads/AdSettings.h"

#include "engine/scene/Fields.h"

namespace Code::Services {

void AdUnitIds::Describe(engine::Fields& fields) {
    fields.Required("InterAdID", InterAdID);
    fields.Required("RewardAdID", RewardAdID);
    fields.Required("BannerAdID", BannerAdID);
}

void AdSettings::Describe(engine::Fields& fields) {
    fields.Required("SdkKey", SdkKey);
    fields.Required("Android", Android);
    // The one entry here that is not read as required.
    fields("iOS", iOS);
    fields.Required("APIKey", APIKey);
}

} // namespace Code::Services
