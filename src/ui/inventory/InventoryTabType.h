#pragma once

namespace Code::UI {

/// The tabs of the inventory window.
enum class InventoryTabType { None, Characters, Vehicles, Buildings, Interior, Weapons, Enemies, Allies, Machinery };

} // namespace Code::UI
