#pragma once

#include "player/kit/utils/GWKAudio.h"

namespace engine {
struct RaycastHit;
}

namespace Gunwright {

/// Plays the sounds of the feet, by the surface that they are on.
class FootstepSFXManager final : public engine::Component {
public:
    void PlayJumpingSound(const engine::RaycastHit& floor);
    void PlayLandingSound(const engine::RaycastHit& floor);
    void PlayFootStepSound(const engine::RaycastHit& floor);

    void Describe(engine::Fields& fields) override;

private:
    struct SurfaceData {
        std::string name;
        Clip jumpingSFX;
        Clip landingSFX;
        std::vector<Clip> footstepSounds;

        void Describe(engine::Fields& fields);
    };

    void Awake() override { GWKAudio::SetupForSFX(*_audio); }
    /// Readies the source, and gives the sounds of that floor.
    SurfaceData& Prepare(const engine::RaycastHit& floor);

    SurfaceData _generic;
    std::vector<SurfaceData> _surfaces;
    engine::Ref<engine::AudioSource> _audio;
};

} // namespace Gunwright
