#pragma once

namespace Code::Logic {

/// The maps of the game; `Fallowmere` is the town.
enum class MapType { None, Fallowmere, Airport, Meadow, Construction };

} // namespace Code::Logic
