#pragma once

#include "engine/core/Math.h"
#include "ui/inventory/InventoryTabType.h"
#include "world/spawning/InventoryObjectType.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace Code::Services {
class IInventorySpawningService;
class IStaticDataService;
} // namespace Code::Services

namespace Code::StaticData {
struct InventoryData;
}

namespace Code::UI {

/// One item to be put into the map, or shown there as a ghost.
struct SpawnRequest {
    std::string id;
    engine::Vec3 position;
    engine::Quat rotation;
    bool ghost = false;
};

/// All that one tab of the inventory does differently from the others.
struct InventoryTab {
    InventoryTabType type;
    /// Of the scrolling content area.
    float height;
    float heightOnMeadow;
    std::string_view analyticsName;
    /// What the quests are told has been spawned.
    Logic::InventoryObjectType objectType{};
    /// Null for the weapons, which are not placed.
    engine::Object* (*spawn)(Services::IInventorySpawningService&, const SpawnRequest&) = nullptr;

    /// In the order their tiles are made.
    static std::span<const InventoryTab> All();
    /// Not for `None`.
    static const InventoryTab& Of(InventoryTabType type);

    /// Of all maps.
    const std::vector<StaticData::InventoryData>& Items(Services::IStaticDataService& staticData) const;
};

} // namespace Code::UI
