/*
 * Binds the canvas object that Show and Hide switch on and off.
 */
#include "ui/hud/Crosshair.h"

#include "engine/scene/Fields.h"

namespace Code::UI {

void Crosshair::Describe(engine::Fields& fields) {
    fields.Required("_canvas", _canvas);
}

} // namespace Code::UI
