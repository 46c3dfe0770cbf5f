#pragma once

#include "player/kit/utils/GWKAudio.h"

namespace engine {
class SpriteRenderer;
struct RaycastHit;
struct Sprite;
} // namespace engine

namespace Gunwright {

/// The mark, particles and sound of a hit, by surface.
class HitEffect final : public engine::Component {
public:
    static void SpawnHitEffect(const engine::Template& source, const engine::RaycastHit& hit,
                               std::string_view surfaceName, bool showHitTexture = true, bool playSound = true);

    void Describe(engine::Fields& fields) override;

private:
    struct SurfaceData {
        std::string name;
        engine::Asset<engine::Sprite> hitTexture;
        Clip hitSound;
        engine::Template hitParticle;

        void Describe(engine::Fields& fields);
    };

    void Show(std::string_view surfaceName, bool showHitTexture, bool playSound);

    float _lifetime = 10;
    /// The columns and rows of each "hitTexture". A mark shows one of the cells, at random.
    glm::ivec2 _frames{1};
    SurfaceData _generic;
    std::vector<SurfaceData> _surfaces;
    engine::Ref<engine::SpriteRenderer> _decal;
};

} // namespace Gunwright
