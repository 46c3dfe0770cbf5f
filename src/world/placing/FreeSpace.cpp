/*
 * Passes a box of space when every collider that overlaps it is harmless, so a box that meets
 * nothing passes too.
 */
#include "world/placing/FreeSpace.h"

#include "engine/physics/Physics.h"

namespace Code::Logic {

bool IsSpaceFree(const engine::Engine& engine, engine::Vec3 bottom, engine::Vec3 size, engine::Quat rotation,
                 StaticData::LayerType harmless) {
    // `bottom` is the middle of the underside: a box 3 high standing on y = 2 is centred on y =
    // 3.5.
    const engine::Vec3 center = bottom + engine::axis::Up * (size.y / 2);
    return std::ranges::all_of(engine.Get<engine::Physics>().OverlapBox(center, size / 2.0f, rotation),
                               [harmless](const engine::Collider* collider) {
                                   return collider->Layer() == StaticData::LayersData::LayerMaskByType(harmless) ||
                                          collider->Tag() == "Interactor";
                               });
}

} // namespace Code::Logic
