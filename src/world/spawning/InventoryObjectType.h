#pragma once

namespace Code::Logic {

/// What a spawnable object is. Machines and bot cars count as vehicles.
enum class InventoryObjectType { NpcBot, Vehicle, Building, Interior, Enemy, Ally };

} // namespace Code::Logic
