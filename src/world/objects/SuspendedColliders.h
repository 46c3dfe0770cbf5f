#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace Code::Logic {

/// Colliders that are switched off for a while. Those that were off before stay off afterwards.
class SuspendedColliders {
public:
    /// Takes in the object's children too.
    void Suspend(const engine::Object& object);
    /// Answers the colliders that it switched on again.
    std::vector<engine::Collider*> Restore();

private:
    std::vector<engine::Ref<engine::Collider>> _colliders;
};

/// Switches off every collider of the object and its children for good.
void DisableAllColliders(const engine::Object& object);

} // namespace Code::Logic
