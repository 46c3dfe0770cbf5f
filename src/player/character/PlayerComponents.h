#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AimSolver;
class LimbSolver;
} // namespace engine

namespace Code::Logic {

class BaseWeapon;
class CameraRootFollow;
class CurvedLineRenderer;
class Damagable;
class Ragdoll;
class WeaponHolders;

/// The parts of the player's rig that the rest of the game reaches for.
class PlayerComponents final : public engine::Component {
public:
    engine::Ref<WeaponHolders> WeaponHolder;
    engine::Ref<Logic::CameraRootFollow> CameraRootFollow;
    engine::Ref<BaseWeapon> GravityGun;
    /// At the gravity gun's muzzle.
    engine::Ref<engine::Object> GravityGunPoint;
    engine::Ref<CurvedLineRenderer> LineRenderer;
    engine::Ref<engine::AimSolver> AimIK;
    engine::Ref<engine::LimbSolver> RightHandIK;
    engine::Ref<engine::LimbSolver> LeftHandIK;
    engine::Ref<engine::Object> AimIKTarget;
    engine::Ref<Logic::Damagable> Damagable;
    engine::Ref<Logic::Ragdoll> Ragdoll;

    void Describe(engine::Fields& fields) override;
};

} // namespace Code::Logic
