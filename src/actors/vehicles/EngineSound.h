#pragma once

#include "engine/core/Keyframes.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace Code::Logic {

class Vehicle;

/// Plays a vehicle's looping sound while the player drives it, at a pitch that follows its speed.
class EngineSound final : public engine::Component {
public:
    /// "_vehicle" and "_source" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    engine::Ref<Vehicle> _vehicle;
    engine::Ref<engine::AudioSource> _source;
    /// By the speed in km/h.
    engine::Keyframes<float> _pitch;
    bool _running = false;
};

} // namespace Code::Logic
