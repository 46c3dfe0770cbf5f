/*
 * Toggles one side window from a button click, asking the window service what is open before it
 * closes or opens anything.
 */
#include "ui/windows/OpenCloseWindowButton.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "ui/windows/SideWindowService.h"

namespace Code::UI {

void OpenCloseWindowButton::Describe(engine::Fields& fields) {
    fields.Required("Button", _button);
    fields.Required("WindowId", _windowId);
    fields("_indicatorRoot", _indicatorRoot);
}

void OpenCloseWindowButton::Awake() {
    Keep(_button->OnClick.Subscribe([this] { OpenClose(); }));
}

void OpenCloseWindowButton::OpenClose() {
    if (const WindowBase* opened = _windowService->OpenedWindow()) {
        // The id is copied before closing, so the comparison afterwards need not read the window
        // again.
        const WindowId openedId = opened->Id();
        _windowService->CloseWindow(openedId);
        if (openedId == _windowId)
            return;
    }
    _windowService->Open(_windowId);
}

} // namespace Code::UI
