/*
 * Each tick casts a ray through the screen centre and makes the removable object it finds the
 * selection, or clears the selection when it finds none.
 */
#include "world/removing/InventoryRemoveModeService.h"

#include "engine/physics/Physics.h"
#include "frame/helpers/LayersData.h"
#include "frame/helpers/ObjectParentComponent.h"
#include "frame/helpers/ScreenCenter.h"
#include "world/objects/SpawnableContracts.h"

namespace Code::Logic {

void InventoryRemoveModeService::Tick() {
    IRemovableObject* candidate = FindCandidate();
    // A new candidate, or none, first gives the old selection its look back. An unchanged one
    // skips this and is just selected again.
    if (candidate != _selection)
        ResetRemovableObject();
    _selection = candidate;
    if (candidate)
        candidate->SelectRemovable();
}

void InventoryRemoveModeService::ResetRemovableObject() {
    if (IRemovableObject* selection = std::exchange(_selection, nullptr))
        selection->DeselectRemovable();
}

IRemovableObject* InventoryRemoveModeService::FindCandidate() const {
    using enum StaticData::LayerType;
    constexpr engine::LayerMask Removables =
        StaticData::LayersData::LayerByTypes({Car, Building, CarBot, Interior, Character, Obstacle, Vehicle});
    const auto hit = _engine.Get<engine::Physics>().Raycast(Helpers::ScreenCenterRay(_engine), MaxRange, Removables);
    IRemovableObject* found =
        hit ? Helpers::ObjectParentComponent::TryGetRemovableInParents(&hit->collider->GetObject()) : nullptr;
    // Objects not flagged removable, or already marked as removed, end up as null, which `Tick`
    // treats like looking at nothing.
    return found && found->RemovableObject() && !found->MarkedAsRemoved() ? found : nullptr;
}

} // namespace Code::Logic
