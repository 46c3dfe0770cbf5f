#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AimSolver;
class Collider;
class LimbSolver;
class MeshCollider;
class RigidBody;
class SkinnedMeshRenderer;
struct Mesh;
} // namespace engine

// The small extras that a bot's template may have.
namespace Code::Logic {

/// The solvers that hold a gunman's weapon on its target.
class AimIKComponents final : public engine::Component {
public:
    engine::Ref<engine::AimSolver> AimIK;
    engine::Ref<engine::LimbSolver> RightHandIK;
    engine::Ref<engine::LimbSolver> LeftHandIK;

    void Describe(engine::Fields& fields) override;
};

/// Destroys the parts of a shared body that this bot does not wear.
class SkinRemover final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Start() override;

    std::vector<engine::Ref<engine::Object>> _skinsToRemove;
};

/// A costly way to be hit exactly, which works only while the player has his weapon out.
class WeaponModeCollider : public engine::Component {
private:
    void OnEnable() final;
    virtual void OnWeaponMode(bool enabled) = 0;
};

/// Switches a walking bot's limb colliders. Those of a loose body stay as they are.
class CharacterBodyCollider final : public WeaponModeCollider {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnWeaponMode(bool enabled) override;

    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<engine::RigidBody> _body;
};

/// Gives a mesh collider the present pose of a skinned mesh, every few frames.
class SkinnedMeshCollider final : public WeaponModeCollider {
public:
    void Initialize(bool weaponModeEnabled) { _used = weaponModeEnabled; }
    void Disable();

    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void OnWeaponMode(bool enabled) override { _used = enabled; }

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    engine::Ref<engine::MeshCollider> _collider;
    std::shared_ptr<engine::Mesh> _colliderMesh;
    /// Frames to wait at first, so that a crowd does not bake all at once.
    int _startFrame = 0;
    int _currentFrame = 0;
    int _skipFrame = 3;
    bool _used = false;
};

} // namespace Code::Logic
