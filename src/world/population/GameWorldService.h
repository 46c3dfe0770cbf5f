#pragma once

#include "actors/routes/RoutePoints.h"

#include <functional>
#include <string>

namespace Code::Infrastructure {
class ICoroutineRunner;
class IFXFactory;
class IGameFactory;
} // namespace Code::Infrastructure

namespace Code::Data {
struct ObjectPersistentData;
struct SavedMapData;
} // namespace Code::Data

namespace Code::Logic {
class BotEnemyFollower;
class IBakingNavMeshService;
class ICarRoadService;
class NpcBotCharacter;
} // namespace Code::Logic

namespace Code::Services {

class IInventorySpawningService;
class IPersistentDataService;
class IStaticDataService;

/// Fills a map that has just been entered.
class IGameWorldService {
public:
    virtual ~IGameWorldService() = default;

    /// Random traffic and pedestrians are for a new game only; the monsters are never saved, and always new.
    virtual void Initialize(bool prespawnedBots, bool prespawnedEnemies) = 0;
};

/// Rebuilds the map from its save if the player chose that, or else scatters people and traffic over it. Each map has
/// its own.
class GameWorldService final : public IGameWorldService, public engine::Referable {
public:
    /// The services that it works with, which all outlive the map.
    struct Dependencies {
        engine::Engine& engine;
        IInventorySpawningService& spawning;
        IPersistentDataService& persistentData;
        Logic::IBakingNavMeshService& navMesh;
        Infrastructure::IGameFactory& gameFactory;
        IStaticDataService& staticData;
        Logic::ICarRoadService& roads;
        Infrastructure::ICoroutineRunner& coroutineRunner;
        Infrastructure::IFXFactory& fxFactory;
    };

    /// Where bots may start. Each takes its point out of the list; when none is left, no more of that kind are made.
    struct Places {
        Logic::SharedPoints<Logic::WalkingPoint> walkingPoints =
            std::make_shared<std::vector<engine::Ref<Logic::WalkingPoint>>>();
        std::vector<engine::Ref<Logic::RoadPoint>> roadPoints;
        std::vector<engine::Ref<engine::Object>> enemySpawnPoints;
    };

    GameWorldService(const Dependencies& services, Places places) : _services(services), _places(std::move(places)) {}

    void Initialize(bool prespawnedBots, bool prespawnedEnemies) override;

private:
    using Spawn = std::function<engine::Object*(const std::string& id, engine::Vec3 position, engine::Quat rotation)>;

    void Rebuild(const Data::SavedMapData& record);
    /// Null, with a warning, for an entry that is damaged or whose item no longer exists.
    engine::Object* Restore(const Data::ObjectPersistentData& entry, const Spawn& spawn);
    void RestoreBotCars(const Data::SavedMapData& record);
    void RestorePedestrians(const Data::SavedMapData& record);

    void AddRandomBotCars();
    void AddRandomPedestrians();
    void AddRandomEnemies();
    void AddBotCar(const std::string& id, Logic::RoadPoint& point);
    engine::Routine SetOffNextFrame();

    Dependencies _services;
    Places _places;
    std::vector<engine::Ref<Logic::NpcBotCharacter>> _walkers;
    std::vector<engine::Ref<Logic::BotEnemyFollower>> _monsters;
};

} // namespace Code::Services
