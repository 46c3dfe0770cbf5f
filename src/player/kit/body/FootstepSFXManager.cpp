/*
 * Plays jump, landing and step sounds to suit the floor hit that the caller passes in. The play
 * methods all go through Prepare, which routes the audio source and picks the set of sounds by the
 * name that SurfaceDetector gives the floor.
 */
#include "player/kit/body/FootstepSFXManager.h"

#include "engine/scene/Fields.h"
#include "frame/helpers/FindBy.h"
#include "player/kit/body/SurfaceDetector.h"

namespace Gunwright {

void FootstepSFXManager::PlayJumpingSound(const engine::RaycastHit& floor) {
    _audio->PlayOneShot(Prepare(floor).jumpingSFX);
}

void FootstepSFXManager::PlayLandingSound(const engine::RaycastHit& floor) {
    _audio->PlayOneShot(Prepare(floor).landingSFX);
}

void FootstepSFXManager::PlayFootStepSound(const engine::RaycastHit& floor) {
    GWKAudio::PlayStep(*_audio, Prepare(floor).footstepSounds);
}

void FootstepSFXManager::Describe(engine::Fields& fields) {
    fields("generic", _generic);
    fields("surfaces", _surfaces);
    fields.OrOwn("m_Audio", _audio);
}

FootstepSFXManager::SurfaceData& FootstepSFXManager::Prepare(const engine::RaycastHit& floor) {
    GWKAudio::RouteToSFX(*_audio);
    // A name without an entry in the list, which normally includes UNKNOWN, falls back to the
    // generic set. The result refers to this component's own data and is not a copy.
    SurfaceData* surface =
        Code::Helpers::FindBy(_surfaces, &SurfaceData::name, SurfaceDetector::Of(GetEngine()).GetSurface(floor));
    return surface ? *surface : _generic;
}

void FootstepSFXManager::SurfaceData::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("jumpingSFX", jumpingSFX);
    fields("landingSFX", landingSFX);
    fields("footstepSounds", footstepSounds);
}

} // namespace Gunwright
