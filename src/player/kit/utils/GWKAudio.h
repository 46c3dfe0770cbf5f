#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Content.h"

namespace Gunwright {

using Clip = engine::Asset<engine::Sound>;

/// The kit's sound effects.
struct GWKAudio {
    static void SetupForSFX(engine::AudioSource& audio);
    /// Into the effects group, pitched by the time scale.
    static void RouteToSFX(engine::AudioSource& audio);
    /// Routed as above; nothing for an empty clip.
    static void PlayOneShot(engine::AudioSource& audio, const Clip& clip);
    /// From an object of its own, which goes after `destroyTime` seconds; at 0, when the clip has ended.
    static engine::Object& PlayClipAtPoint(engine::Engine& engine, const Clip& clip, engine::Vec3 position,
                                           float destroyTime = 0);
    /// Null for an empty list.
    static Clip GetRandomClip(engine::Rng& random, const std::vector<Clip>& clips);
    /// Plays any clip but the first, and moves it to the front, so that none is heard twice in a row.
    static void PlayStep(engine::AudioSource& audio, std::vector<Clip>& clips);
};

} // namespace Gunwright
