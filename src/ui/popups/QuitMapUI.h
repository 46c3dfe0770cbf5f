#pragma once

#include "ui/popups/LevelMenuPopup.h"

namespace Code::Infrastructure {
class GameStateMachine;
}
namespace Code::Services {
class IMapCleanupService;
}

namespace Code::UI {

class ISideWindowService;

/// Asks whether to leave the map, and returns to the menu.
class QuitMapUI final : public LevelMenuPopup {
public:
    void Construct(Infrastructure::GameStateMachine& gameStateMachine, ISideWindowService& sideWindowService,
                   Services::IMapCleanupService& mapCleanupService);

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Button> _confirmButton;
};

} // namespace Code::UI
