#include "actors/machinery/Turntable.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

void Turntable::Describe(engine::Fields& fields) {
    fields.Required("_boom", _boom);
}

void Turntable::LateUpdate() {
    // Writing the pose would keep a parked machine awake.
    if (const float yaw = engine::EulerAngles(_boom->LocalRotation()).y; std::exchange(_yaw, yaw) != yaw)
        GetObject().SetLocalRotation(engine::Euler(0, yaw, 0));
}

} // namespace Code::Logic
