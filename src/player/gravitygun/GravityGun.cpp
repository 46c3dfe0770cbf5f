/*
 * Swaps the gun's mesh between two shared materials picked by colour name. Describe reads the base
 * weapon's fields first, then the renderer, which may be the object's own, and both materials,
 * which are required.
 */
#include "player/gravitygun/GravityGun.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void GravityGun::SetColor(std::string_view color) {
    if (color == "Yellow")
        _meshRenderer->SetSharedMaterial(_yellowGunMaterial);
    else if (color == "Blue")
        _meshRenderer->SetSharedMaterial(_blueGunMaterial);
}

void GravityGun::Describe(engine::Fields& fields) {
    BaseWeapon::Describe(fields);
    fields.OrOwn("_meshRenderer", _meshRenderer);
    fields.Required("_yellowGunMaterial", _yellowGunMaterial);
    fields.Required("_blueGunMaterial", _blueGunMaterial);
}

} // namespace Code::Logic
