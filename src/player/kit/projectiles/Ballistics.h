#pragma once

#include "engine/core/Math.h"

namespace engine {
class Collider;
class RigidBody;
class Rng;
} // namespace engine

/// How the kit's shots fly, and how they push what they meet.
namespace Gunwright::Ballistics {

struct Flight {
    engine::Vec3 position;
    engine::Vec3 velocity;
};

/// Under gravity and air drag, by the average of the slopes at both ends of the step.
Flight Advance(const Flight& flight, engine::Vec3 gravity, float seconds);
/// Turned at random, by up to `dispersion` / 25 degrees of pitch and `dispersion` / 20 of yaw.
engine::Quat Disperse(engine::Quat aim, float dispersion, engine::Rng& random);

/// Null unless the collider belongs to a body that physics moves.
engine::RigidBody* LooseBody(const engine::Collider& collider);
/// Divided by the body's mass, from 1 kg up.
float ImpulseOn(const engine::RigidBody& body, float force);
void Blast(engine::RigidBody& body, float force, engine::Vec3 center, float radius, float upwards);

} // namespace Gunwright::Ballistics
