/*
 * Lists the maps to start afresh and decides whether the selected one is free or costs a rewarded
 * ad. Refresh picks the button from the map's type, the readiness of an ad and the last load
 * failure; it runs again when the selection or the ad's state changes. Both ways to play end in
 * Play, which removes the map's badge and loads it without a save.
 */
#include "ui/menu/PlayScreenUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ads/AdsService.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/staticdata/StaticDataService.h"
#include "sdk/MediationSdk.h"
#include "ui/UIFactory.h"
#include "ui/badges/IndicatorUI.h"
#include "ui/badges/IndicatorsService.h"
#include "ui/elements/UiTweens.h"
#include "ui/popups/FailedAdUI.h"

namespace Code::UI {

namespace {
constexpr std::string_view PlayClickEvent = "PlayButtonClick_Map";
}

void PlayScreenUI::Describe(engine::Fields& fields) {
    MapListScreen::Describe(fields);
    // The first four names after the base's belong to references declared in MapListScreen.
    // LoadScreenUI binds the same members under other names.
    fields.Required("_playScreen", _screen);
    fields.Required("_openPlayScreenButton", _openScreenButton);
    fields.Required("_selectedMapNameDisplay", _nameDisplay);
    fields.Required("_selectedMapDescriptionDisplay", _descriptionDisplay);
    fields.Required("_playButton", _playButton);
    fields.Required("_playButtonRV", _playButtonRV);
    fields.Required("_loadingAdButton", _loadingAdButton);
    fields.Required("_loadingIcon", _loadingIcon);
    fields.Required("_failedAdUI", _failedAdUI);
}

void PlayScreenUI::Initialize(const MenuServices& services) {
    const SelectableItems items = services.uiFactory.CreateMenuMapItems(ItemsParent());
    SetUp(services, items);
    // Has to follow SetUp, which stores the services that GetServices returns.
    AddBadges(items);

    Keep(_playButton->OnClick.Subscribe([this] { PlayForFree(); }));
    Keep(_playButtonRV->OnClick.Subscribe([this] { PlayForAd(); }));
    // This button is up while an ad is loading. A click before the ad is ready opens the failed-ad
    // popup, and a click just after it plays the ad.
    Keep(_loadingAdButton->OnClick.Subscribe([this] { PlayForAd(); }));
    Keep(services.mediation.Rewarded().LoadFailed.Subscribe([this] { SetLoadFailed(true); }));
    Keep(services.ads.RewardedAdReady.Subscribe([this] { SetLoadFailed(false); }));
}

void PlayScreenUI::OnDestroy() {
    // A selected map shows that SetUp has stored the services. Without one, GetServices might read
    // an empty optional.
    if (SelectedMap())
        GetServices().indicators.CleunupMapIndicators();
}

void PlayScreenUI::AddBadges(const SelectableItems& items) {
    const MenuServices& services = GetServices();
    for (const SelectableItemUI* item : items) {
        const StaticData::MapData& map = *services.staticData.MapsStaticData().GetMapData(item->Id());
        // A map gets a badge only if it is new and its id is not yet in the indicators' list.
        if (!map.IsNew || services.indicators.IndicatorsData().HasMapIdInTheList(map.ID()))
            continue;
        IndicatorUI& badge = services.uiFactory.CreateIndicatorUI(item->IndicatorRoot());
        services.indicators.AddMapIndicator(badge, map.ID());
        badge.Setup(false);
    }
}

// A failure ends the waiting state until an ad is reported ready, which clears the flag again.
void PlayScreenUI::SetLoadFailed(bool failed) {
    _failedLoadingAd = failed;
    Refresh();
}

void PlayScreenUI::Refresh() {
    _descriptionDisplay->SetText(SelectedMap()->Description);

    const bool free = SelectedMap()->MapType == Logic::MapType::Fallowmere;
    // A Fallowmere map is free and never waits. Another map waits while no ad is ready and no load
    // has failed. After a failure waiting is false, so the ad button appears in place of the
    // spinner, and a click on it leads to the popup unless an ad has become ready.
    const bool waiting = !free && !GetServices().ads.IsRewardedAdReady() && !_failedLoadingAd;
    _playButton->GetObject().SetActive(free);
    SetWaitingForAd(waiting);
    if (!waiting)
        _playButtonRV->GetObject().SetActive(!free);
}

void PlayScreenUI::SetWaitingForAd(bool waiting) {
    _loadingAdButton->GetObject().SetActive(waiting);
    if (waiting)
        SpinLoadingIcon(*_loadingIcon);
    else
        engine::tween::Kill(*_loadingIcon);
}

void PlayScreenUI::PlayForFree() {
    Play();
    GetServices().analytics.SendEvent(PlayClickEvent, SelectedMap()->SceneName, "");
}

// Play runs only from the callback given to the ad. The click event is sent in either case, so it
// counts attempts and not started maps. It carries the map's type, whereas PlayForFree sends the
// scene's name.
void PlayScreenUI::PlayForAd() {
    const std::string typeName(engine::EnumName(SelectedMap()->MapType));
    if (GetServices().ads.IsRewardedAdReady())
        GetServices().ads.ShowRewardedAd(
            *this, [this] { Play(); }, "PlayMap_" + typeName);
    else
        ShowFailedAdPopup();
    GetServices().analytics.SendEvent(PlayClickEvent, typeName, "");
}

void PlayScreenUI::Play() {
    // The badge goes before the load starts, while the menu and its selection are still there.
    GetServices().indicators.RemoveMapIndicator(SelectedMap()->ID());
    StartSelectedMap(false);
}

void PlayScreenUI::ShowFailedAdPopup() {
    _failedAdUI->Show();
}

} // namespace Code::UI
