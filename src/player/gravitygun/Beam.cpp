/*
 * Scales a line's two textures with its length, so that their pattern repeats at a constant rate
 * instead of stretching.
 */
#include "player/gravitygun/Beam.h"

#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void Beam::DisablePrepare() {
    _laser->SetEnabled(false);
    for (engine::ParticleSystem* effect : _effects)
        effect->Stop();
}

void Beam::Describe(engine::Fields& fields) {
    fields.OrOwn("_laser", _laser);
    fields("_effects", _effects);
    fields("_mainTextureLength", _mainTextureLength);
    fields("_noiseTextureLength", _noiseTextureLength);
    fields("Length", _length);
}

void Beam::Update() {
    engine::Material& material = *_laser->Materials().front();
    // Applies the scales computed in the previous update; y and w keep the values read from
    // "Length".
    material.SetTextureScale("_MainTex", {_length.x, _length.y});
    material.SetTextureScale("_Noise", {_length.z, _length.w});
    const std::vector<engine::Vec3>& points = _laser->Positions();
    // Straight from the first point to the last, not along a curve. At 2 repeats a metre, 5 metres
    // give a scale of 10.
    const float distance = points.empty() ? 0 : glm::distance(points.front(), points.back());
    _length.x = _mainTextureLength * distance;
    _length.z = _noiseTextureLength * distance;
}

} // namespace Code::Logic
