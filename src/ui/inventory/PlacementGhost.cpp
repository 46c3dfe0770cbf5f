/*
 * Keeps one preview copy of the selected item under the player's aim and spawns the real item from
 * its position and rotation. Show replaces the copy and hands it to the detector, the mover and
 * the skin. FollowAim then asks the detector for a spot, colours the copy by the answer and moves
 * it there.
 */
#include "ui/inventory/PlacementGhost.h"

#include "engine/scene/Engine.h"
#include "world/buildings/Building.h"
#include "world/buildings/FacingArrows.h"
#include "world/spawning/InventorySpawningService.h"

namespace Code::UI {

PlacementGhost::PlacementGhost(engine::Engine& engine, Services::IInventorySpawningService& spawning)
    : _spawning(spawning), _detector(engine), _skin(engine.GetContent()) {}

void PlacementGhost::Show(const InventoryTab& tab, const std::string& id) {
    constexpr float TowardsTheCamera = 180;
    Remove();
    // The tab and the id are stored before the spawn, so ItemId names the new item even if the
    // spawn gives null and Get returns null.
    _tab = &tab;
    _selectedItemId = id;
    engine::Object* ghost = _spawnedPreviewObject = tab.spawn(_spawning, {.id = id, .ghost = true});
    if (!ghost)
        return;

    // Furniture would otherwise belong to a building that happens to stand at the origin.
    ghost->SetParent(nullptr);
    if (const auto* building = ghost->Get<Logic::Building>()) {
        // This overwrites the rotation carried over from the last ghost. Remove saves the
        // building's rotation in turn, so the next item that is no building starts with it.
        _spawnRotation = engine::Euler(0, _spawning.GetBuildingSpawnAngle(TowardsTheCamera), 0);
        building->GetFacingArrows().ShowArrows(building->GetFacadePosition(), building->GetBuildingWidth());
    }
    ghost->SetRotation(_spawnRotation);
    ghost->Require<Logic::IPreviewItem>().SetupPreview();
    _detector.SetCollider(ghost->Require<Logic::IFreeSpaceDetector>().BoxCollider());
    _mover.SetObject(*ghost);
    _skin.SetPreviewObject(*ghost);
    // Comes last, because it uses the detector, the skin and the mover, which must already know
    // the new ghost.
    FollowAim();
}

void PlacementGhost::Remove() {
    if (engine::Object* ghost = std::exchange(_spawnedPreviewObject, nullptr)) {
        // The rotation has to be read before Destroy. It is how the next ghost gets the turn the
        // player gave this one.
        _spawnRotation = ghost->Rotation();
        ghost->Destroy();
    }
    _mover.Cleanup();
    _skin.Cleanup();
    // Otherwise Fits would go on giving the answer for the ghost that is gone.
    _canSpawnAtCurrentPosition = false;
}

void PlacementGhost::SetVisible(bool visible) {
    if (_spawnedPreviewObject)
        _spawnedPreviewObject->SetActive(visible);
}

void PlacementGhost::Rotate(float degrees) {
    if (!_spawnedPreviewObject)
        return;
    _spawnedPreviewObject->Rotate({0, degrees, 0});
    FollowAim();
}

void PlacementGhost::FollowAim() {
    engine::Vec3 position;
    _canSpawnAtCurrentPosition = _detector.HasAvailableSpaceAtPosition(position);
    if (_canSpawnAtCurrentPosition)
        _skin.SetGreenSkin();
    else
        _skin.SetRedSkin();
    _mover.Move(position);
}

void PlacementGhost::SpawnItem() {
    _tab->spawn(_spawning, {_selectedItemId, _spawnedPreviewObject->Position(), _spawnedPreviewObject->Rotation()});
}

} // namespace Code::UI
