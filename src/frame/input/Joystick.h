#pragma once

#include "engine/core/Math.h"

namespace Code::Services {

/// The on-screen movement stick.
class IJoystick {
public:
    virtual ~IJoystick() = default;

    /// A finger is on it.
    virtual bool Dragging() const = 0;
    /// No longer than 1.
    virtual engine::Vec2 Direction() const = 0;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
};

} // namespace Code::Services
