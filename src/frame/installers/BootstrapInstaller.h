#pragma once

#include "frame/ads/AdSettings.h"
#include "frame/installers/GameInstaller.h"
#include "frame/staticdata/StaticDataService.h"

namespace Code::UI {
class WindowBase;
}

namespace Code::Infrastructure {

class IProjectilesFactory;

/// The composition root: builds every service and UI singleton by hand in one fixed order, and binds them for the
/// scenes. It owns the services, and destroys them last to first.
class BootstrapInstaller final : public GameInstaller {
public:
    ~BootstrapInstaller() override;

    void InstallBindings() override;
    /// Builds and binds an inventory window, as `InstallBindings` does.
    void BindInventory() { BindInventoryWindow(); }

    void Describe(engine::Fields& fields) override;

private:
    void BindFoundations();
    void BindStaticData();
    void BindProgress();
    void BindAssets();
    void BindAds();
    void BindInput();
    void BindFactories();
    void BindStateMachine();
    void BindCanvases();
    void BindSandbox();
    void BindSideWindows();
    void BindPlayerServices();
    void BindInventoryWindow();
    void BindQuestsWindow();
    void BindWeaponButtons();
    void BindInteractions();
    template <class Contract, class Service>
    void BindVehicleInteraction();

    /// Builds a service that lives as long as the application.
    template <class Service, class... Args>
    Service& Make(Args&&... args) {
        const auto service = std::make_shared<Service>(std::forward<Args>(args)...);
        _services.push_back(service);
        return *service;
    }

    /// Instantiates a template and gives its component.
    template <class T>
    T& Instantiate(const engine::Template& prefab, engine::Object* parent = nullptr) {
        return GetEngine().GetScene().Instantiate(prefab, parent).Require<T>();
    }

    template <class Contract, class Instance>
    Instance& Bind(Instance& instance) {
        GetEngine().GetContainer().Bind<Contract>(instance);
        return instance;
    }

    engine::Template _loadingCurtainPrefab;
    engine::Template _coroutineRunnerPrefab;
    engine::Template _joystickCanvasPrefab;
    engine::Template _playerControlCanvasPrefab;
    engine::Template _gameWindowsCanvasPrefab;
    engine::Template _overlayEffectsCanvasPrefab;
    engine::Template _consumableUIPrefab;
    engine::Template _playerDeathScreenPrefab;
    engine::Template _gravityGunUIPrefab;
    engine::Template _weaponUIPrefab;
    engine::Template _weaponButtonsBottomUIPrefab;
    engine::Template _interactionsUIPrefab;

    Services::StaticDataService::Assets _staticData;
    engine::Asset<Services::AdSettings> _adSettings;

    /// Not bound: it reaches the launchers through the weapons factory alone.
    IProjectilesFactory* _projectilesFactory = nullptr;
    std::vector<engine::Ref<UI::WindowBase>> _rSideWindows;
    std::vector<std::shared_ptr<void>> _services;
};

} // namespace Code::Infrastructure
