/*
 * Turns named controls into finger and key input and runs the game's frames so that it reacts. A
 * Target is resolved by Find, checked by Reach and converted to a pixel, which Touch, Move and
 * Lift pass to the engine's input, each followed by one frame. Fingers that stay down are
 * remembered by the control's name until they are released, so later calls must use the same name.
 * What cannot be done throws a DriverError carrying the place in the test that made the Target.
 */
#include "support/engine/Driver.h"

#include "engine/render/Rendering.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stick.h"
#include "engine/ui/Text.h"
#include "support/engine/EngineTest.h"
#include "support/engine/UiSearch.h"

namespace support {

using namespace engine;

namespace {

// Never returns, so callers may use the object or pointer they have just checked without a further
// branch.
[[noreturn]] void Fail(const Target& target, std::string_view problem) {
    throw DriverError(fmt::format("\"{}\" {}", target.name, problem), target.where);
}

// Rounds to the nearest frame, so that a quotient such as 17.999 still gives 18. Anything under
// half a frame gives 0.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / FrameSeconds));
}

// A target made from an object skips the search and is returned even while hidden. A search by
// name yields visible objects only, so callers that need visibility must check it themselves.
std::vector<Object*> Candidates(Engine& engine, const Target& target) {
    return target.object ? std::vector{target.object} : FindVisible(engine, target.name);
}

bool IsReachable(Object* object) {
    return ObstacleTo(*object).empty();
}

template <class T>
T& ControlIn(Object& object, const Target& target) {
    T* control = object.GetInChildren<T>();
    if (!control)
        Fail(target, fmt::format("has no {}", TypeName<T>));
    return *control;
}

} // namespace

DriverError::DriverError(std::string_view problem, const std::source_location& where)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file_name(), where.line(), problem)) {}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        _engine.RunFrame(FrameSeconds);
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

// The condition is asked before the time limit is looked at, so it may still come true on the last
// frame, and a limit of 0 asks exactly once. The result is 0 when it holds from the start.
double Driver::WaitUntil(const std::function<bool()>& condition, double seconds, std::string_view what, Where where) {
    // Counted in frames, since game time may be standing still. The condition may itself act, and so run frames.
    const std::int64_t start = _engine.Time().FrameCount();
    const auto waited = [&] { return static_cast<double>(_engine.Time().FrameCount() - start) * FrameSeconds; };
    for (; !condition(); Step())
        if (waited() >= seconds)
            throw DriverError(fmt::format("Waited {} s in vain for {}", seconds, what), where);
    return waited();
}

// Running out of time does not throw here. The final Reach does, so the error tells what is in the
// way and not merely that time passed.
void Driver::WaitFor(const Target& control, double seconds) {
    for (int frames = FramesIn(seconds); frames > 0 && !CanTap(control); --frames)
        Step();
    Reach(control);
}

void Driver::Tap(const Target& control) {
    TapAt(*PixelOf(Reach(control)));
}

void Driver::Hold(const Target& control) {
    if (_held.contains(control.name))
        Fail(control, "is held already");
    // The Ref is stored before Touch runs a frame, because that frame may destroy the object. Push
    // later tests the Ref to see whether the stick still exists.
    Object& object = Reach(control);
    Held& held = _held[control.name] = {0, object};
    held.finger = Touch(*PixelOf(object));
}

void Driver::HoldFor(const Target& control, double seconds) {
    Hold(control);
    Wait(seconds);
    Release(control);
}

void Driver::HoldUntil(const Target& control, double seconds, const std::function<bool()>& done) {
    Hold(control);
    WaitUntil(done, seconds, "the end of " + control.name, control.where);
    Release(control);
}

