#pragma once

#include "engine/physics/Physics.h"
#include "frame/helpers/LayersData.h"

namespace Code::Logic {

/// What lies within `reach` straight below a point; the ground alone, unless other layers are given.
inline std::optional<engine::RaycastHit>
SurfaceBelow(engine::Engine& engine, engine::Vec3 point, float reach,
             engine::LayerMask layers = StaticData::LayersData::LayerByType(StaticData::LayerType::Ground)) {
    return engine.Get<engine::Physics>().Raycast({point, engine::axis::Down}, reach, layers);
}

} // namespace Code::Logic
