/*
 * Shows a panel's content while a ride of its family lasts, and gives derived panels a way to turn
 * two buttons into one axis.
 */
#include "ui/vehicles/VehiclePanel.h"

#include "actors/interactions/Rides.h"
#include "engine/scene/Fields.h"
#include "ui/elements/ButtonExtended.h"

namespace Code::UI {

void VehiclePanel::Describe(engine::Fields& fields) {
    fields.Required("_content", _content);
}

// The listeners keep a reference to value, so it must outlive them, and write must store into it
// or the first-held rule fails.
void VehiclePanel::BindAxis(ButtonExtended& positive, ButtonExtended& negative, const float& value,
                            const std::function<void(float)>& write) {
    const auto bind = [&](ButtonExtended& button, float direction) {
        button.AddListeners([&value, write, direction] { write(value == 0 ? direction : value); },
                            [write] { write(0); });
    };
    bind(positive, 1);
    bind(negative, -1);
}

void VehiclePanel::OnEnable() {
    _rides = Logic::WatchRides({_family}, [this](bool riding) { SetShown(riding); });
}

void VehiclePanel::SetShown(bool shown) {
    _content->SetActive(shown);
    // The derived panels reach the input service here, so Initialize has to run before the first
    // show or hide.
    Cleanup();
}

} // namespace Code::UI
