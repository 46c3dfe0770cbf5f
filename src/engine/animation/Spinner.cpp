/*
 * Multiplies the object's local rotation by a small turn each update, normalized so that rounding
 * errors cannot build up.
 */
#include "engine/animation/Spinner.h"

#include "engine/scene/Fields.h"

namespace engine {

void Spinner::Describe(Fields& fields) {
    fields("axis", _axis);
    fields("speed", _speed);
    // Brings the speed just read into the setter's range.
    SetSpeed(_speed);
}

void Spinner::Update() {
    if (_speed > 0)
        GetObject().SetLocalRotation(
            glm::normalize(GetObject().LocalRotation() * AngleAxis(_speed * Time().DeltaTime(), _axis)));
}

} // namespace engine
