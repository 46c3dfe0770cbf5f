/*
 * Reads the link from a ragdoll part to its character.
 */
#include "player/damage/ConnectedRagdoll.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

void ConnectedRagdoll::Describe(engine::Fields& fields) {
    fields.Required("_root", _root);
}

} // namespace Code::Logic
