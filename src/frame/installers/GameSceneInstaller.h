#pragma once

#include "frame/input/InputService.h"
#include "frame/installers/GameInstaller.h"

namespace Code::Infrastructure {

/// The installer of a scene that needs no wiring. No scene of the game has it.
class GameSceneInstaller final : public GameInstaller {
public:
    void InstallBindings() override {}
    /// Binds an input service of the scene's own in place of the application's, until the scene goes.
    void BindInputService(Services::IJoystick& joystick);

private:
    void OnDestroy() override;

    std::optional<Services::MobileInputService> _inputService;
    Services::IInputService* _applicationInputService = nullptr;
};

} // namespace Code::Infrastructure
