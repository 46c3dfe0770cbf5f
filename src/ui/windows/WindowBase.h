#pragma once

#include "engine/scene/Component.h"
#include "ui/windows/WindowId.h"

namespace Code::UI {

/// A large panel at the side of the screen. It keeps its object while closed, and shows and hides itself.
class WindowBase : public engine::Component {
public:
    WindowId Id() const { return _id; }

    virtual bool IsOpened() const = 0;
    virtual void Initialize() {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    /// Runs when the window is destroyed.
    virtual void Cleanup() {}

protected:
    explicit WindowBase(WindowId id) : _id(id) {}

private:
    void OnDestroy() final { Cleanup(); }

    WindowId _id;
};

/// Marks the object that the side windows are placed under.
class LSideWindowsUIRoot final : public engine::Component {};

} // namespace Code::UI
