/*
 * Offers the player a rewarded ad in exchange for a move to another map. Walking into the trigger
 * asks for the ad, and GetReward, handed over as the callback, makes the switch: it shuts the
 * offer, cleans up the current map and enters the load state with the target's scene name.
 * Construct has to run first, because it sets the service pointers and enables the offer.
 */
#include "world/portals/MapPortalOfferSpot.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Container.h"
#include "engine/scene/Fields.h"
#include "frame/ads/AdsService.h"
#include "frame/analytics/AnalyticsService.h"
#include "frame/saves/JSONDataService.h"
#include "frame/states/GameStateMachine.h"
#include "frame/staticdata/StaticDataService.h"
#include "player/character/PlayerCharacter.h"
#include "ui/hud/GameWindowsCanvas.h"
#include "ui/popups/FailedAdUI.h"
#include "ui/windows/SideWindowService.h"
#include "world/maps/MapCleanupService.h"

namespace Code::Logic {

void MapPortalOfferSpot::Construct(Services::IAdsService& adsService, Services::IAnalyticsService& analyticsService,
                                   UI::GameWindowsCanvas& gameWindowsCanvas,
                                   Infrastructure::GameStateMachine& gameStateMachine,
                                   Services::IPersistentDataService& persistentDataService,
                                   Services::IStaticDataService& staticDataService,
                                   Services::IMapCleanupService& mapCleanupService,
                                   UI::ISideWindowService& sideWindowService) {
    _adsService = &adsService;
    _analyticsService = &analyticsService;
    _gameWindowsCanvas = gameWindowsCanvas;
    _gameStateMachine = &gameStateMachine;
    _persistentDataService = &persistentDataService;
    _staticDataService = &staticDataService;
    _mapCleanupService = &mapCleanupService;
    _sideWindowService = &sideWindowService;
    _offerEnabled = true;
}

void MapPortalOfferSpot::Describe(engine::Fields& fields) {
    fields.OrOwn("_collider", _collider);
    fields.Required("_mapType", _mapType);
}

void MapPortalOfferSpot::Inject(engine::Container& container) {
    container.Call(*this, &MapPortalOfferSpot::Construct);
}

void MapPortalOfferSpot::OnTriggerEnter(engine::Collider& other) {
    // The flag is tested first, so no service pointer is used before Construct has set it. Objects
    // without a PlayerCharacter are ignored.
    if (!_offerEnabled || !other.GetObject().Get<Gunwright::PlayerCharacter>())
        return;
    const std::string mapName(engine::EnumName(_mapType));
    // GetReward is reached only through the ad's callback. With no ad ready the player sees the
    // failure popup, and the offer stays open for another try.
    if (_adsService->IsRewardedAdReady())
        _adsService->ShowRewardedAd(
            *this, [this] { GetReward(); }, "Map_PortalOffer_" + mapName);
    else
        _gameWindowsCanvas->GetFailedAdUI().Show();
    // Sent on both paths, so it counts entries into the zone and not ads shown.
    _analyticsService->SendEvent("Entered_Map_PortalOffer", mapName, "");
}

void MapPortalOfferSpot::GetReward() {
    // The offer is shut before the map is cleaned up, so a further trigger entry returns at once.
    _offerEnabled = false;
    _collider->SetEnabled(false);
    _sideWindowService->CloseCurrentWindow();
    _mapCleanupService->Cleanup();
    _persistentDataService->SetLoadedData(false);
    // The map type must have an entry in the static data, because the result is dereferenced at
    // once.
    _gameStateMachine->Enter<Infrastructure::LoadSceneState, std::string>(
        _staticDataService->MapsStaticData().GetMapData(_mapType)->SceneName);
}

} // namespace Code::Logic
