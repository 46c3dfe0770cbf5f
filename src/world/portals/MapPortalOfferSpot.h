/*
 * Declares a trigger zone that trades an ad for a change of map, and two portals derived from it.
 * The derived classes add no behaviour, so the target comes from the `_mapType` field and not from
 * the class. Inject passes the services to Construct, which arms the zone; OnTriggerEnter and
 * GetReward then do the work.
 */
#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"
#include "world/maps/MapType.h"

namespace Code::Infrastructure {
class GameStateMachine;
}

namespace Code::Services {
class IAdsService;
class IAnalyticsService;
class IMapCleanupService;
class IPersistentDataService;
class IStaticDataService;
} // namespace Code::Services

namespace Code::UI {
class GameWindowsCanvas;
class ISideWindowService;
} // namespace Code::UI

namespace Code::Logic {

/// A zone that offers whoever walks into it a fresh start on another map, for an ad.
class MapPortalOfferSpot : public engine::Component, public engine::TriggerListener {
public:
    // Keeps the addresses of the services and owns none of them, so they must outlive this
    // component.
    void Construct(Services::IAdsService& adsService, Services::IAnalyticsService& analyticsService,
                   UI::GameWindowsCanvas& gameWindowsCanvas, Infrastructure::GameStateMachine& gameStateMachine,
                   Services::IPersistentDataService& persistentDataService,
                   Services::IStaticDataService& staticDataService, Services::IMapCleanupService& mapCleanupService,
                   UI::ISideWindowService& sideWindowService);

    MapType GetMapType() const { return _mapType; }

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Container& container) override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void GetReward();

    // The service pointers are null until Construct has run.
    Services::IAdsService* _adsService = nullptr;
    Services::IAnalyticsService* _analyticsService = nullptr;
    Infrastructure::GameStateMachine* _gameStateMachine = nullptr;
    Services::IPersistentDataService* _persistentDataService = nullptr;
    Services::IStaticDataService* _staticDataService = nullptr;
    Services::IMapCleanupService* _mapCleanupService = nullptr;
    UI::ISideWindowService* _sideWindowService = nullptr;
    engine::Ref<UI::GameWindowsCanvas> _gameWindowsCanvas;
    engine::Ref<engine::Collider> _collider;
    // Described as a required field, so `None` is only the value before the fields are read.
    MapType _mapType = MapType::None;
    // False until Construct sets it, and false again once the reward is given. Only another call
    // to Construct would enable the offer again.
    bool _offerEnabled = false;
};

/// The portal to the airport.
class AirportMapPortalOffer final : public MapPortalOfferSpot {};

/// The portal to the meadow.
class MeadowPortalOffer final : public MapPortalOfferSpot {};

} // namespace Code::Logic