// Steers with the finger that is already down if the stick still exists and feels it, which takes
// one frame. Otherwise it starts afresh with a press and a move.
void Driver::Push(const Target& stick, Vec2 direction) {
    const auto held = _held.find(stick.name);
    Stick* pushed = held != _held.end() && held->second.object ? held->second.object->GetInChildren<Stick>() : nullptr;
    if (pushed && pushed->IsPressed()) {
        Move(held->second.finger, PixelOf(pushed->GetObject(), pushed->PositionFor(direction)).value());
        return;
    }
    // A stick that was hidden has lost its finger, and needs a new one.
    if (held != _held.end())
        Release(stick);
    // Looked up before Hold, so that a target without a stick fails before any finger goes down.
    const Ref<Stick> control = ControlIn<Stick>(Find(stick), stick);
    Hold(stick);
    Move(_held.at(stick.name).finger, PixelOf(control->GetObject(), control->PositionFor(direction)).value());
}

void Driver::PushFor(const Target& stick, Vec2 direction, double seconds) {
    Push(stick, direction);
    Wait(seconds);
    Release(stick);
}

// Goes by the name alone and never looks for the object, so it works after the control has gone.
// The entry is removed before the frame runs.
void Driver::Release(const Target& control) {
    const auto held = _held.extract(control.name);
    if (!held)
        Fail(control, "is not held");
    Lift(held.mapped().finger);
}

// All the fingers go up within one frame, whereas Release takes a frame for each. A finger put
// down directly with Touch is not in the map and stays down.
void Driver::ReleaseAll() {
    for (const auto& [name, held] : std::exchange(_held, {}))
        GetInput().LiftFinger(held.finger);
    Step();
}

void Driver::SetSlider(const Target& slider, float value) {
    const Slider& control = ControlIn<Slider>(Reach(slider), slider);
    TapAt(PixelOf(control.GetObject(), control.PositionFor(value)).value());
}

// Returns at once, without touching anything, if the item can be tapped already. Otherwise one
// drag brings it to the middle of its view, and the closing Reach throws if that was not enough.
Object& Driver::ScrollTo(const Target& item) {
    constexpr double DragSeconds = 0.1;
    constexpr double RestSeconds = 0.4;
    Object& object = Find(item);
    if (IsReachable(&object))
        return object;
    ScrollView* view = object.GetInParents<ScrollView>();
    if (!view)
        Fail(item, "is not in a scroll view, and " + ObstacleTo(object));

    // A button under the finger swallows the start of the drag, so the distance is measured after that.
    const Vec2 start = MiddleOf({Reach({*view, item.where}), item.where});
    // Keeps only the part of the way that lies along the scroll direction. With the item at y 100,
    // the start at y 360 and a direction of (0, -1), the dot product is -260 and the result (0,
    // 260); the opposite direction gives the same. It reads the item's current place, so it can be
    // asked again once the list has moved.
    const auto remaining = [&] {
        return view->Onward() * glm::dot(start - MiddleOf({object, item.where}), view->Onward());
    };
    // A tenth of the screen's height, 72 pixels on a screen 720 high, towards the goal.
    const Vec2 leadIn = Normalized(remaining()) * (static_cast<float>(_engine.ScreenSize().y) / 10);
    const int finger = Touch(start);
    Slide(finger, start, leadIn, DragSeconds);
    Slide(finger, start + leadIn, remaining(), DragSeconds);
    // The finger rests for 24 frames, so that it is lifted from a standstill and not in mid-swipe
    // as in Drag.
    Wait(RestSeconds);
    Lift(finger);
    return Reach({object, item.where});
}

void Driver::Drag(const Target& from, Vec2 distance, double seconds) {
    const Vec2 start = *PixelOf(Reach(from));
    const int finger = Touch(start);
    Slide(finger, start, distance, seconds);
    Lift(finger);
}

void Driver::DragView(Vec2 distance, double seconds, Where where) {
    const std::optional<Vec2> start = FindFreePixel(_engine);
    if (!start)
        throw DriverError("The view is covered by the UI", where);
    const int finger = Touch(*start);
    Slide(finger, *start, distance, seconds);
    Lift(finger);
}

