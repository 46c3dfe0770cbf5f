/*
 * Populates a map once, from its saved record or at random, and then sets its figures walking.
 * Initialize picks the path. Saved buildings, interiors, vehicles and pedestrians go through
 * Restore, which checks the pose before it calls the spawn function it was given. Random bots, and
 * the saved traffic too, draw their starting points from the lists in `_places` and use them up.
 * Whoever is to walk is gathered in `_walkers` or `_monsters`, which the coroutine started last
 * reads a frame later.
 */
#include "world/population/GameWorldService.h"

#include "actors/bots/NpcBotCharacter.h"
#include "actors/bots/fighters/BotEnemyFollower.h"
#include "actors/navigation/BakingNavMeshService.h"
#include "actors/traffic/BotCar.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "frame/factories/GameFactory.h"
#include "frame/saves/Converters.h"
#include "frame/saves/JSONDataService.h"
#include "frame/startup/CoroutineRunner.h"
#include "frame/staticdata/StaticDataService.h"
#include "world/buildings/Building.h"
#include "world/moving/Underground.h"
#include "world/spawning/InventorySpawningService.h"

namespace Code::Services {

using engine::Vec3;
using Helpers::Vector3Converter;

namespace {

constexpr int BotCharactersCount = 20, BotCarsCount = 6, MonstersCount = 12;

// Draws a point at random and takes it off the list, so that no entry is handed out twice. The
// list must not be empty, which each caller checks before the call.
template <class Point>
Point& TakeRandom(std::vector<engine::Ref<Point>>& points, engine::Rng& random) {
    const auto taken = points.begin() + random.Range(0, static_cast<int>(points.size()));
    // Bound to the point itself and not to the list's entry, so it stays valid when the entry is
    // erased.
    Point& point = **taken;
    points.erase(taken);
    return point;
}

} // namespace

void GameWorldService::Initialize(bool prespawnedBots, bool prespawnedEnemies) {
    // A loaded map disregards `prespawnedBots`, but Rebuild still adds random bots where the
    // record is not marked as Saved. Enemies depend on their own flag alone, on both paths.
    if (_services.persistentData.LoadedData()) {
        Rebuild(_services.persistentData.LoadData<Data::SavedMapData>(
            PersistentDataPath::SavedMapDataPath(_services.engine.GetScene().ActiveName())));
    } else if (prespawnedBots) {
        AddRandomBotCars();
        AddRandomPedestrians();
    }
    if (prespawnedEnemies)
        AddRandomEnemies();
    _services.coroutineRunner.StartCoroutine(SetOffNextFrame());
}

// The buildings come first, so that the furniture finds the one it stands in.
void GameWorldService::Rebuild(const Data::SavedMapData& record) {
    IInventorySpawningService& spawning = _services.spawning;
    std::vector<engine::Ref<Logic::Building>> buildings;
    // Restore calls the lambda with the id, position and rotation, and `item...` hands all three
    // on with one more argument. The buildings are also collected, because some may have to be set
    // down once the furniture and vehicles are in.
    for (const auto& entry : record.BuildingsData.ObjectPersistentData)
        Restore(entry, [&](const auto&... item) {
            Logic::Building* building = spawning.SpawnBuilding(item..., true);
            if (building)
                buildings.emplace_back(*building);
            // Null tells Restore that nothing was made, and it then logs the entry as left out.
            return building ? building->GameObject() : nullptr;
        });

    for (const auto& entry : record.InteriorData.ObjectPersistentData)
        Restore(entry, [&](const auto&... item) { return spawning.SpawnInterior(item..., true); });
    for (const auto& entry : record.PlayerVehiclesData.ObjectPersistentData)
        Restore(entry, [&](const auto&... item) { return spawning.SpawnVehicle(item..., true); });
    // One saved while the crane held it or the gun carried it would hang where it was, furniture and all, or stand
    // partly in the ground.
    for (const Logic::Building* building : buildings)
        if (building && (Logic::IsOffTheGround(*building) || Logic::IsSunk(*building)))
            Logic::SetDownOnGround(*building);
    // Comes after the buildings have been set down, so that the bake starts from their final
    // places. A map without any persistent building skips it.
    if (!spawning.PersistentBuildings().empty())
        _services.navMesh.BakeSurfaceAsync();
    RestoreBotCars(record);
    RestorePedestrians(record);
}

// Spawns one entry and gives the object its saved local id back. An entry that fails is logged and
// answered with null, so one bad entry does not keep the others from loading.
engine::Object* GameWorldService::Restore(const Data::ObjectPersistentData& entry, const Spawn& spawn) {
    // A NaN or infinite coordinate never gets as far as Unburied: it leaves `position` empty,
    // which makes `hasPose` false.
    const Vec3 saved = Vector3Converter::GetVector3(entry.Position);
    const Vec3 angles = Vector3Converter::GetVector3(entry.Rotation);
    // What was being carried when the map was saved may have been under the ground.
    const auto position = engine::IsFinite(saved) ? Logic::Unburied(_services.engine, saved) : std::nullopt;
    const bool hasPose = position && engine::IsFinite(angles);
    engine::Object* object = hasPose ? spawn(entry.Id, *position, engine::Euler(angles)) : nullptr;
    if (object)
        object->Require<Logic::IPersistentObject>().SetLocalId(entry.LocalId);
    else
        engine::log::Warning("The saved object \"{}\" is left out: {}", entry.Id,
                             hasPose ? "there is no such item" : "its position or rotation is damaged");
    return object;
}

// Only their kinds come back: each starts anew on a road point.
void GameWorldService::RestoreBotCars(const Data::SavedMapData& record) {
    // Only a record that is not marked as Saved gets random traffic. In a marked one, an empty
    // list means that there were no cars, and none are added.
    if (!record.Saved) {
        AddRandomBotCars();
        return;
    }
    // Saved cars beyond the free points are dropped: eight cars and five points make five.
    for (const auto& entry : record.BotVehiclesData.ObjectPersistentData)
        if (!_places.roadPoints.empty())
            AddBotCar(entry.Id, TakeRandom(_places.roadPoints, _services.engine.Random()));
}

void GameWorldService::RestorePedestrians(const Data::SavedMapData& record) {
    const auto& [entries, states] = record.BotCharactersData;
    // As with the cars, an empty list in a record marked as Saved is taken at its word.
    if (entries.empty() && !record.Saved)
        AddRandomPedestrians();
    // States belong to entries by index, and the index moves on even when Restore rejects an
    // entry, so those behind it keep their own state. With three entries and two states, the third
    // pedestrian is spawned but not sent walking.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const engine::Object* pedestrian = Restore(
            entries[index], [&](const auto&... item) { return _services.spawning.SpawnCharacter(item..., true); });
        if (pedestrian && index < states.size() &&
            states[index].BotCharacterStateType == Logic::BotCharacterStateType::Walking)
            _walkers.emplace_back(pedestrian->Get<Logic::NpcBotCharacter>());
    }
}

