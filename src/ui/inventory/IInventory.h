#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {
class Object;
}

namespace Code::UI {

/// The inventory window, as the rest of the game sees it.
class IInventory {
public:
    virtual ~IInventory() = default;

    engine::Event<> Opened;
    engine::Event<> Closed;
    /// With the id of a weapon whose last ad has been watched.
    engine::Event<const std::string&> UnlockedWeapon;

    virtual bool IsOpened() const = 0;
    /// Counts the ad that was watched at an offer spot, whether the window is open or not.
    virtual void OnSelectedWeaponFromOffer(const std::string& id) = 0;
    virtual engine::Object& InventoryObject() const = 0;
    /// Makes the tiles of the map that has just been loaded.
    virtual void InitializeItems() = 0;
};

} // namespace Code::UI
