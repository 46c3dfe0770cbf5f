/*
 * Offers a save in exchange for a rewarded ad. Opening the popup asks whether an ad is ready and
 * shows either the save button or a spinning placeholder, which a later ready event swaps. The
 * click hands Save to the ads service as a callback.
 */
#include "ui/popups/SaveProgressUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "frame/ads/AdsService.h"
#include "frame/saves/SavePersistentObjectsService.h"
#include "ui/elements/UiTweens.h"

namespace Code::UI {

void SaveProgressUI::Describe(engine::Fields& fields) {
    LevelMenuPopup::Describe(fields);
    fields.Required("_saveButton", _saveButton);
    fields.Required("_saveButtonObject", _saveButtonObject);
    fields.Required("_loadingButtonObject", _loadingButtonObject);
    fields.Required("_loadingIcon", _loadingIcon);
    fields.Required("_failureNotice", _failureNotice);
}

void SaveProgressUI::Construct(Services::ISavePersistentObjectsService& persistentObjectsDataService,
                               Services::IAdsService& adsService) {
    _persistentObjectsDataService = &persistentObjectsDataService;
    _adsService = &adsService;
    WireButtons();
    Keep(adsService.RewardedAdReady.Subscribe([this] { SetAdReady(true); }));
    Keep(_saveButton->OnClick.Subscribe([this] {
        _adsService->ShowRewardedAd(
            *this, [this] { Save(); }, "SaveProgress");
    }));
}

void SaveProgressUI::Show() {
    LevelMenuPopup::Show();
    // Clears the notice that an earlier failed save may have left. This and the ad check run even
    // if the popup is already shown.
    _failureNotice->SetActive(false);
    SetAdReady(_adsService->IsRewardedAdReady());
}

void SaveProgressUI::SetAdReady(bool ready) {
    _saveButtonObject->SetActive(ready);
    _loadingButtonObject->SetActive(!ready);
    if (ready)
        engine::tween::Kill(*_loadingIcon);
    else
        SpinLoadingIcon(*_loadingIcon);
}

void SaveProgressUI::Save() {
    // A failed save returns before Hide and ProgressSaved, so listeners hear only of successful
    // ones.
    if (!_persistentObjectsDataService->SaveAllData())
        return _failureNotice->SetActive(true);
    Hide();
    ProgressSaved.Raise();
}

} // namespace Code::UI
