#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

enum class AppResumeType { None, Launcher, RecentApps };

/// Tells how the app was last brought back to the foreground. There is one at most, kept across scene loads.
class AppResumeHandler final : public engine::Component {
public:
    /// Null when there is none.
    static AppResumeHandler* Instance() { return _instance; }
    /// An ad that was left for the launcher pays nothing. False without a handler.
    static bool WasRelaunched() { return _instance && _instance->ResumeType() == AppResumeType::Launcher; }

    /// Asks the activity. An answer that is none of the three counts as `None`.
    AppResumeType ResumeType();
    std::string GetResumeType() const;
    /// The answer that `ResumeType` last got.
    const std::string& Value() const { return _value; }

private:
    void Awake() override;

    static inline engine::Ref<AppResumeHandler> _instance;
    std::string _value = "none";
};

} // namespace Code::Logic
