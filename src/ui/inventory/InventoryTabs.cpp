/*
 * Holds the table that tells the inventory's tabs apart: content height, analytics name, quest
 * type and spawn function. Callers get a row through All or Of, read its items from the static
 * data with Items, and place an item by calling the row's spawn pointer with a SpawnRequest. The
 * small functions before the table give the differing spawning calls one common signature.
 */
#include "ui/inventory/InventoryTabs.h"

#include "frame/staticdata/StaticDataService.h"
#include "world/buildings/Building.h"
#include "world/moving/Underground.h"
#include "world/spawning/InventorySpawningService.h"

namespace Code::UI {

using engine::Object;
using Kind = Logic::InventoryObjectType;
using Spawning = Services::IInventorySpawningService;
using enum InventoryTabType;

namespace {

// The last argument is the opposite of the ghost flag here and for vehicles, buildings and
// interior, while enemies and allies take the flag as it is. Keep this in mind when adding a tab.
Object* SpawnCharacter(Spawning& spawning, const SpawnRequest& item) {
    return spawning.SpawnCharacter(item.id, item.position, item.rotation, !item.ghost);
}

Object* SpawnEnemy(Spawning& spawning, const SpawnRequest& item) {
    return spawning.SpawnEnemy(item.id, item.position, item.rotation, item.ghost, false);
}

Object* SpawnAlly(Spawning& spawning, const SpawnRequest& item) {
    return spawning.SpawnAlly(item.id, item.position, item.rotation, item.ghost);
}

Object* SpawnVehicle(Spawning& spawning, const SpawnRequest& item) {
    return spawning.SpawnVehicle(item.id, item.position, item.rotation, !item.ghost);
}

// The ghost may stand on the flat roof of a placed building, which can be carried off: the house comes down beside it.
Object* SpawnBuilding(Spawning& spawning, const SpawnRequest& item) {
    // The result can be null, so it is checked both before the building is lowered and before its
    // object is returned.
    const Logic::Building* building = spawning.SpawnBuilding(item.id, item.position, item.rotation, !item.ghost);
    if (building && !item.ghost && Logic::IsOffTheGround(*building))
        Logic::SetDownOnGround(*building);
    return building ? building->GameObject() : nullptr;
}

Object* SpawnInterior(Spawning& spawning, const SpawnRequest& item) {
    return spawning.SpawnInterior(item.id, item.position, item.rotation, !item.ghost);
}

// Vehicles and Machinery share a spawn function and an object type, so listeners that get only the
// type cannot tell them apart. Weapons has no spawn function, so its pointer must not be called.
constexpr InventoryTab Tabs[] = {
    {Characters, 400, 400, "Tab_Character", Kind::NpcBot, SpawnCharacter},
    {Enemies, 800, 1300, "Tab_Enemy", Kind::Enemy, SpawnEnemy},
    {Allies, 520, 1000, "Tab_Ally", Kind::Ally, SpawnAlly},
    {Vehicles, 1000, 1000, "Tab_Vehicle", Kind::Vehicle, SpawnVehicle},
    {Machinery, 400, 400, "Tab_Machinery", Kind::Vehicle, SpawnVehicle},
    {Buildings, 3000, 3000, "Tab_Building", Kind::Building, SpawnBuilding},
    {Interior, 7050, 7050, "Tab_Interior", Kind::Interior, SpawnInterior},
    {Weapons, 400, 400, "Tab_Weapon"},
};

} // namespace

std::span<const InventoryTab> InventoryTab::All() {
    return Tabs;
}

// Throws for a type without a row, such as None, so the returned reference is always to a row of
// the static table.
const InventoryTab& InventoryTab::Of(InventoryTabType type) {
    const InventoryTab* tab = std::ranges::find(Tabs, type, &InventoryTab::type);
    if (tab == std::end(Tabs))
        throw std::logic_error("There is no such inventory tab");
    return *tab;
}

const std::vector<StaticData::InventoryData>& InventoryTab::Items(Services::IStaticDataService& staticData) const {
    const StaticData::InventoryStaticData& catalogue = staticData.InventoryStaticData();
    switch (type) {
    case Characters: return catalogue.CharactersDatas;
    case Enemies: return catalogue.EnemiesDatas;
    case Allies: return catalogue.AlliesDatas;
    case Vehicles: return catalogue.VehicleDatas;
    case Machinery: return catalogue.MachineryDatas;
    case Buildings: return catalogue.BuildingDatas;
    case Interior: return catalogue.InteriorDatas;
    // Weapons is the one row of the table without a case of its own, so it ends up here. A new tab
    // needs a case above, or it would list weapons.
    default: return staticData.WeaponsDataWithoutGGun();
    }
}

} // namespace Code::UI
