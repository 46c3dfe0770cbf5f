/*
 * Finds what lies under a screen point and passes touches, keys and the mouse wheel on to
 * controls. Each press is a Grip in `_grips`, made by Press and removed by Lift, and a control has
 * at most one at a time. BeginFrame handles touches first, then keys, then the wheel; EndFrame
 * arranges layouts and settles scroll views. Fingers and keys both go through ControlAt, so a
 * control that is covered cannot be pressed by either.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// How far a finger moves before a scroll view takes it, in canvas units.
constexpr float DragThreshold = 12;

/// The place among its siblings of each object from the root down to this one.
std::vector<std::ptrdiff_t> HierarchyOrder(const Object& object) {
    const Object* parent = object.Parent();
    // Builds the path from the root down: the second child of the first root gives {0, 1}. Vectors
    // compare element by element and a prefix sorts first, so a parent comes before its children.
    std::vector<std::ptrdiff_t> order = parent ? HierarchyOrder(*parent) : std::vector<std::ptrdiff_t>();
    const std::vector<Object*>& siblings = parent ? parent->Children() : object.GetEngine().GetScene().Roots();
    order.push_back(std::ranges::find(siblings, &object) - siblings.begin());
    return order;
}

template <class T>
T* LiveOn(const Object& object) {
    T* found = object.Get<T>();
    return found && found->IsActiveAndEnabled() ? found : nullptr;
}

/// The nearest at or above an object, on the same canvas.
template <class T>
T* LiveAround(const Object* object) {
    // The object that has the Canvas is still searched itself, and the climb ends there.
    for (; object; object = object->Parent())
        if (T* found = LiveOn<T>(*object); found || object->Get<Canvas>())
            return found;
    return nullptr;
}

bool TakesTouches(const Object& object) {
    return LiveOn<Control>(object) || std::ranges::any_of(object.GetAll<Image>(), [](const Image* image) {
               return image->Enabled() && image->IsSolid();
           });
}

// Walks depth first with the last child first, and adds the object after its children, so that
// hits come out topmost first. Children that have a Canvas of their own are left out, as Raycast
// starts from each canvas separately.
void CollectHits(Object& object, const Placement& placement, Vec2 point, std::vector<Object*>& hits) {
    // A group that lets touches through takes its whole subtree out of the search.
    if (const auto* group = LiveOn<CanvasGroup>(object); group && !group->BlocksRaycasts())
        return;
    const bool inside = placement.area.Contains(placement.FromCanvas(point));
    // Only a mask cuts off its children. Without one, a child that sticks out of its parent can
    // still be hit.
    if (!inside && LiveOn<Mask>(object))
        return;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
        if ((*child)->ActiveSelf() && !(*child)->Get<Canvas>())
            CollectHits(**child, placement.Child(**child), point, hits);
    if (inside && TakesTouches(object))
        hits.push_back(&object);
}

int LayerOfHit(const Object& hit) {
    for (const Object* object = &hit; object; object = object->Parent())
        if (object->Layer() != 0)
            return object->Layer();
    return hit.GetEngine().Layers().IndexOf("UI");
}

std::optional<Vec2> PositionOn(const Control& control, Vec2 pixel) {
    return Placement::Of(control.GetObject()).FromScreen(pixel);
}

} // namespace

// Looks up Input once and keeps the reference, so Input has to be added to the engine before this
// system.
Ui::Ui(Engine& engine) : _engine(engine), _input(engine.Get<Input>()) {}

std::vector<UiHit> Ui::Raycast(Vec2 screenPoint) const {
    std::vector<Object*> objects;
    const std::vector<Canvas*> canvases = Canvases();
    // Canvases come in drawing order, so going backwards meets the topmost first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Object& root = (*canvas)->GetObject();
        const Placement placement = Placement::Of(root);
        if (const std::optional<Vec2> point = placement.FromScreen(screenPoint))
            CollectHits(root, placement, placement.ToCanvas(*point), objects);
    }
    std::vector<UiHit> hits;
    for (Object* object : objects)
        hits.push_back({object, LayerOfHit(*object)});
    return hits;
}

Control* Ui::ControlAt(Vec2 screenPoint) const {
    const std::vector<UiHit> hits = Raycast(screenPoint);
    // Only the topmost hit counts. A solid image with no control at or above it therefore shields
    // the controls beneath, and the result is null.
    return hits.empty() ? nullptr : LiveAround<Control>(hits.front().object);
}

std::vector<Canvas*> Ui::Canvases() const {
    const Vec3 eye = EyeOf(_engine);
    std::vector<Canvas*> canvases = _canvases;
    // World canvases sort before screen ones, the farthest first. Squared distances give the same
    // order as distances: 5 and 3 units away compare as 25 and 9, so the one at 5 is drawn first.
    // Screen canvases go by sort order, then by place in the hierarchy.
    std::ranges::stable_sort(canvases, [&](const Canvas* a, const Canvas* b) {
        if (a->IsWorld() != b->IsWorld())
            return a->IsWorld();
        if (a->IsWorld())
            return SquaredLength(a->GetObject().Position() - eye) > SquaredLength(b->GetObject().Position() - eye);
        if (a->SortOrder() != b->SortOrder())
            return a->SortOrder() < b->SortOrder();
        return HierarchyOrder(a->GetObject()) < HierarchyOrder(b->GetObject());
    });
    return canvases;
}

void Ui::BeginFrame() {
    for (const Touch& touch : _input.Touches()) {
        if (touch.phase == TouchPhase::Began)
            Begin(touch);
        else
            Follow(touch);
    }

    // A handler may show and hide controls. One that it shows waits for the next frame.
    for (Control* control : std::vector(_controls))
        if (control->IsActiveAndEnabled())
            FollowKeys(*control);

    // The search for a view starts at the control itself, so the wheel also works where the
    // control hit is the scroll view.
    if (_input.Wheel() != 0)
        if (const Control* control = ControlAt(_input.MousePosition()))
            if (auto* view = LiveAround<ScrollView>(&control->GetObject()))
                view->TurnWheel(_input.Wheel());

    _input.CommitButtons();
}

void Ui::EndFrame() {
    // Layouts go first, so that views settle after this frame's arranging.
    for (Layout* layout : _layouts)
        layout->Arrange();
    for (Control* control : std::vector(_controls))
        if (auto* view = dynamic_cast<ScrollView*>(control))
            view->Settle();
}

void Ui::Begin(const Touch& touch) {
    Control* control = ControlAt(touch.position);
    // A control that is already held, by another finger or by keys, ignores the new touch. This
    // keeps it to one grip.
    if (!control || control->IsPressed())
        return;
    if (auto* view = LiveAround<ScrollView>(&control->GetObject()))
        view->Stop();
    if (const std::optional<Vec2> position = PositionOn(*control, touch.position))
        Press({control, touch.fingerId, *position, *position});
}

void Ui::Follow(const Touch& touch) {
    // Grips held by keys have no finger id, so a touch never matches one. A touch that pressed
    // nothing when it began ends here too.
    const auto grip = std::ranges::find(_grips, std::optional(touch.fingerId), &Grip::fingerId);
    if (grip == _grips.end())
        return;
    Control& control = *grip->control;
    // When the pixel has no position on the control, the last known one stands.
    const Vec2 position = grip->position = PositionOn(control, touch.position).value_or(grip->position);

    ScrollView* view = control.KeepsDrags() ? nullptr : LiveAround<ScrollView>(&control.GetObject());
    // The finger has moved too far to be a tap, so the control lets go without a click and the
    // view takes over. At 12 units the control still keeps the finger; at 13 it loses it.
    if (view && glm::distance(position, grip->start) > DragThreshold) {
        Lift(control, false);
        const std::optional<Vec2> onView = PositionOn(*view, touch.position);
        // Lift has just run the control's OnPointerUp, which may have changed the view, so its
        // state is checked here. The new grip starts from the current position.
        if (onView && !touch.IsOver() && view->IsActiveAndEnabled() && !view->IsPressed())
            Press({view, touch.fingerId, *onView, *onView});
        // Lift has erased the grip, so `grip` must not be used from here on.
        return;
    }

    // The last position is also delivered when the finger lifts, before the control is let go.
    if (touch.phase != TouchPhase::Canceled)
        control.OnDrag({position});
    // A click needs the finger to end, not be canceled, while this control is still the topmost
    // under it.
    if (touch.IsOver())
        Lift(control, touch.phase == TouchPhase::Ended && ControlAt(touch.position) == &control);
}

void Ui::FollowKeys(Control& control) {
    const Grip* grip = GripOn(control);
    // A finger has precedence, and keys leave its grip alone.
    if (grip && grip->fingerId)
        return;
    const std::optional<Vec2> position = control.KeyPosition(_input);
    if (!grip) {
        if (position && IsUncovered(control))
            Press({control, std::nullopt, *position, *position, _input.AnyKeyWentDown()});
    } else if (!IsUncovered(control)) {
        // Something now covers the control or its middle has left the screen, so the keys let go
        // without a click.
        Lift(control, false);
    } else if (position) {
        control.OnDrag({*position});
    } else {
        // All its keys are up. That is a click only if a key went down in the frame of the press
        // and the keys were not canceled.
        Lift(control, grip->mayClick && !_input.KeysCanceled());
    }
}

bool Ui::IsUncovered(const Control& control) const {
    const Placement placement = Placement::Of(control.GetObject());
    const std::optional<Vec2> middle = placement.ToScreen(placement.area.Center());
    // Keys have no place on the screen, so the middle of the control stands in: it must be on
    // screen, with this control on top there.
    return middle && Area{{}, _engine.ScreenSize()}.Contains(*middle) && ControlAt(*middle) == &control;
}

void Ui::Press(const Grip& grip) {
    Control& control = *grip.control;
    // The grip and the flag are set before the handler runs, so a handler that lets go of the
    // control already finds both.
    _grips.push_back(grip);
    control._pressed = true;
    control.OnPointerDown({grip.position});
}

void Ui::Lift(Control& control, bool isClick) {
    const Grip* grip = GripOn(control);
    // Letting go of a control that is not held does nothing.
    if (!grip)
        return;
    // The position is copied out first, because erasing invalidates `grip`.
    const Pointer pointer{grip->position, isClick};
    _grips.erase(_grips.begin() + (grip - _grips.data()));
    control._pressed = false;
    control.OnPointerUp(pointer);
    // The click comes last, when the button is already released and may be pressed again.
    if (auto* button = dynamic_cast<Button*>(&control); button && isClick)
        button->Click();
}

Ui::Grip* Ui::GripOn(const Control& control) {
    const auto found = std::ranges::find_if(_grips, [&](const Grip& grip) { return grip.control == &control; });
    return found == _grips.end() ? nullptr : &*found;
}

void InstallUi(Engine& engine) {
    engine.Add<Ui>(engine);
    engine.GetRegistry()
        .Add<Rect, Canvas, CanvasGroup, Mask, Image, Text, Button, Stick, Slider, GridLayout, ListLayout, ScrollView>();
}

} // namespace engine
