#pragma once

#include "frame/input/Joystick.h"
#include "ui/hud/PersistentCanvas.h"

namespace engine {
class Stick;
}

namespace Code::UI {

/// The canvas of the movement stick. It lets go of the stick whenever the player is taken away from the game.
class JoystickCanvas final : public PersistentCanvas, public Services::IJoystick {
public:
    IJoystick& Joystick() { return *this; }
    bool Dragging() const override;
    engine::Vec2 Direction() const override;

    /// A flag for developers, without effect on the stick.
    bool ControlJoystick() const { return _controlJoystick; }
    void SetControlJoystick(bool control) { _controlJoystick = control; }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    engine::Ref<engine::Stick> _stick;
    engine::Subscriptions _rides;
    bool _controlJoystick = false;
};

} // namespace Code::UI
