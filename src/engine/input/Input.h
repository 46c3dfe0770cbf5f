#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/scene/Engine.h"

#include <map>
#include <string>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Its position is in pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The player's fingers, keys and virtual buttons. What is fed in shows from the next frame on, and a beginning and
/// its end never show in the same frame.
class Input final : public System {
public:
    /// The finger that the left mouse button stands for.
    static constexpr int MouseFinger = -1;

    explicit Input(Engine& engine);

    /// In the order they began.
    const std::vector<Touch>& Touches() const { return _touches; }
    /// Null when that finger is not on the screen.
    const Touch* FindTouch(int fingerId) const;

    /// Virtual buttons, which on-screen buttons press by name. An edge holds for one whole frame.
    bool Button(std::string_view name) const { return ButtonState(name).held; }
    bool ButtonDown(std::string_view name) const { return ButtonState(name).WentDown(); }
    bool ButtonUp(std::string_view name) const { return ButtonState(name).WentUp(); }

    /// With developer keys on, the game sees keys and axes, and keys press no controls. Otherwise it is the reverse.
    bool DeveloperKeys() const { return _developerKeys; }
    void SetDeveloperKeys(bool on) { _developerKeys = on; }
    bool KeyHeld(Key key) const { return _developerKeys && KeyState(key).held; }
    bool KeyDown(Key key) const { return _developerKeys && KeyState(key).WentDown(); }
    bool KeyUp(Key key) const { return _developerKeys && KeyState(key).WentUp(); }
    /// "Horizontal", "Vertical" (WASD and arrows), "Mouse X", "Mouse Y" or "Mouse ScrollWheel"; 0 for any other name.
    float Axis(std::string_view name) const;

    Vec2 MousePosition() const { return _mouse.position; }
    /// Notches turned in this frame, positive away from the player.
    float Wheel() const { return _mouse.wheel; }
    /// Asks the host to hide the cursor and hold it in the window.
    void SetCursorLocked(bool locked) { _cursorLocked = locked; }
    bool CursorLocked() const { return _cursorLocked; }

    // Fed by the host, or by a test.
    void PressFinger(int fingerId, Vec2 position);
    void MoveFinger(int fingerId, Vec2 position);
    void LiftFinger(int fingerId);
    void SetKey(Key key, bool down);
    void MoveMouse(Vec2 position, Vec2 movement);
    void TurnWheel(float notches) { _nextMouse.wheel += notches; }
    /// Cancels every touch and lets go of every key, as losing focus and pausing do.
    void CancelAll();

    // For the controls.
    bool ControlKeysHeld(const KeySet& keys) const;
    bool ControlKeysDown(const KeySet& keys) const;
    bool AnyKeyWentDown() const;
    /// Keys were let go in this frame by `CancelAll`, and not by the player.
    bool KeysCanceled() const { return _keysCanceled; }
    /// Shows from the next `CommitButtons` on, which ends each frame's pointer events.
    void SetButton(const std::string& name, bool down);
    void CommitButtons();

private:
    /// Something that is up or down, and makes at most one change a frame.
    struct Switch {
        bool held = false;
        bool wasHeld = false;
        int changesDue = 0;

        bool WentDown() const { return held && !wasHeld; }
        bool WentUp() const { return !held && wasHeld; }
        void Set(bool down);
        void Advance();
    };
    struct Mouse {
        Vec2 position;
        Vec2 movement;
        float wheel = 0;
    };

    void BeginFrame() override;
    void AdvanceTouches();
    Switch ButtonState(std::string_view name) const;
    Switch KeyState(Key key) const;

    std::vector<Touch> _touches;
    std::vector<Touch> _fedTouches;
    std::map<std::string, Switch, std::less<>> _buttons;
    std::vector<std::pair<Key, Switch>> _keys;
    Mouse _mouse;
    Mouse _nextMouse;
    Subscriptions _subscriptions;
    bool _developerKeys = false;
    bool _cursorLocked = false;
    bool _cancelDue = false;
    bool _keysCanceled = false;
};

void InstallInput(Engine& engine);

} // namespace engine
