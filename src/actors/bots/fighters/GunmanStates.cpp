/*
 * Carries a gunman through a fight with two states that hand over to each other. The pursuit
 * brings him into range, turns him and looks for a clear line of fire, then gives way to shooting.
 * Shooting falls back to the pursuit when the target leaves the range, stands too steeply above or
 * below, or is covered. Both rely on the target, position, direction and distance held by the base
 * class, so a frame has to measure before it decides. Damage is dealt by the weapon's shot event
 * and not by the update.
 */
#include "actors/bots/fighters/GunmanStates.h"

#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/fighters/BotGunman.h"
#include "actors/bots/targets/DamagableTargetsService.h"
#include "player/animation/AimIKService.h"
#include "player/weapons/UnitWeaponsService.h"

namespace Code::Logic {

GunmanReachTargetState::GunmanReachTargetState(BotGunman& gunman) : PursuingState(gunman), _gunman(gunman) {}

void GunmanReachTargetState::Enter() {
    Move().Enable();
    // When no target is found the bot has already changed state, so raising the weapon then would
    // come after that change.
    if (FindTarget())
        _gunman.RaiseWeapon();
}

void GunmanReachTargetState::Update() {
    constexpr float SideStepArrival = 0.5f, LongestSideStepSeconds = 4, InsideRange = 1;
    if (!KeepTarget())
        return;
    if (_sideStep && glm::distance(_bot.GetObject().Position(), _sideStep->destination) <= SideStepArrival)
        _sideStep.reset();

    // Asked ahead of the branches so that the clock advances on each frame with a target. During a
    // side step no path falls due, which keeps an approach from replacing the step's destination.
    const bool pathIsDue = PathIsDue(_sideStep.has_value());
    if (_sideStep) {
        if ((_sideStep->seconds += _bot.Time().DeltaTime()) >= LongestSideStepSeconds)
            _sideStep.reset();
    } else if (_targetDistance <= _gunman.AttackRadius()) {
        TakeAim();
    } else if (_targetDistance > _bot.FollowRadius()) {
        if (pathIsDue)
            Move().StopMovement();
    } else if (pathIsDue) {
        // Aims one unit inside the range, so that arriving counts as being in range. With a radius
        // of 10 he heads for a point 9 from the target.
        Approach(_gunman.AttackRadius() - InsideRange);
    } else {
        SteerStraightWithoutPath();
    }
}

void GunmanReachTargetState::Exit() {
    _sideStep.reset();
    Move().StopMovement();
    _gunman.LowerWeapon();
}

void GunmanReachTargetState::TakeAim() {
    Move().StopMovement();
    if (!_gunman.IsFacing(_targetPosition)) {
        Move().RotateToTarget(_targetPosition);
    } else if (_gunman.HasClearShot(_targetDirection)) {
        _newPointMinusDistance = 0;
        _gunman.EnterShootingState();
    } else {
        StepAside();
    }
}

void GunmanReachTargetState::StepAside() {
    constexpr float WidestStep = 2, NearestStand = 3;
    const float sideways = _bot.Random().Range(-WidestStep, WidestStep);
    // Each try stands one unit nearer, down to about 3. With a radius of 10 the first step ends 9
    // from the target and the seventh 3, after which 10 - 7 is no longer above 3 and the distance
    // stays. The count grows even if the path is refused, and returns to zero only on a clear
    // shot.
    if (_gunman.AttackRadius() - _newPointMinusDistance > NearestStand)
        ++_newPointMinusDistance;
    const engine::Vec3 destination = _targetPosition - _bot.GetObject().Right() * sideways -
                                     _targetDirection * (_gunman.AttackRadius() - _newPointMinusDistance);
    if (RequestPath(destination))
        _sideStep = SideStep{destination};
}

GunmanShootingState::GunmanShootingState(BotGunman& gunman) : TargetingState(gunman), _gunman(gunman) {
    _onShoot = gunman.ShootingService().OnShoot.Subscribe([this] {
        if (_target)
            _target->TakeDirectionalDamage(_targetDirection, _bot.Attack());
    });
}

void GunmanShootingState::Enter() {
    if (!FindTarget())
        return;
    _gunman.RaiseWeapon();
    _gunman.Aim().UpdateAimTargetPosition(0);
}

void GunmanShootingState::Update() {
    constexpr float SteepestShotDegrees = 40;
    IUnitWeaponsService& weapons = _gunman.Weapons();
    // Firing stops before the search, and the frame ends there: the search may have changed the
    // state, and a new target has not been measured yet.
    if (!CanBeAttacked(_target)) {
        weapons.FinishUseCurrentWeapon();
        FindTarget();
        return;
    }
    Measure();
    if (_targetDistance > _gunman.AttackRadius()) {
        _gunman.EnterReachTargetState();
        return;
    }

    const float angle = AimUpOrDown();
    if (!_gunman.IsFacing(_targetPosition)) {
        weapons.FinishUseCurrentWeapon();
        Move().RotateToTarget(_targetPosition);
    } else if (angle < SteepestShotDegrees && _gunman.HasClearShot(_targetDirection)) {
        weapons.StartUseCurrentWeapon();
    } else {
        _gunman.EnterReachTargetState();
    }
}

void GunmanShootingState::Exit() {
    _gunman.Weapons().FinishUseCurrentWeapon();
    _gunman.Aim().UpdateAimTargetPosition(0);
    _gunman.LowerWeapon();
}

float GunmanShootingState::AimUpOrDown() {
    const float angle = engine::AngleBetween(_bot.GetObject().Forward(), _targetDirection);
    // The angle itself carries no sign, so the height of the direction supplies it: a target 20
    // degrees below is aimed at with -20, while 20 is returned for the steepness test.
    _gunman.Aim().UpdateAimTargetPosition(_targetDirection.y < 0 ? -angle : angle);
    return angle;
}

} // namespace Code::Logic
