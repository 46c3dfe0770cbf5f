/*
 * Swaps the open side window by telling the old one it closed before the new one opens, with
 * _openedWindow as the shared record.
 */
#include "ui/windows/SideWindowService.h"

namespace Code::UI {

void SideWindowService::Open(WindowId windowId) {
    const auto found =
        std::ranges::find_if(_windows, [&](const auto& window) { return window && window->Id() == windowId; });
    if (found == _windows.end() || (_openedWindow && _openedWindow->Id() == windowId))
        return;
    if (_openedWindow)
        _openedWindow->OnClosed();
    _openedWindow = *found;
    _openedWindow->OnOpened();
    // Raised last, so listeners find the new window already recorded and opened.
    OnWindowOpened.Raise();
}

void SideWindowService::CloseWindow(WindowId) {
    if (_openedWindow)
        _openedWindow->OnClosed();
    _openedWindow = nullptr;
}

void SideWindowService::CloseCurrentWindow() {
    if (_openedWindow && _openedWindow->IsOpened())
        _openedWindow->OnClosed();
    _openedWindow = nullptr;
}

} // namespace Code::UI