void GameWorldService::AddRandomBotCars() {
    engine::Rng& random = _services.engine.Random();
    for (int made = 0; made < BotCarsCount && !_places.roadPoints.empty(); ++made) {
        Logic::RoadPoint& point = TakeRandom(_places.roadPoints, random);
        // The ids are the numbers from 1 to BotCarKinds as text, hence the 1 added to the upper
        // bound.
        AddBotCar(std::to_string(random.Range(1, Infrastructure::IGameFactory::BotCarKinds + 1)), point);
    }
}

void GameWorldService::AddRandomPedestrians() {
    engine::Rng& random = _services.engine.Random();
    const auto& kinds = _services.staticData.InventoryStaticData().CharactersDatas;
    // The walking points are held through a shared pointer, so a point taken here is gone for
    // every other holder of the list.
    for (int made = 0; made < BotCharactersCount && !_places.walkingPoints->empty() && !kinds.empty(); ++made) {
        const Vec3 position = TakeRandom(*_places.walkingPoints, random).Position();
        _walkers.emplace_back(_services.spawning.SpawnCharacter(random.Pick(kinds).ID, position, true));
    }
}

void GameWorldService::AddRandomEnemies() {
    std::vector<std::string> pool;
    for (const auto& enemy : _services.staticData.InventoryStaticData().EnemiesDatas)
        if (enemy.UsedOnCertainMaps)
            pool.push_back(enemy.ID);

    engine::Rng& random = _services.engine.Random();
    // Counts attempts: a spawn that yields nothing still uses up its turn and its point, so 12 is
    // the most that can appear.
    for (int made = 0; made < MonstersCount && !_places.enemySpawnPoints.empty() && !pool.empty(); ++made) {
        const Vec3 position = TakeRandom(_places.enemySpawnPoints, random).Position();
        if (const engine::Object* enemy = _services.spawning.SpawnEnemy(random.Pick(pool), position, {}, false, true))
            _monsters.emplace_back(enemy->Get<Logic::BotEnemyFollower>());
    }
}

void GameWorldService::AddBotCar(const std::string& id, Logic::RoadPoint& point) {
    // The offset follows the point's own right, so it turns with the point: two points that face
    // opposite ways shift their cars to opposite sides.
    const engine::Object& start = point.GetObject();
    if (Logic::BotCar* car = _services.gameFactory.CreateBotCar(
            id, start.Position() + start.Right() * Logic::LaneOffset, start.Rotation()))
        car->Initialize(_services.roads, point, _services.fxFactory, _services.gameFactory);
}

engine::Routine GameWorldService::SetOffNextFrame() {
    co_await engine::NextFrame();
    // The lists may hold nulls, so each entry is tested before it is told to walk.
    for (Logic::NpcBotCharacter* walker : _walkers)
        if (walker)
            walker->StartWalkingStreets();
    for (Logic::BotEnemyFollower* monster : _monsters)
        if (monster)
            monster->StartWalkingRandomly();
}

} // namespace Code::Services
