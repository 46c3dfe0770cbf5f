/*
 * Takes a body out of play and, if it has a respawner, brings it back after a random wait. The
 * cycle goes through the delay, hiding, the count-down, placing, waking and optional growth, on a
 * timer object made for that one respawn. Readers can follow the wait through `_progress` and
 * `_seconds`.
 */
#include "player/kit/pickups/Respawner.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "player/kit/utils/ComponentExtensions.h"
#include "player/kit/utils/GWKMath.h"
#include "player/kit/utils/TagsManager.h"

namespace Gunwright {

void Respawner::StartRespawn(engine::Object& body, float delay) {
    if (TagsManager::IsPlayer(body)) {
        engine::log::Error("Player can't be Respawned");
    } else if (auto* respawner = body.Get<Respawner>()) {
        auto& timer = ComponentExtensions::SpawnEmptyMonoObject(body.GetEngine(), "respawTimerOf-" + body.Name());
        timer.StartRoutine(respawner->Respawn(timer.GetObject(), delay));
    } else if (delay > 0) {
        ComponentExtensions::DestroyGameObject(body, delay);
    } else {
        body.Destroy();
    }
}

void Respawner::Describe(engine::Fields& fields) {
    fields("spawnMode", _spawnMode);
    fields("minRespawnTime", _minRespawnTime);
    fields("maxRespawnTime", _maxRespawnTime);
    fields("spawnSFX", _spawnSFX);
    fields("smoothScale", _smoothScale);
    fields("scaleSpeed", _scaleSpeed);
}

void Respawner::Awake() {
    // Taken once at waking, so later moves or scaling of the body do not change what a respawn
    // restores.
    _nativePose = GetObject().WorldPose();
    _nativeScale = GetObject().LocalScale();
    if (!TagsManager::IsPlayer(*this))
        return;
    engine::log::Error("ERR: Respawner can't use for Player");
    DestroyComponent();
}

engine::Routine Respawner::Respawn(engine::Ref<engine::Object> timer, float delay) {
    engine::Object& body = GetObject();
    if (delay > 0)
        co_await engine::Seconds(delay);
    RespawnStarted.Raise();
    body.SetActive(false);
    co_await CountDown();

    // Moved while still inactive, so that it is already in place when it wakes.
    if (_spawnMode == ESpawnMode::StartPosition)
        body.SetPositionAndRotation(_nativePose.position, _nativePose.rotation);
    body.SetActive(true);
    EventHandler::Send(body, &ISpawnListener::OnRespawn);
    RespawnEnded.Raise();
    if (_smoothScale)
        co_await Grow();

    // Under the sound's object the timer shares that object's fate; without a sound it has to go
    // by itself.
    if (_spawnSFX)
        timer->SetParent(&GWKAudio::PlayClipAtPoint(GetEngine(), _spawnSFX, body.Position()));
    else
        timer->Destroy();
}

engine::Routine Respawner::CountDown() {
    const float duration = Random().Range(_minRespawnTime, _maxRespawnTime);
    for (float elapsed = 0; elapsed < duration; elapsed += Time().DeltaTime()) {
        // With a duration of 16 and 4 seconds gone, 12 seconds are left and the progress is 0.25.
        // A duration of 0 skips the loop and so the division.
        _seconds = GWKMath::RoundToInt(duration - elapsed);
        _progress = elapsed / duration;
        co_await engine::NextFrame();
    }
    _progress = 1;
    _seconds = 0;
}

engine::Routine Respawner::Grow() {
    constexpr float FirstShare = 0.1f;
    for (float share = FirstShare; share < 1; share += _scaleSpeed * Time().SmoothDeltaTime()) {
        GetObject().SetLocalScale(_nativeScale * share);
        co_await engine::NextFrame();
    }
    // The loop ends before applying a share of 1 or more, so the exact scale is set here.
    GetObject().SetLocalScale(_nativeScale);
}

} // namespace Gunwright
