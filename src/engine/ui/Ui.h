#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace engine {

class Canvas;
class Layout;
class ScrollView;

/// An object under a screen point. One on the default layer counts as on its nearest ancestor's, or else on "UI".
struct UiHit {
    Object* object = nullptr;
    int layer = 0;
};

/// Knows the canvases that are shown, and hands fingers and keys to their controls.
class Ui final : public System {
public:
    explicit Ui(Engine& engine);

    /// Every control and solid image under that pixel, topmost first: screen canvases, then world canvases from near
    /// to far.
    std::vector<UiHit> Raycast(Vec2 screenPoint) const;
    /// The control that a finger there would press.
    Control* ControlAt(Vec2 screenPoint) const;
    /// The canvases that are shown, in drawing order: world canvases from far to near, then the screen's.
    std::vector<Canvas*> Canvases() const;

private:
    friend class Canvas;
    friend class Control;
    friend class Layout;

    /// A finger and the control it belongs to. Keys hold a control as a finger without an id.
    struct Grip {
        Ref<Control> control;
        std::optional<int> fingerId;
        Vec2 start;
        Vec2 position;
        /// Not so for a key that was down before the control appeared.
        bool mayClick = true;
    };

    void BeginFrame() override;
    void EndFrame() override;
    void Begin(const Touch& touch);
    void Follow(const Touch& touch);
    void FollowKeys(Control& control);
    bool IsUncovered(const Control& control) const;
    void Press(const Grip& grip);
    void Lift(Control& control, bool isClick);
    Grip* GripOn(const Control& control);

    Engine& _engine;
    Input& _input;
    std::vector<Canvas*> _canvases;
    std::vector<Control*> _controls;
    std::vector<Layout*> _layouts;
    std::vector<Grip> _grips;
};

/// After `InstallInput`.
void InstallUi(Engine& engine);

} // namespace engine
