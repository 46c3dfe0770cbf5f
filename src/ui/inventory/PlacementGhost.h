#pragma once

#include "ui/inventory/InventoryTabs.h"
#include "world/placing/ObjectMover.h"
#include "world/placing/ObjectPreviewSkinHandler.h"
#include "world/placing/SpawnSurfaceDetector.h"

namespace Code::UI {

/// The inert copy of the selected item, which stands where the player aims: green where it fits, red where not.
class PlacementGhost {
public:
    PlacementGhost(engine::Engine& engine, Services::IInventorySpawningService& spawning);

    /// Replaces the ghost. The new one is turned as the old one was, but a building faces the camera.
    void Show(const InventoryTab& tab, const std::string& id);
    void Remove();
    void SetVisible(bool visible);
    void Rotate(float degrees);
    void FollowAim();
    /// Spawns the real thing in the ghost's place. Only while there is a ghost.
    void SpawnItem();

    /// Null when there is none.
    engine::Object* Get() const { return _spawnedPreviewObject; }
    const std::string& ItemId() const { return _selectedItemId; }
    /// As of the last `FollowAim`.
    bool Fits() const { return _canSpawnAtCurrentPosition; }

private:
    Services::IInventorySpawningService& _spawning;
    Logic::SpawnSurfaceDetector _detector;
    Logic::ObjectMover _mover;
    Logic::ObjectPreviewSkinHandler _skin;
    engine::Ref<engine::Object> _spawnedPreviewObject;
    const InventoryTab* _tab = nullptr;
    std::string _selectedItemId;
    engine::Quat _spawnRotation;
    bool _canSpawnAtCurrentPosition = false;
};

} // namespace Code::UI
