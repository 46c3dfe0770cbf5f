/*
 * Drains SDL's event queue and turns it into calls on the engine and its input system. `Pump`
 * sorts events by type: window and app events set focus and pause, while mouse, finger and key
 * events are fed to `Input`. Mouse and finger positions both become fractions of the window first,
 * so that `ToPixels` can serve the two. The input system is looked up in the constructor, so it
 * must be installed before this object is made.
 */
#include "engine/host/WindowEvents.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {

namespace {

// Other buttons give the empty key, which `Input::SetKey` ignores.
Key KeyOfMouseButton(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return "Mouse0";
    case SDL_BUTTON_RIGHT: return "Mouse1";
    case SDL_BUTTON_MIDDLE: return "Mouse2";
    default: return {};
    }
}

} // namespace

WindowEvents::WindowEvents(Engine& engine, SDL_Window& window)
    : _engine(engine), _input(engine.Get<Input>()), _window(window) {}

bool WindowEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        // Returns at once, leaving later events in the queue.
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_APP_WILLENTERBACKGROUND: _engine.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: _engine.SetPaused(false); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_MOUSEWHEEL: _input.TurnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes from 256 up would collide with the codes of the mouse buttons. Repeats are
            // dropped because a held key is a single press.
            if (const int code = event.key.keysym.scancode; code < Key::FirstMouseCode && !event.key.repeat)
                _input.SetKey(Key(code), event.type == SDL_KEYDOWN);
            break;
        default: break;
        }
    }
    return true;
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _engine.SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: _engine.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _engine.SetPaused(false); break;
    default: break;
    }
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    glm::ivec2 size;
    SDL_GetWindowSize(&_window, &size.x, &size.y);
    // At least 1 each way, since the positions are divided by it.
    const Vec2 windowSize = glm::max(size, glm::ivec2(1));
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 position = ToPixels(Vec2(event.motion.x, event.motion.y) / windowSize);
        // SDL's y grows downwards and the engine's upwards, hence the minus.
        _input.MoveMouse(position, Vec2(event.motion.xrel, -event.motion.yrel));
        // Sent with no button down too; `Input` drops moves of a finger that has not begun.
        _input.MoveFinger(Input::MouseFinger, position);
        return;
    }

    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = ToPixels(Vec2(event.button.x, event.button.y) / windowSize);
    _input.MoveMouse(position, {});
    _input.SetKey(KeyOfMouseButton(event.button.button), down);
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    if (down)
        _input.PressFinger(Input::MouseFinger, position);
    else
        _input.LiftFinger(Input::MouseFinger);
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const Vec2 position = ToPixels({finger.x, finger.y});
    // A known finger keeps its id, and only a new one uses up `_nextFinger`. Ids are not reused:
    // after fingers 0 and 1 have lifted, the next is 2.
    const auto [known, isNew] = _fingers.try_emplace({finger.touchId, finger.fingerId}, _nextFinger);
    _nextFinger += isNew;
    if (event.type == SDL_FINGERDOWN)
        _input.PressFinger(known->second, position);
    else
        _input.MoveFinger(known->second, position);
    // The move above has already fed the last position, which `LiftFinger` does not carry.
    if (event.type == SDL_FINGERUP) {
        _input.LiftFinger(known->second);
        _fingers.erase(known);
    }
}

Vec2 WindowEvents::ToPixels(Vec2 fraction) const {
    // On a 1280 by 720 screen, (0.25, 0.25) from the top left becomes (320, 540) from the bottom
    // left.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(_engine.ScreenSize());
}

} // namespace engine
