#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

class BotCharacterMove;

/// Lets a figure stroll about by the meadow's portal.
class BotBehaviourPortalOffer final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Start() override { StartRoutine(Stroll()); }
    engine::Routine Stroll();

    engine::Ref<BotCharacterMove> _botMove;
    /// The middle of the area, which must be open ground for 7 m along the world's x and 6 m along its z.
    engine::Ref<engine::Object> _portalPoint;
};

} // namespace Code::Logic
