/*
 * Adds the world's component types to the registry that the caller passes in. Entries stand in
 * alphabetical order inside their namespace, Logic before UI.
 */
#include "frame/GameComponents.h"

#include "engine/scene/Registry.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingsInteriorHandler.h"
#include "world/buildings/FacingArrows.h"
#include "world/buildings/Interior.h"
#include "world/moving/HookPreview.h"
#include "world/portals/AirVehiclesPortalOffer.h"
#include "world/portals/BotBehaviourPortalOffer.h"
#include "world/portals/BricksPile.h"
#include "world/portals/CraneAnimatedPortalOffer.h"
#include "world/portals/MapPortalOfferSpot.h"
#include "world/property/ResidentialPlot.h"
#include "world/removing/ObjectSelectionSkin.h"
#include "world/rewards/FlyingRewardEffect.h"
#include "world/rewards/RewardEffectService.h"
#include "world/tutorial/ClickTutorial.h"

namespace Code {

void RegisterWorldComponents(engine::Registry& registry) {
    registry.Add<Logic::AirVehiclesPortalOffer>();
    registry.Add<Logic::AirportMapPortalOffer>();
    registry.Add<Logic::BotBehaviourPortalOffer>();
    registry.Add<Logic::BricksPile>();
    registry.Add<Logic::Building>();
    // BuildingsInterior, the pair this handler keeps in a list, is a plain struct and not a
    // component, so it has no entry of its own.
    registry.Add<Logic::BuildingsInteriorHandler>();
    registry.Add<Logic::ClickTutorial>();
    registry.Add<Logic::CraneAnimatedPortalOffer>();
    // Building describes its arrows as a required field of this type.
    registry.Add<Logic::FacingArrows>();
    // LiftPointService calls Require for this type on each crane marker it creates.
    registry.Add<Logic::HookPreview>();
    registry.Add<Logic::Interior>();
    registry.Add<Logic::MapPortalOfferSpot>();
    registry.Add<Logic::MeadowPortalOffer>();
    registry.Add<Logic::ObjectSelectionSkin>();
    registry.Add<Logic::PlotSpawnPoint>();
    registry.Add<Logic::ResidentialPlot>();
    registry.Add<UI::FlyingRewardEffect>();
    registry.Add<UI::OverlayEffectsCanvas>();
}

} // namespace Code
