#pragma once

#include "ui/hud/PersistentCanvas.h"

namespace Code::UI {

class JumpButton;

/// The player's controls other than the stick, the area that turns the view, and the place of his health bar.
class PlayerControlCanvas final : public PersistentCanvas {
public:
    JumpButton& GetJumpButton() const { return *_jumpButton; }
    engine::Object& HealthBarParent() const { return *_healthBarParent; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<JumpButton> _jumpButton;
    engine::Ref<engine::Object> _healthBarParent;
};

} // namespace Code::UI
