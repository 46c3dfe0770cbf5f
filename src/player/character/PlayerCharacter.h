#pragma once

#include "actors/bots/AggroUnit.h"
#include "player/kit/damage/Character.h"

namespace Code::Infrastructure {
class ICoroutineRunner;
}

namespace Code::Logic {
class IAimIKService;
class IUnitWeaponsService;
class PlayerComponents;
class PlayerStateMachine;
} // namespace Code::Logic

namespace Gunwright {

class AmmoBackpack;
class BodyAnimator;
class FirstPersonCamera;
class FirstPersonController;
class GWKInputManager;
class HudElements;
class WeaponsManager;

/// The root of the one player in each map. He is hurt through his `PlayerDamagable`; the kit's health takes no part.
class PlayerCharacter final : public Character, public Code::Logic::IAggroUnit {
public:
    PlayerCharacter();
    ~PlayerCharacter() override;

    engine::Event<> InitializedWeaponsService;

    void Construct(Code::Infrastructure::ICoroutineRunner& coroutineRunner);
    /// Gives him his aim, weapons and animation. The map's installer calls it once the services have the player.
    void Initialize();
    void InitializeWeaponsService();

    Code::Logic::PlayerComponents& GetPlayerComponents() const { return *_playerComponents; }
    FirstPersonController& FpController() const { return *_fpController; }
    GWKInputManager& InputManager() const { return *_inputManager; }
    Code::Logic::PlayerStateMachine& StateMachine() const { return *_stateMachine; }
    /// These three are null before `Initialize`.
    BodyAnimator* GetBodyAnimator() const { return _bodyAnimator; }
    Code::Logic::IAimIKService* AimIKService() const { return _aimIKService.get(); }
    Code::Logic::IUnitWeaponsService* WeaponsService() const { return _weaponsService.get(); }

    Code::Logic::AggroUnitType GetAggroUnitType() const override { return Code::Logic::AggroUnitType::Ally; }
    bool IsPlayer() const override { return true; }
    bool IsNPC() const override { return false; }
    float DamageModifierByDifficulty() const override;

    void EnterWalkingCameraLookState();
    void WalkingFreeLookState();
    void EnterDeadState();
    /// Falls as a ragdoll, unless he is dead already.
    void OnDied(engine::Vec3 attackDirection);
    /// Stands up again, walking as he did before.
    void OnRevived();

    void DisableCharacterController();
    void EnableCharacterController();
    void SetPosition(engine::Vec3 position);

    /// The kit's combat layer. All four are null unless the scene carries it, which no map does.
    HudElements* Hud() const { return _hud; }
    FirstPersonCamera* GetCamera() const { return _camera; }
    WeaponsManager* GetWeaponsManager() const { return _weaponsManager; }
    AmmoBackpack* GetAmmoBackpack() const { return _ammoBackpack; }
    void SetHud(HudElements* hud);
    void SetCamera(FirstPersonCamera* camera);
    void TakeDamage(const DamageInfo& info) override;
    bool DecrementHealth(int damage) override;
    /// The one on the kit's HUD.
    void UpdateHealthBar();

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDie() override;

    engine::Ref<Code::Logic::PlayerComponents> _playerComponents;
    engine::Ref<FirstPersonController> _fpController;
    engine::Ref<GWKInputManager> _inputManager;
    engine::Ref<BodyAnimator> _bodyAnimator;
    engine::Ref<HudElements> _hud;
    engine::Ref<FirstPersonCamera> _camera;
    engine::Ref<WeaponsManager> _weaponsManager;
    engine::Ref<AmmoBackpack> _ammoBackpack;
    std::unique_ptr<Code::Logic::PlayerStateMachine> _stateMachine;
    std::unique_ptr<Code::Logic::IAimIKService> _aimIKService;
    std::unique_ptr<Code::Logic::IUnitWeaponsService> _weaponsService;
};

} // namespace Gunwright
