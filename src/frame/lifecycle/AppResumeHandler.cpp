/*
 * Keeps a single handler across scene loads and turns the activity's text answer into an enum
 * value.
 */
#include "frame/lifecycle/AppResumeHandler.h"

#include "engine/scene/Engine.h"
#include "frame/helpers/LoggerHelper.h"
#include "sdk/Activity.h"

namespace Code::Logic {

void AppResumeHandler::Awake() {
    // A later handler destroys its own object and leaves the first in place.
    if (_instance)
        return GetObject().Destroy();
    _instance = this;
    GetObject().KeepAcrossLoads();
}

std::string AppResumeHandler::GetResumeType() const {
    return GetEngine().GetContainer().Require<sdk::IActivity>().GetResumeType();
}

AppResumeType AppResumeHandler::ResumeType() {
    _value = GetResumeType();
    const auto type = engine::ParseEnum<AppResumeType>(_value);
    // An unknown answer is logged and becomes None, while `_value` still holds the raw text.
    if (!type)
        Helpers::LoggerHelper::LogError("AppResumeHandler", "Resume type not found");
    return type.value_or(AppResumeType::None);
}

} // namespace Code::Logic
