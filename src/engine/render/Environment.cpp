/*
 * Reads a scene's atmosphere from its record and queues the component in Rendering while it is
 * enabled.
 */
#include "engine/render/Environment.h"

#include "engine/render/Rendering.h"
#include "engine/scene/Fields.h"

namespace engine {

void Environment::Describe(Fields& fields) {
    fields("sunAngle", _atmosphere.sunAngle);
    fields("sunColor", _atmosphere.sunColor);
    fields("skyLight", _atmosphere.skyLight);
    fields("groundLight", _atmosphere.groundLight);
    fields("zenith", _atmosphere.zenith);
    fields("horizon", _atmosphere.horizon);
    fields("fog", _atmosphere.fog);
    fields("shadowRange", _atmosphere.shadowRange);
    // Set before the field is read, like the defaults of the other members.
    _atmosphere.clouds = fields.Record().GetContent().Load<Model>("Models/Sky/Clouds");
    fields("clouds", _atmosphere.clouds);
    // Equal ends are refused too, as they leave the haze no stretch to thicken over.
    if (_atmosphere.fog.y <= _atmosphere.fog.x)
        fields.Fail("the fog must end beyond its beginning");
}

void Environment::OnEnable() {
    GetEngine().Get<Rendering>()._environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(GetEngine().Get<Rendering>()._environments, this);
}

} // namespace engine
