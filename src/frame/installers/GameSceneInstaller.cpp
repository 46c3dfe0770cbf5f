/*
 * Binds an input service built on the scene's joystick, and binds the earlier one again when the
 * installer is destroyed.
 */
#include "frame/installers/GameSceneInstaller.h"

namespace Code::Infrastructure {

using Services::IInputService;

void GameSceneInstaller::BindInputService(Services::IJoystick& joystick) {
    // Looked up only once, since after the first call the container gives back this installer's
    // own service.
    if (!_applicationInputService)
        _applicationInputService = &Get<IInputService>();
    GetEngine().GetContainer().Bind<IInputService>(_inputService.emplace(GetEngine(), joystick));
}

void GameSceneInstaller::OnDestroy() {
    if (_applicationInputService)
        GetEngine().GetContainer().Bind<IInputService>(*_applicationInputService);
}

} // namespace Code::Infrastructure
