/*
 * Gives the input service to the vehicle and machinery panels below this canvas.
 */
#include "ui/hud/PlayerControlCanvas.h"

#include "engine/scene/Fields.h"
#include "ui/hud/JumpButton.h"
#include "ui/machinery/MachineryPanel.h"
#include "ui/vehicles/VehiclePanel.h"

namespace Code::UI {

void PlayerControlCanvas::Construct(Services::IInputService& inputService) {
    // Panels are found by type at this moment, so one added under the canvas later is not
    // initialised by this call.
    for (VehiclePanel* panel : GetObject().GetAllInChildren<VehiclePanel>())
        panel->Initialize(inputService);
    for (MachineryPanel* panel : GetObject().GetAllInChildren<MachineryPanel>())
        panel->Initialize(inputService);
}

void PlayerControlCanvas::Describe(engine::Fields& fields) {
    fields.Required("JumpButton", _jumpButton);
    fields.Required("HealthBarParent", _healthBarParent);
}

} // namespace Code::UI
