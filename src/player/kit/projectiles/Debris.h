#pragma once

#include "player/kit/utils/GWKAudio.h"

namespace Gunwright {

/// The loose bodies below it fly apart, lie for a while and sink away.
class Debris final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;

    engine::Routine Vanish();

    float _lifetime = 7;
    float _radius = 4;
    float _force = 2;
    float _upwards = 5;
    Clip _crashSound;
};

} // namespace Gunwright
