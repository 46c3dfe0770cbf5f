/*
 * Runs a crane's physics queries and keeps the list of objects that now show a marker. A wide box
 * search round the crane refreshes that list, and a small sphere at the hook then finds the marker
 * it has touched. Two separate ray tests tell whether a point lies close above the ground or a
 * building.
 */
#include "actors/machinery/CraneInteractionService.h"

#include "engine/physics/Physics.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/ObjectParentComponent.h"
#include "world/moving/HookPreview.h"
#include "world/moving/LiftPointService.h"

#include <algorithm>

namespace Code::Logic {

using engine::Vec3;
using StaticData::LayersData;
using StaticData::LayerType;

namespace {
/// Probes start this far above the point that they test.
constexpr float ProbeLift = 0.1f;
} // namespace

bool RestsOnSurface(engine::Engine& engine, Vec3 position, float reach) {
    // `reach` counts from the raised start, so a reach of 0.3 finds a surface down to 0.2 below
    // `position`. The lift keeps a point lying exactly on the surface from starting its ray there.
    return engine.Get<engine::Physics>()
        .Raycast({position + engine::axis::Up * ProbeLift, engine::axis::Down}, reach,
                 LayersData::LayerByTypes({LayerType::Ground, LayerType::Building}))
        .has_value();
}

IMovableObject* CraneInteractionService::CanPickUpObject(Vec3 point) const {
    constexpr float HookOverlapRadius = 0.2f;
    // The first marker that still has an object wins; markers without one are passed over.
    for (const engine::Collider* collider :
         _engine.Get<engine::Physics>().OverlapSphere(point + engine::axis::Up * ProbeLift, HookOverlapRadius,
                                                      LayersData::LayerByType(LayerType::CraneHookPreview)))
        if (const auto* marker = collider->GetObject().Get<HookPreview>(); marker && marker->MovableObject())
            return marker->MovableObject();
    return nullptr;
}

void CraneInteractionService::CheckClosestMovableObjects(Vec3 position, engine::Quat rotation) {
    // The old list is kept for comparison, so that only objects which dropped out lose their
    // marker. An old entry may have been destroyed since and is then null.
    const Movables previous = std::exchange(_closestMovables, FindMovables(position, rotation));
    for (IMovableObject* movable : previous)
        if (movable && std::ranges::count(_closestMovables, movable, &engine::Ref<IMovableObject>::Get) == 0)
            movable->GetLiftPointService()->RemoveHookPreview();
    for (IMovableObject* movable : _closestMovables)
        movable->GetLiftPointService()->ShowHookPreview();
}

void CraneInteractionService::PickUpObject(IMovableObject& movableObject) const {
    movableObject.StartControlledMove(ControlledMoveType::HingeJoint, nullptr, {});
}

void CraneInteractionService::RemoveAllHooksPreview() {
    // The list is emptied as it is walked, so the next search starts with nothing marked.
    for (IMovableObject* movable : std::exchange(_closestMovables, {}))
        if (movable)
            movable->GetLiftPointService()->RemoveHookPreview();
}

bool CraneInteractionService::IsPointGrounded(Vec3 position) const {
    constexpr float Reach = 0.3f;
    return RestsOnSurface(_engine, position, Reach);
}

CraneInteractionService::Movables CraneInteractionService::FindMovables(Vec3 position, engine::Quat rotation) const {
    using enum LayerType;
    // For an upright crane the box is 25 by 25 and reaches from 3 below its position to 7 above.
    const Vec3 centre{0, 2, 0}, halfSize{12.5f, 5, 12.5f};
    const engine::LayerMask layers = LayersData::LayerByTypes({CarBot, Character, Car, Vehicle, Interior, Building});
    Movables found;
    for (const engine::Collider* collider :
         _engine.Get<engine::Physics>().OverlapBox(position + centre, halfSize, rotation, layers)) {
        // The collider may sit on a child, so the movable is looked for up through the parents.
        // Several colliders can lead to the same one, hence the test for duplicates below.
        IMovableObject* movable = Helpers::ObjectParentComponent::TryGetMovableObjectInParents(&collider->GetObject());
        // CheckClosestMovableObjects uses the lift point without a test, so objects lacking one
        // must be dropped here.
        if (!movable || !movable->MovableObject() || !movable->GetLiftPointService())
            continue;
        const engine::Object* object = movable->GameObject();
        if (object && object->Id() != _thisCraneId &&
            std::ranges::count(found, movable, &engine::Ref<IMovableObject>::Get) == 0)
            found.emplace_back(movable);
    }
    return found;
}

} // namespace Code::Logic
