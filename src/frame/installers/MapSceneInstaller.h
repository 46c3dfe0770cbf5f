#pragma once

#include "actors/routes/RandomTargetService.h"
#include "frame/installers/GameInstaller.h"
#include "player/character/PlayerHeightTracker.h"
#include "world/population/GameWorldService.h"

namespace engine {
class NavSurface;
}

namespace Gunwright {
class PlayerCharacter;
}

namespace Code::Logic {
class PlayerCamera;
}

namespace Code::Infrastructure {

/// Wires the services, which outlive every scene, to the map that has just been loaded.
class MapSceneInstaller : public GameInstaller {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;
    void InstallBindings() override;

protected:
    /// Those that the map's bots start on. It has none unless a subclass gives it some.
    Services::GameWorldService::Places _places;
    bool _spawnBots = false;
    bool _spawnMonsters = false;

private:
    void Start() override;
    void Update() override;

    void ResetServices();
    void Populate();
    void HandOverPlayer();
    void ShowPlayerControls();

    std::string _sceneName;
    engine::Ref<Gunwright::PlayerCharacter> _playerCharacter;
    engine::Ref<Logic::PlayerCamera> _playerCamera;
    engine::Ref<engine::NavSurface> _navMeshSurface;
    engine::Ref<engine::Object> _worldCenter;
    engine::Vec3 _worldExtents;
    std::optional<Logic::RandomTargetService> _targetPointService;
    Logic::PlayerHeightTracker _playerHeightTracker;
    std::optional<Services::GameWorldService> _gameWorldService;
};

/// The installer of a map that may have streets, traffic and a population of its own.
class FallowmereSceneInstaller final : public MapSceneInstaller {
public:
    /// "_walkingPoints", "_roadPoints" and "_monsterSpawnPoints" each name the object whose children are the points.
    void Describe(engine::Fields& fields) override;
};

/// The installer of the airport, which has none of these.
class PlaneSceneInstaller final : public MapSceneInstaller {};

} // namespace Code::Infrastructure
