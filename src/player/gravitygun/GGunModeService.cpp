/*
 * Finds an object under the crosshair, carries it and lets it go. Detection stores the object and
 * the grip point, starting the move turns these into a target transform that the object follows,
 * and each tick places that transform along the view. Finishing releases the object and clears the
 * shared state. Detection must therefore have succeeded before a move is started.
 */
#include "player/gravitygun/GGunModeService.h"

#include "actors/navigation/BakingNavMeshService.h"
#include "engine/physics/Physics.h"
#include "frame/factories/GameFactory.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/ObjectParentComponent.h"
#include "frame/helpers/ScreenCenter.h"
#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/weapons/CrosshairCast.h"
#include "world/buildings/Building.h"
#include "world/moving/Underground.h"

namespace Code::Logic {

using engine::Horizontal;
using engine::Normalized;
using engine::Vec3;
using StaticData::LayersData;
using StaticData::LayerType;

namespace {

const engine::Object& CameraOf(const engine::Engine& engine) {
    return engine::Ref(engine::Camera::Main(engine))->GetObject();
}

} // namespace

GGunModeService::GGunModeService(engine::Engine& engine, Infrastructure::IGameFactory& gameFactory,
                                 IBakingNavMeshService& bakingNavMeshService,
                                 Infrastructure::ICoroutineRunner& coroutineRunner)
    : _engine(engine), _gameFactory(gameFactory), _bakingNavMeshService(bakingNavMeshService),
      _coroutineRunner(coroutineRunner) {}

// Null also when the movable's game object is gone, which is how `Tick` notices that the carried
// thing was destroyed.
IMovableObject* GGunModeService::CurrentObject() const {
    return _currentObject && _currentObject->GameObject() ? _currentObject.Get() : nullptr;
}

void GGunModeService::SetPlayer(Gunwright::PlayerCharacter& player) {
    _player = player.GetObject();
    _gunPoint = player.GetPlayerComponents().GravityGunPoint;
}

// Besides returning the object, it stores what `StartMovingObject` will use. A miss leaves the
// previously detected object in place.
IMovableObject* GGunModeService::DetectedMovableObject() {
    constexpr float GripDepth = 0.2f;
    const auto hit = CrosshairCast(_engine, MaxRange);
    if (!hit)
        return nullptr;
    // Moves the grip from the surface into the object, by up to 0.2 and without changing its
    // height.
    _targetHitPosition = hit->point + Horizontal(Helpers::ScreenCenterRay(_engine).direction) * GripDepth;

    const engine::Object& struck = hit->collider->GetObject();
    IMovableObject* movable = Helpers::ObjectParentComponent::TryGetMovableObjectInParents(&struck);
    if (!movable)
        movable = struck.GetInParents<IMovableObject>();
    // A building that the player stands in cannot be picked up, as it would move around him.
    if (!movable || !movable->MovableObject() || !movable->GameObject() || IsPlayerInside(*movable->GameObject()))
        return nullptr;
    _currentObject = movable;
    return movable;
}

void GGunModeService::StartMovingObject() {
    _movingObject = true;
    Vec3 target = _targetHitPosition;
    // The pushing gun holds the object at a set distance from the player, whereas otherwise it
    // stays as far away as it was gripped.
    if (_gravityGunType == GravityGunType::Pushing)
        target = _player->Position() + Normalized(target - _player->Position()) * PullingDistance;
    _targetTransform = _gameFactory.CreateGGunTargetTransform(target);
    _targetOffset = glm::distance(CameraOf(_engine).Position(), target);
    _currentObject->StartControlledMove(ControlledMoveType::Following, _targetTransform, _targetHitPosition);
}

void GGunModeService::FinishMovingObject() {
    // Skipped when the object no longer exists, while the target and the flags are still cleared.
    if (IMovableObject* movable = CurrentObject())
        Release(*movable);
    _movingObject = false;
    // The exchange empties the member before the target is destroyed, and makes a second call
    // harmless.
    if (engine::Object* target = std::exchange(_targetTransform, nullptr))
        target->Destroy();
    _currentObject = nullptr;
}

void GGunModeService::Tick() {
    if (!_movingObject)
        return;
    if (!CurrentObject())
        FinishMovingObject();
    else if (_targetTransform)
        _targetTransform->SetPosition(CarryPoint(*_currentObject->GameObject()));
}

// Looks for a building above the player and, failing that, below him, within 10 units. The struck
// part and up to four of its ancestors are searched, and the nearest one with a `Building`
// decides, even if it is another building.
bool GGunModeService::IsPlayerInside(const engine::Object& building) const {
    constexpr float Reach = 10;
    constexpr int Ancestors = 4;
    const auto cast = [&](Vec3 direction) {
        return _engine.Get<engine::Physics>().Raycast({_player->Position(), direction}, Reach,
                                                      LayersData::LayerByType(LayerType::Building));
    };
    auto hit = cast(engine::axis::Up);
    if (!hit)
        hit = cast(engine::axis::Down);
    const engine::Object* part = hit ? &hit->collider->GetObject() : nullptr;
    for (int level = 0; part && level <= Ancestors; ++level, part = part->Parent())
        if (part->Get<Building>())
            return part == &building;
    return false;
}

// Keeps the target on the view ray at the carrying distance, shortened where the world ends, and
// lifts it when the object would sink into the ground.
Vec3 GGunModeService::CarryPoint(const engine::Object& carried) const {
    constexpr float LeastOffset = 1;
    const Vec3 camera = CameraOf(_engine).Position();
    const Vec3 direction = Helpers::ScreenCenterRay(_engine).direction;
    const float reach = DistanceInsideWorld(_engine, {camera, direction}, _targetOffset);
    const Vec3 point = camera + direction * reach;
    const float depth = direction.y < 0 ? DepthUnderground(point, carried) : 0;
    if (depth == 0)
        return point;
    // Looking down, the object is also drawn nearer by the depth, but to no less than 1, or the
    // full reach if that is shorter. A reach of 10 and a depth of 2 take the horizontal place from
    // 8 along the ray, and the height from the point at 10 plus 2.
    const float offset = std::max(reach - depth, std::min(reach, LeastOffset));
    return Horizontal(camera + direction * offset) + engine::axis::Up * (point.y + depth);
}

void GGunModeService::Release(IMovableObject& movable) {
    constexpr float ThrowLift = 0.1f;
    const engine::Object& object = *movable.GameObject();
    // Done while the object is still under control; the push below has to wait until that control
    // has ended.
    SetDownClear(movable, _player->Position());
    movable.FinishControlledMove();
    if (_gravityGunType == GravityGunType::Pushing) {
        // Averages the view direction with the level direction from gun to object, so that a throw
        // goes where the player looks but also away from him.
        const Vec3 towardsObject = Horizontal(Normalized(object.Position() - _gunPoint->Position()));
        movable.Push(Normalized(CameraOf(_engine).Forward() + towardsObject) + engine::axis::Up * ThrowLift);
    }
    if (object.Get<Building>()) {
        // A building changes where bots can walk. Restarting the wait means that several buildings
        // set down in quick succession cause one bake, 5 seconds after the last.
        _bakingSurfaceRoutine.Stop();
        _bakingSurfaceRoutine = _coroutineRunner->StartCoroutine(BakeSurfaceDelayed());
    }
}

engine::Routine GGunModeService::BakeSurfaceDelayed() {
    constexpr float SettledAfter = 5;
    co_await engine::RealSeconds(SettledAfter);
    _bakingNavMeshService.BakeSurfaceAsync();
}

} // namespace Code::Logic
