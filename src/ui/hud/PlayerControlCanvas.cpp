#include "ui/hud/PlayerControlCanvas.h"

#include "engine/scene/Fields.h"
#include "ui/hud/JumpButton.h"

namespace Code::UI {

void PlayerControlCanvas::Describe(engine::Fields& fields) {
    fields.Required("JumpButton", _jumpButton);
    fields.Required("HealthBarParent", _healthBarParent);
}

} // namespace Code::UI
