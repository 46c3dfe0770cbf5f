/*
 * Leaves a mark, particles and a sound where something was hit. `SpawnHitEffect` copies the
 * template at the hit point, lets `Show` dress the copy for the surface, and attaches it to the
 * struck object so that it moves along. Triggers and empty hits get nothing.
 */
#include "player/kit/projectiles/HitEffect.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "frame/helpers/FindBy.h"
#include "player/kit/utils/ComponentExtensions.h"

namespace Gunwright {

void HitEffect::SpawnHitEffect(const engine::Template& source, const engine::RaycastHit& hit,
                               std::string_view surfaceName, bool showHitTexture, bool playSound) {
    constexpr float Lift = 0.0003f;
    if (!source) {
        engine::log::Error("ERROR: Decal Object is not setup!");
        return;
    }
    if (!hit.collider || hit.collider->IsTrigger())
        return;
    // Lifted slightly along the normal, since a mark in the very plane of the surface would
    // flicker against it.
    engine::Object& effect = ComponentExtensions::SpawnCopy(
        hit.collider->GetEngine(), source, hit.point + hit.normal * Lift, engine::LookRotation(hit.normal));
    effect.Require<HitEffect>().Show(surfaceName, showHitTexture, playSound);
    effect.SetParent(&hit.collider->GetObject());
}

void HitEffect::Describe(engine::Fields& fields) {
    fields("lifetime", _lifetime);
    fields("framesX", _frames.x);
    fields("framesY", _frames.y);
    // `Show` draws a column and a row below these counts, so each must offer at least one.
    if (_frames.x < 1 || _frames.y < 1)
        fields.Fail("a decal sheet needs at least one frame");
    fields("generic", _generic);
    fields("surfaces", _surfaces);
    fields.OrOwn("decal", _decal);
}

void HitEffect::SurfaceData::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("hitTexture", hitTexture);
    fields("hitSound", hitSound);
    fields("hitParticle", hitParticle);
}

void HitEffect::Show(std::string_view surfaceName, bool showHitTexture, bool playSound) {
    const SurfaceData* named = Code::Helpers::FindBy(_surfaces, &SurfaceData::name, surfaceName);
    // The choice is for the whole entry, not field by field: a listed surface without a sound
    // stays silent and does not borrow the generic one.
    const SurfaceData& surface = named ? *named : _generic;
    _decal->SetSprite(surface.hitTexture);
    // With 4 columns and 2 rows, the column is 0 to 3 and the row 0 to 1.
    _decal->SetFrame({Random().Range(0, _frames.x), Random().Range(0, _frames.y)}, _frames);
    // Hiding the mark leaves particles and sound as they are.
    _decal->SetEnabled(showHitTexture && surface.hitTexture);
    if (surface.hitParticle)
        GetEngine().GetScene().Instantiate(surface.hitParticle, &GetObject());
    if (playSound && surface.hitSound)
        GWKAudio::PlayClipAtPoint(GetEngine(), surface.hitSound, GetObject().Position());
    ComponentExtensions::DestroyGameObject(GetObject(), _lifetime);
}

} // namespace Gunwright
