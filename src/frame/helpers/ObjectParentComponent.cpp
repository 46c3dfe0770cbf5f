/*
 * Walks from an object up through its parents and returns the first match that a given lookup
 * finds. The public searches share this walk and bring their own lookup and ancestor limit. A null
 * start object gives null.
 */
#include "frame/helpers/ObjectParentComponent.h"

#include "engine/scene/Object.h"
#include "player/damage/ConnectedRagdoll.h"
#include "player/damage/Damagable.h"
#include "world/objects/SpawnableContracts.h"

namespace Code::Helpers {

namespace {

constexpr int PlacedObjectAncestors = 15;
constexpr int DamagableAncestors = 17;

template <class Look>
auto SearchUpwards(const engine::Object* object, int ancestors, Look look) -> decltype(look(*object)) {
    // The start object is tested as well, so a limit of 15 looks at up to 16 objects.
    for (; object && ancestors >= 0; object = object->Parent(), --ancestors)
        if (auto* found = look(*object))
            return found;
    return nullptr;
}

} // namespace

Logic::IRemovableObject* ObjectParentComponent::TryGetRemovableInParents(const engine::Object* object) {
    return SearchUpwards(object, PlacedObjectAncestors, std::mem_fn(&engine::Object::Get<Logic::IRemovableObject>));
}

Logic::Damagable* ObjectParentComponent::TryGetDamagableInParents(const engine::Object* object) {
    return SearchUpwards(object, DamagableAncestors, std::mem_fn(&engine::Object::Get<Logic::Damagable>));
}

Logic::IMovableObject* ObjectParentComponent::TryGetMovableObjectInParents(const engine::Object* object) {
    return SearchUpwards(object, PlacedObjectAncestors, [](const engine::Object& level) {
        // A movable on the level itself wins; a ragdoll part is looked up only without one. If
        // neither yields a movable, the result is null and the walk goes on to the parent.
        auto* movable = level.Get<Logic::IMovableObject>();
        const auto* part = movable ? nullptr : level.Get<Logic::ConnectedRagdoll>();
        return part && part->Root() ? part->Root()->Get<Logic::IMovableObject>() : movable;
    });
}

} // namespace Code::Helpers
