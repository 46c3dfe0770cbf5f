#pragma once

#include "player/kit/utils/EventHandler.h"
#include "player/kit/utils/GWKAudio.h"

namespace Gunwright {

/// Brings its object back some time after it has died or been collected.
class Respawner final : public engine::Component {
public:
    enum class ESpawnMode { StartPosition, SamePosition };

    GWKEvent RespawnStarted;
    GWKEvent RespawnEnded;

    /// Takes the body away after `delay` seconds: for a while if it has a respawner, else for good.
    static void StartRespawn(engine::Object& body, float delay);

    /// From 0 to 1.
    float Progress() const { return _progress; }
    int Seconds() const { return _seconds; }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    /// Run by the timer, since the respawner's own object is inactive meanwhile.
    engine::Routine Respawn(engine::Ref<engine::Object> timer, float delay);
    engine::Routine CountDown();
    engine::Routine Grow();

    ESpawnMode _spawnMode = ESpawnMode::StartPosition;
    float _minRespawnTime = 15;
    float _maxRespawnTime = 20;
    Clip _spawnSFX;
    bool _smoothScale = false;
    float _scaleSpeed = 5;
    engine::Pose _nativePose;
    engine::Vec3 _nativeScale;
    float _progress = 1;
    int _seconds = 0;
};

} // namespace Gunwright
