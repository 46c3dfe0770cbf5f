#pragma once

namespace Code::Logic {

/// A service with work to do once in each frame.
class ITickable {
public:
    virtual ~ITickable() = default;

    virtual void Tick() = 0;
};

} // namespace Code::Logic
