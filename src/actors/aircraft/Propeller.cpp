/*
 * Looks up the wanted spin for the motor value on the `_speed` curve, or takes 0 without a pilot,
 * and approaches it by at most `_acceleration` a second, whatever the frame rate.
 */
#include "actors/aircraft/Propeller.h"

#include "actors/aircraft/AirplaneMobileController.h"
#include "engine/animation/Spinner.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void Propeller::Describe(engine::Fields& fields) {
    fields.OrOwn("_spinner", _spinner);
    fields.Required("_controller", _controller);
    fields.Required("_speed", _speed);
    fields("_acceleration", _acceleration);
}

void Propeller::Update() {
    const float wanted = _controller->IsControlled() ? _speed.Evaluate(_controller->ForwardMove()) : 0;
    _spinner->SetSpeed(engine::MoveTowards(_spinner->Speed(), wanted, _acceleration * Time().DeltaTime()));
}

} // namespace Code::Logic
