/*
 * Works out each frame whether the player drives a living vehicle, and plays or stops the source
 * only when the answer changes.
 */
#include "actors/vehicles/EngineSound.h"

#include "actors/vehicles/Vehicle.h"
#include "actors/vehicles/WheelVehicle.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void EngineSound::Describe(engine::Fields& fields) {
    fields.OrOwn("_vehicle", _vehicle);
    fields.OrOwn("_source", _source);
    fields.Required("_pitch", _pitch);
}

void EngineSound::Update() {
    const bool running = _vehicle->CurrentControlType() == ControlType::Player && _vehicle->IsAlive();
    if (running) {
        // The whole velocity counts, falling and sliding included, so the value is never negative:
        // 10 m/s gives 36.
        const float speed = glm::length(_vehicle->Body().Velocity()) * Axlework::WheelVehicle::KilometresPerHour;
        _source->SetPitch(_pitch.Evaluate(speed));
    }
    if (std::exchange(_running, running) == running)
        return;
    if (running)
        _source->Play();
    else
        _source->Stop();
}

} // namespace Code::Logic
