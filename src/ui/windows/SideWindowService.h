#pragma once

#include "ui/windows/WindowBase.h"

namespace Code::UI {

/// Opens and closes windows, of which at most one is open.
class IWindowService {
public:
    virtual ~IWindowService() = default;

    /// Null when none is open.
    virtual WindowBase* OpenedWindow() const = 0;
    /// Closes the open one first. An id that no window has changes nothing.
    virtual void Open(WindowId windowId) = 0;
    /// Closes the open window, whichever it is.
    virtual void CloseWindow(WindowId windowId) = 0;
    /// The same, but a window that has hidden itself is not told.
    virtual void CloseCurrentWindow() = 0;
};

/// The window service of the side windows.
class ISideWindowService : public IWindowService {};

/// Chooses among the windows of a list that its owner may go on adding to.
class SideWindowService final : public ISideWindowService {
public:
    static inline engine::Event<> OnWindowOpened;

    explicit SideWindowService(const std::vector<engine::Ref<WindowBase>>& windows) : _windows(windows) {}

    const std::vector<engine::Ref<WindowBase>>& Windows() const { return _windows; }
    WindowBase* OpenedWindow() const override { return _openedWindow; }
    void Open(WindowId windowId) override;
    void CloseWindow(WindowId windowId) override;
    void CloseCurrentWindow() override;

private:
    const std::vector<engine::Ref<WindowBase>>& _windows;
    engine::Ref<WindowBase> _openedWindow;
};

} // namespace Code::UI
