#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Engine;
class Object;
} // namespace engine

namespace Code::Data {
struct ObjectPersistentData;
struct SavedMapData;
} // namespace Code::Data

namespace Code::Logic {
class IBakingNavMeshService;
}

namespace Code::Services {

class IInventorySpawningService;
class IPersistentDataService;

/// Fills a map that has just been entered.
class IGameWorldService {
public:
    virtual ~IGameWorldService() = default;

    virtual void Initialize() = 0;
};

/// Rebuilds the map from its save if the player chose that. Each map has its own.
class GameWorldService final : public IGameWorldService, public engine::Referable {
public:
    /// The services that it works with, which all outlive the map.
    struct Dependencies {
        engine::Engine& engine;
        IInventorySpawningService& spawning;
        IPersistentDataService& persistentData;
        Logic::IBakingNavMeshService& navMesh;
    };

    explicit GameWorldService(const Dependencies& services) : _services(services) {}

    void Initialize() override;

private:
    using Spawn = std::function<engine::Object*(const std::string& id, engine::Vec3 position, engine::Quat rotation)>;

    void Rebuild(const Data::SavedMapData& record);
    /// Null, with a warning, for an entry that is damaged or whose item no longer exists.
    static engine::Object* Restore(const Data::ObjectPersistentData& entry, const Spawn& spawn);

    Dependencies _services;
};

} // namespace Code::Services
