/*
 * Switches off the enabled colliders of an object and its children and remembers them, so that
 * restoring leaves alone those that were already off.
 */
#include "world/objects/SuspendedColliders.h"

#include "engine/physics/Collider.h"

namespace Code::Logic {

void SuspendedColliders::Suspend(const engine::Object& object) {
    for (engine::Collider* collider : object.GetAllInChildren<engine::Collider>()) {
        if (collider->Enabled()) {
            _colliders.emplace_back(collider);
            collider->SetEnabled(false);
        }
    }
}

// Empties the list as it goes, so a second call returns nothing; entries that have become null are
// skipped.
std::vector<engine::Collider*> SuspendedColliders::Restore() {
    std::vector<engine::Collider*> restored;
    for (engine::Collider* collider : std::exchange(_colliders, {})) {
        if (collider) {
            collider->SetEnabled(true);
            restored.push_back(collider);
        }
    }
    return restored;
}

void DisableAllColliders(const engine::Object& object) {
    SuspendedColliders().Suspend(object);
}

} // namespace Code::Logic
