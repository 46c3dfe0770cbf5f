#pragma once

namespace engine {
class Object;
}

namespace Code::Logic {
class Damagable;
class IMovableObject;
class IRemovableObject;
} // namespace Code::Logic

namespace Code::Helpers {

/// Finds what a hit collider belongs to, on its object or a limited way above it. Null when there is none.
struct ObjectParentComponent {
    static Logic::IRemovableObject* TryGetRemovableInParents(const engine::Object* object);
    static Logic::Damagable* TryGetDamagableInParents(const engine::Object* object);
    /// Also follows a ragdoll part to its character.
    static Logic::IMovableObject* TryGetMovableObjectInParents(const engine::Object* object);
};

} // namespace Code::Helpers