void Driver::TapAt(Vec2 pixel) {
    Lift(Touch(pixel));
}

// Ids only count up, so a new touch is never taken for an earlier finger, even one that is still
// down.
int Driver::Touch(Vec2 pixel) {
    const int finger = _nextFinger++;
    GetInput().PressFinger(finger, pixel);
    Step();
    return finger;
}

void Driver::Move(int finger, Vec2 pixel) {
    GetInput().MoveFinger(finger, pixel);
    Step();
}

void Driver::Lift(int finger) {
    GetInput().LiftFinger(finger);
    Step();
}

// Takes two frames, so the game sees the key down for one frame before it goes up.
void Driver::PressKey(Key key) {
    HoldKey(key);
    ReleaseKey(key);
}

void Driver::HoldKey(Key key) {
    GetInput().SetKey(key, true);
    Step();
}

void Driver::ReleaseKey(Key key) {
    GetInput().SetKey(key, false);
    Step();
}

bool Driver::IsShown(const Target& target) const {
    return std::ranges::any_of(Candidates(_engine, target), [](const Object* object) { return IsVisible(*object); });
}

// True if at least one match can be tapped. Tap is stricter and throws when two can.
bool Driver::CanTap(const Target& control) const {
    return std::ranges::any_of(Candidates(_engine, control), IsReachable);
}

Object& Driver::Find(const Target& target) const {
    std::vector<Object*> found = Candidates(_engine, target);
    if (found.empty())
        Fail(target, _engine.GetScene().Find(target.name) ? "is hidden" : "is nowhere to be found");
    // When several objects match, the ones a finger can reach win, so a button in a popup is
    // preferred to its namesake underneath. If none or more than one is reachable, the name stays
    // ambiguous and fails. A single match is returned even when it is covered.
    if (found.size() > 1 && std::ranges::any_of(found, IsReachable))
        std::erase_if(found, std::not_fn(IsReachable));
    if (found.size() > 1)
        Fail(target, fmt::format("may be \"{}\" or \"{}\"", found[0]->Path(), found[1]->Path()));
    return *found.front();
}

std::string Driver::TextOf(const Target& label) const {
    for (const Text* text : Find(label).GetAllInChildren<Text>())
        if (text->Enabled() && IsVisible(text->GetObject()))
            return text->GetText();
    Fail(label, "shows no text");
}

Vec2 Driver::MiddleOf(const Target& target) const {
    const std::optional<Vec2> pixel = PixelOf(Find(target));
    if (!pixel)
        Fail(target, "is off screen");
    return *pixel;
}

void Driver::SetScreenSize(glm::ivec2 size) {
    _engine.SetScreenSize(size);
    Step();
}

void Driver::ShotAtEverySize(std::string_view name) {
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(2340, 1080), glm::ivec2(1280, 720)}) {
        SetScreenSize(size);
        Shot(fmt::format("Screen-{}-{}x{}", name, size.x, size.y));
    }
}

Picture Driver::Shot(std::string_view name) {
    Picture picture = _engine.Get<Rendering>().Capture();
    picture.WritePng(BuildFolder() / "shots" / fmt::format("{}.png", name));
    return picture;
}

// An object without an obstacle has a pixel on the screen, which is why callers use the result of
// PixelOf without checking it.
Object& Driver::Reach(const Target& control) const {
    Object& object = Find(control);
    if (const std::string obstacle = ObstacleTo(object); !obstacle.empty())
        Fail(control, obstacle);
    return object;
}

// Each place is worked out from the start and not from the previous one, so the last lands on the
// full distance. Over 0.2 s, 120 pixels become 12 moves of 10. Even a time of 0 makes one move.
void Driver::Slide(int finger, Vec2 from, Vec2 distance, double seconds) {
    const int frames = glm::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Move(finger, from + distance * (static_cast<float>(frame) / static_cast<float>(frames)));
}

} // namespace support
