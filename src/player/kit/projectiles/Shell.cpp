/*
 * Gives an ejected case its velocity and books its removal after `_lifetime` on a separate timer,
 * which runs on even if the case is hidden first.
 */
#include "player/kit/projectiles/Shell.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "player/kit/utils/ComponentExtensions.h"

namespace Gunwright {

void Shell::OnSpawn(engine::Vec3 velocity) {
    _body->SetVelocity(velocity);
    ComponentExtensions::DestroyGameObject(GetObject(), _lifetime);
}

void Shell::Describe(engine::Fields& fields) {
    fields("lifetime", _lifetime);
    fields("hitSFX", _hitSFX);
    fields.OrOwn("m_Audio", _audio);
    fields.OrOwn("m_Rigidbody", _body);
}

} // namespace Gunwright
