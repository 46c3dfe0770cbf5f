#pragma once

#include "engine/core/Keyframes.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

namespace Code::UI {
class IGravityGunUI;
}

namespace Code::Logic {

class IGGunModeService;

/// Shows the beam from the gravity gun to what it carries, bent by how far that lags behind the view.
class CurvedLineRenderer final : public engine::Component {
public:
    void Construct(UI::IGravityGunUI& gravityGunUI);

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    void Update() override;

    engine::Ref<engine::Object> _startPoint;
    /// On an object of its own, which is active while the beam shows.
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Gradient _yellowColor;
    engine::Gradient _blueColor;
    engine::Ref<IGGunModeService> _ggunModeService;
};

} // namespace Code::Logic
