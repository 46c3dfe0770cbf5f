#pragma once

#include "engine/core/Math.h"
#include "frame/helpers/LayersData.h"

namespace engine {
class Engine;
}

namespace Code::Logic {

/// Whether a box that stands on `bottom` meets no collider, but for those on `harmless` or tagged "Interactor".
bool IsSpaceFree(const engine::Engine& engine, engine::Vec3 bottom, engine::Vec3 size, engine::Quat rotation,
                 StaticData::LayerType harmless);

} // namespace Code::Logic
