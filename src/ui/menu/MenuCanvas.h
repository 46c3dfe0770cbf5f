/*
 * Declares the root of the menu, its title screen and the bundle of services that its screens
 * share. MenuCanvas passes the bundle to the play and load screens, which hide the title screen
 * when they open and show it again when they close.
 */
#pragma once

#include "engine/scene/Object.h"

namespace sdk {
class IMediationSdk;
}
namespace Code::Infrastructure {
class GameStateMachine;
}
namespace Code::Services {
class IAdsService;
class IAnalyticsService;
class IIndicatorsService;
class IPersistentDataService;
class IStaticDataService;
} // namespace Code::Services

namespace Code::UI {

class IUIFactory;
class LoadScreenUI;
class PlayScreenUI;

/// What the menu's screens work with.
struct MenuServices {
    // These are references, so the copy that MapListScreen keeps still points at the same
    // services. They must outlive the menu.
    IUIFactory& uiFactory;
    Services::IStaticDataService& staticData;
    Services::IPersistentDataService& persistentData;
    Infrastructure::GameStateMachine& gameStateMachine;
    Services::IAdsService& ads;
    sdk::IMediationSdk& mediation;
    Services::IAnalyticsService& analytics;
    Services::IIndicatorsService& indicators;
};

/// The menu, which shows one of its three screens at a time.
class MenuCanvas final : public engine::Component {
public:
    void Construct(const MenuServices& services);

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<PlayScreenUI> _playScreenUI;
    engine::Ref<LoadScreenUI> _loadScreenUI;
};

/// The title screen.
class MenuMainScreenUI final : public engine::Component {
public:
    // Switches only the title screen's object. The list screens switch their own and call this
    // when they close.
    void Open() { _mainScreen->SetActive(true); }
    void Close() { _mainScreen->SetActive(false); }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Object> _mainScreen;
};

} // namespace Code::UI
