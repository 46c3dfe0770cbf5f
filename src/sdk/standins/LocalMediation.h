#pragma once

#include "engine/scene/Object.h"
#include "sdk/MediationSdk.h"

namespace sdk {

class AdStage;

/// Stands in for the mediation service, with the ad card and a banner of our own.
class LocalMediation final : public IMediationSdk {
public:
    explicit LocalMediation(AdStage& stage) : _stage(stage) {}

    void SetSdkKey(const std::string& key) override { _hasKey = !key.empty(); }
    void Initialize() override;
    std::string CountryCode() const override { return "ZZ"; }

    IFullScreenAds& Interstitial() override { return _interstitial; }
    IFullScreenAds& Rewarded() override { return _rewarded; }
    IBannerAds& Banner() override { return _banner; }

private:
    /// Holds at most one loaded ad.
    class FullScreenAds final : public IFullScreenAds {
    public:
        FullScreenAds(LocalMediation& sdk, bool rewards) : _sdk(sdk), _rewards(rewards) {}

        bool IsReady(const std::string& unitId) const override;
        void Load(const std::string& unitId) override;
        void Show(const std::string& unitId, const std::string& placement) override;

    private:
        LocalMediation& _sdk;
        bool _rewards;
        bool _loading = false;
        std::string _loadedUnit;
    };

    /// Earns with every load while it is shown.
    class BannerAds final : public IBannerAds, public engine::Referable {
    public:
        explicit BannerAds(LocalMediation& sdk) : _sdk(sdk) {}

        void Create(const std::string& unitId) override;
        void SetPlacement(const std::string& placement) override { _placement = placement; }
        void SetBackgroundColor(engine::Color color) override;
        void StartAutoRefresh() override;
        void Load() override;
        void Show() override { _view->SetActive(true); }
        void Hide() override { _view->SetActive(false); }

    private:
        engine::Routine Refresh();

        LocalMediation& _sdk;
        engine::Ref<engine::Object> _view;
        engine::RoutineHandle _refresh;
        std::string _unitId;
        std::string _placement;
    };

    bool HasAds() const;
    AdInfo InfoFor(const std::string& unitId, const std::string& placement) const;

    AdStage& _stage;
    bool _hasKey = false;
    bool _initialized = false;
    FullScreenAds _interstitial{*this, false};
    FullScreenAds _rewarded{*this, true};
    BannerAds _banner{*this};
};

} // namespace sdk
