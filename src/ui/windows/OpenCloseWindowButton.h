#pragma once

#include "engine/scene/Object.h"
#include "ui/windows/WindowId.h"

namespace engine {
class Button;
}

namespace Code::UI {

class IWindowService;

/// The HUD button that opens one side window, or closes it again.
class OpenCloseWindowButton final : public engine::Component {
public:
    void Construct(IWindowService& windowService) { _windowService = &windowService; }
    /// Where its "new" badge goes.
    engine::Object& IndicatorRoot() const { return *_indicatorRoot; }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void OpenClose();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Object> _indicatorRoot;
    WindowId _windowId = WindowId::None;
    IWindowService* _windowService = nullptr;
};

} // namespace Code::UI
