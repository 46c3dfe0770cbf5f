#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class Input;

/// Hands what happens to the window on to the engine.
class WindowEvents {
public:
    WindowEvents(Engine& engine, SDL_Window& window);

    /// False once the window has been closed.
    bool Pump();

private:
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    /// From fractions of the window, measured from its top left.
    Vec2 ToPixels(Vec2 fraction) const;

    Engine& _engine;
    Input& _input;
    SDL_Window& _window;
    /// The engine's finger ids by SDL's device and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, int> _fingers;
    int _nextFinger = 0;
};

} // namespace engine
