#pragma once

#include "frame/installers/GameInstaller.h"

namespace Code::UI {
class MenuCanvas;
}

namespace Code::Infrastructure {

/// Hides the canvases of the maps and wires the menu.
class MenuSceneInstaller final : public GameInstaller {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;
    void InstallBindings() override;

private:
    void HideMapCanvases();

    std::string _sceneName;
    engine::Ref<UI::MenuCanvas> _menuCanvas;
};

} // namespace Code::Infrastructure
