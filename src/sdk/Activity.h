#pragma once

#include <string>

namespace sdk {

/// The app's Android activity.
class IActivity {
public:
    virtual ~IActivity() = default;

    /// Its "getResumeType": how the app was last brought back, as "None", "Launcher" or "RecentApps".
    virtual std::string GetResumeType() = 0;
};

} // namespace sdk
