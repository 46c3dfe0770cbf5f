#pragma once

#include "engine/input/Input.h"
#include "engine/render/Picture.h"

#include <functional>
#include <source_location>

namespace support {

/// Ends a test when the driver cannot do what it is told. The message names the test's line.
class DriverError : public std::runtime_error {
public:
    DriverError(std::string_view problem, const std::source_location& where);
};

/// Something on a canvas: the object, one of its components, or a text. A text is the name of an object that is shown,
/// with names of ancestors ahead of it where that is needed ("Inventory/Close"); failing that, the words on a label.
struct Target {
    using Where = std::source_location;

    Target(const char* text, Where at = Where::current()) : name(text), where(at) {}
    Target(std::string text, Where at = Where::current()) : name(std::move(text)), where(at) {}
    Target(engine::Object& thing, Where at = Where::current()) : name(thing.Path()), object(&thing), where(at) {}
    Target(const engine::Component& part, Where at = Where::current()) : Target(part.GetObject(), at) {}

    std::string name;
    engine::Object* object = nullptr;
    Where where;
};

/// Plays as a player does, by touch and keys alone, on a virtual clock of 60 frames a second. Every action runs the
/// frames it takes for the game to see it. Working a control that is hidden, off screen or covered throws.
class Driver {
public:
    using Where = std::source_location;

    explicit Driver(engine::Engine& engine) : _engine(engine) {}

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Asks before every frame, and throws when it is still not so after that long. Gives the seconds it took.
    double WaitUntil(const std::function<bool()>& condition, double seconds, std::string_view what = "the condition",
                     Where where = Where::current());
    /// Until the control can be tapped.
    void WaitFor(const Target& control, double seconds = 5);

    void Tap(const Target& control);
    /// Each control that is held has a finger of its own, until it is released.
    void Hold(const Target& control);
    void HoldFor(const Target& control, double seconds);
    /// Releases it as soon as the condition holds, and throws when it still does not after that long.
    void HoldUntil(const Target& control, double seconds, const std::function<bool()>& done);
    /// Holds a stick in that direction; call it again to steer.
    void Push(const Target& stick, engine::Vec2 direction);
    void PushFor(const Target& stick, engine::Vec2 direction, double seconds);
    /// Name it as it was named when it was held. It may have been hidden since.
    void Release(const Target& control);
    void ReleaseAll();
    void SetSlider(const Target& slider, float value);
    /// Drags its scroll view until it can be tapped: `Tap(ScrollTo("Bus"))`.
    engine::Object& ScrollTo(const Target& item);

    /// Starts on something, and lifts while still moving. Distances and places are pixels, from the bottom left.
    void Drag(const Target& from, engine::Vec2 distance, double seconds = 0.2);
    /// Starts on a part of the screen that is free of UI.
    void DragView(engine::Vec2 distance, double seconds = 0.2, Where where = Where::current());
    void TapAt(engine::Vec2 pixel);
    /// One finger by hand; `Touch` gives its id.
    int Touch(engine::Vec2 pixel);
    void Move(int finger, engine::Vec2 pixel);
    void Lift(int finger);

    void PressKey(engine::Key key);
    void HoldKey(engine::Key key);
    void ReleaseKey(engine::Key key);

    /// Active on a canvas and not faded out, whether or not it is covered.
    bool IsShown(const Target& target) const;
    bool CanTap(const Target& control) const;
    engine::Object& Find(const Target& target) const;
    /// Of the first label shown at or below it.
    std::string TextOf(const Target& label) const;
    engine::Vec2 MiddleOf(const Target& target) const;

    void SetScreenSize(glm::ivec2 size);
    /// Draws the screen into `shots/<name>.png` in the build folder.
    engine::Picture Shot(std::string_view name);
    /// As `Screen-<name>-<size>`: on a tablet, a wide phone, and then the usual screen, which stays.
    void ShotAtEverySize(std::string_view name);

private:
    struct Held {
        int finger;
        engine::Ref<engine::Object> object;
    };

    engine::Input& GetInput() const { return _engine.Get<engine::Input>(); }
    engine::Object& Reach(const Target& control) const;
    void Slide(int finger, engine::Vec2 from, engine::Vec2 distance, double seconds);

    engine::Engine& _engine;
    std::map<std::string, Held> _held;
    int _nextFinger = 0;
};

} // namespace support
