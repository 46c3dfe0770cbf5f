/*
 * Plays effects through the group from the game settings, with the pitch set to the current time
 * scale. `PlayOneShot` sets both again before each clip, so a source follows changes of time scale
 * between sounds. `PlayClipAtPoint` makes a temporary speaker instead of using a given source.
 */
#include "player/kit/utils/GWKAudio.h"

#include "player/kit/input/GameSettings.h"
#include "player/kit/utils/ComponentExtensions.h"
#include "player/kit/utils/LevelCache.h"

namespace Gunwright {

void GWKAudio::SetupForSFX(engine::AudioSource& audio) {
    RouteToSFX(audio);
    audio.SetPlayOnStart(false);
    audio.SetLoop(false);
    audio.SetSpatialBlend(1);
}

void GWKAudio::RouteToSFX(engine::AudioSource& audio) {
    audio.SetGroup(GameSettings::Of(audio.GetEngine()).SFXOutput);
    audio.SetPitch(audio.Time().TimeScale());
}

void GWKAudio::PlayOneShot(engine::AudioSource& audio, const Clip& clip) {
    RouteToSFX(audio);
    audio.PlayOneShot(clip);
}

engine::Object& GWKAudio::PlayClipAtPoint(engine::Engine& engine, const Clip& clip, engine::Vec3 position,
                                          float destroyTime) {
    engine::Object& speaker = engine.GetScene().Create("GWK_OneShotSound", &LevelCache::Cache(engine));
    // An empty clip still yields a speaker, so the caller gets a valid reference; its removal is
    // booked with `destroyTime` as given.
    if (clip) {
        speaker.SetPosition(position);
        auto& audio = speaker.Add<engine::AudioSource>();
        SetupForSFX(audio);
        audio.PlayOneShot(clip);
        if (destroyTime <= 0)
            destroyTime = clip->Length();
    }
    return ComponentExtensions::DestroyGameObject(speaker, destroyTime);
}

Clip GWKAudio::GetRandomClip(engine::Rng& random, const std::vector<Clip>& clips) {
    return clips.empty() ? nullptr : random.Pick(clips);
}

void GWKAudio::PlayStep(engine::AudioSource& audio, std::vector<Clip>& clips) {
    if (clips.size() < 2)
        return;
    // The front holds the last clip played, and the draw starts at 1 to exclude it: of three
    // clips, index 1 or 2 is swapped in.
    std::swap(clips.front(), clips[audio.Random().Range(1, static_cast<int>(clips.size()))]);
    audio.PlayOneShot(clips.front());
}

} // namespace Gunwright
