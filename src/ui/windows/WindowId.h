#pragma once

namespace Code::UI {

/// The side windows.
enum class WindowId { None, Building, Inventory, Quests };

} // namespace Code::UI
