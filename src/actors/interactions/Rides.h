#pragma once

#include "actors/interactions/VehicleSeat.h"

namespace Code::Logic {

/// Calls `onChange` with true whenever the player gets into a vehicle of one of these families, and with false whenever
/// he gets out of one.
[[nodiscard]] engine::Subscriptions WatchRides(std::initializer_list<AutoInteractableType> families,
                                               const std::function<void(bool riding)>& onChange);
/// The same for every family.
[[nodiscard]] engine::Subscriptions WatchRides(const std::function<void(bool riding)>& onChange);

} // namespace Code::Logic
