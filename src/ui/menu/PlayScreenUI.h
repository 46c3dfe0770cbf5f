#pragma once

#include "ui/menu/MapListScreen.h"

namespace Code::UI {

class IFailedAdUI;

/// Lists the maps and starts a fresh game on one: the town for free, any other for a rewarded ad.
class PlayScreenUI final : public MapListScreen {
public:
    void Initialize(const MenuServices& services);

    void Describe(engine::Fields& fields) override;

private:
    void OnDestroy() override;
    void Refresh() override;

    void AddBadges(const SelectableItems& items);
    void SetLoadFailed(bool failed);
    void SetWaitingForAd(bool waiting);
    void PlayForFree();
    void PlayForAd();
    void Play();
    void ShowFailedAdPopup();

    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Button> _playButtonRV;
    engine::Ref<engine::Button> _loadingAdButton;
    engine::Ref<engine::Object> _loadingIcon;
    engine::Ref<IFailedAdUI> _failedAdUI;
    bool _failedLoadingAd = false;
};

} // namespace Code::UI
