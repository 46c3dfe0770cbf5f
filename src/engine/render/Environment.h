#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace engine {

/// Sun, sky and haze. The defaults are a bright afternoon.
struct Atmosphere {
    /// Degrees round from z towards x, and degrees above the horizon.
    Vec2 sunAngle{140, 50};
    Color sunColor{0.42f, 0.36f, 0.23f};
    /// The light on surfaces that face up, and on those that face down.
    Color skyLight{0.67f, 0.72f, 0.84f};
    Color groundLight{0.76f, 0.70f, 0.66f};
    Color zenith{0.27f, 0.58f, 0.93f};
    /// The colour of the haze too.
    Color horizon{0.80f, 0.90f, 0.97f};
    /// Where the haze begins, and where it hides everything.
    Vec2 fog{50, 460};
    /// The radius of the area with shadows, which lies ahead of the camera; 0 for none.
    float shadowRange = 48;
    /// Drawn round the camera, on a sky of radius 100.
    Asset<Model> clouds;

    Vec3 TowardsSun() const { return Euler(-sunAngle.y, sunAngle.x, 0) * axis::Forward; }
};

/// Gives a scene its atmosphere. Of several, the one enabled last counts.
class Environment final : public EngineComponent {
public:
    const Atmosphere& GetAtmosphere() const { return _atmosphere; }

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Atmosphere _atmosphere;
};

} // namespace engine
