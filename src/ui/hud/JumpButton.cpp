/*
 * Hides the button when a ride starts and shows it afterwards.
 */
#include "ui/hud/JumpButton.h"

#include "actors/interactions/Rides.h"

namespace Code::UI {

void JumpButton::Awake() {
    _rides = Logic::WatchRides([this](bool riding) { riding ? Hide() : Show(); });
}

} // namespace Code::UI
