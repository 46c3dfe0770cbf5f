#pragma once

#include "engine/scene/Object.h"

namespace Code::Logic {

/// Puts the ghost where the player aims.
class IObjectMover {
public:
    virtual ~IObjectMover() = default;

    virtual void Move(engine::Vec3 position) = 0;
    virtual void SetObject(engine::Object& ghost) = 0;
    virtual void Cleanup() = 0;
};

/// Moves it at once, and does nothing without a ghost.
class ObjectMover final : public IObjectMover {
public:
    void Move(engine::Vec3 position) override {
        if (_ghost)
            _ghost->SetPosition(position);
    }
    void SetObject(engine::Object& ghost) override { _ghost = ghost; }
    void Cleanup() override { _ghost = nullptr; }

private:
    engine::Ref<engine::Object> _ghost;
};

} // namespace Code::Logic
