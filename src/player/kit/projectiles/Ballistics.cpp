/*
 * Stateless helpers for shots and blasts: a step of flight, random spread, and pushes on bodies
 * that physics moves.
 */
#include "player/kit/projectiles/Ballistics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Gunwright::Ballistics {

using engine::Vec3;

Flight Advance(const Flight& flight, Vec3 gravity, float seconds) {
    constexpr float Drag = 0.012f;
    // Drag points against the velocity and grows with its square: at a speed of 100 it is 0.012 *
    // 100 * 100 = 120.
    const auto acceleration = [&](Vec3 velocity) { return gravity - Drag * glm::length(velocity) * velocity; };
    const Vec3 first = acceleration(flight.velocity);
    const Vec3 predicted = flight.velocity + first * seconds;
    return {flight.position + (flight.velocity + predicted) * (seconds / 2),
            flight.velocity + (first + acceleration(predicted)) * (seconds / 2)};
}

engine::Quat Disperse(engine::Quat aim, float dispersion, engine::Rng& random) {
    constexpr float PerDegreeOfPitch = 25, PerDegreeOfYaw = 20;
    const float pitch = random.Range(-dispersion, dispersion) / PerDegreeOfPitch;
    const float yaw = random.Range(-dispersion, dispersion) / PerDegreeOfYaw;
    // Multiplied on the right, the turn is about the aim's own axes, not the world's.
    return aim * engine::Euler(pitch, yaw, 0);
}

engine::RigidBody* LooseBody(const engine::Collider& collider) {
    engine::RigidBody* body = collider.AttachedBody();
    return body && !body->IsKinematic() ? body : nullptr;
}

float ImpulseOn(const engine::RigidBody& body, float force) {
    // A force of 10 gives 2 for 5 kg, but 10 for both 1 kg and 0.2 kg, so light pieces do not fly
    // off wildly.
    return force / std::max(body.Mass(), 1.0f);
}

void Blast(engine::RigidBody& body, float force, Vec3 center, float radius, float upwards) {
    constexpr float Boost = 1.75f;
    body.AddExplosionForce(ImpulseOn(body, force * Boost), center, radius, upwards, engine::ForceMode::Impulse);
}

} // namespace Gunwright::Ballistics
