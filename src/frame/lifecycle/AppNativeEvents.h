#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// Turns a pause, a loss of focus and a full-screen mediation ad into one signal.
class AppNativeEvents final : public engine::Component {
public:
    static inline engine::Event<bool> OnApplicationPauseEvent;

private:
    void Awake() override;
    void OnEnable() override;
};

/// Wakes the social SDK, unless the start-up state was first.
class InitHandler final : public engine::Component {
private:
    void Start() override;
};

} // namespace Code::Logic
