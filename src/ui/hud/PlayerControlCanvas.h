#pragma once

#include "ui/hud/PersistentCanvas.h"

namespace Code::Services {
class IInputService;
}

namespace Code::UI {

class JumpButton;

/// The player's controls other than the stick, the area that turns the view, and the place of his health bar.
class PlayerControlCanvas final : public PersistentCanvas {
public:
    /// Initialises every vehicle panel on it.
    void Construct(Services::IInputService& inputService);

    JumpButton& GetJumpButton() const { return *_jumpButton; }
    engine::Object& HealthBarParent() const { return *_healthBarParent; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<JumpButton> _jumpButton;
    engine::Ref<engine::Object> _healthBarParent;
};

} // namespace Code::UI
