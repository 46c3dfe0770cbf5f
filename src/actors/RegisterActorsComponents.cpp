/*
 * Makes the actors' component types known to the engine's registry, in one function that a caller
 * runs with the registry to fill. The types are passed as template arguments alone, so nothing is
 * created here and the headers above are what supplies them. Each call takes a group of related
 * types, from bots and traffic to aircraft and machinery.
 */
#include "frame/GameComponents.h"

#include "actors/aircraft/AirResistance.h"
#include "actors/aircraft/Aircraft.h"
#include "actors/aircraft/AirplaneMobileController.h"
#include "actors/aircraft/FallingObject.h"
#include "actors/aircraft/HelicopterMobileController.h"
#include "actors/aircraft/Propeller.h"
#include "actors/aircraft/VehicleDamagable.h"
#include "actors/bots/NpcBotCharacter.h"
#include "actors/bots/body/AnimatorEvents.h"
#include "actors/bots/body/BodyComponents.h"
#include "actors/bots/body/BotAnimators.h"
#include "actors/bots/body/BotCharacterMove.h"
#include "actors/bots/fighters/BotEnemyFollower.h"
#include "actors/bots/fighters/BotGunman.h"
#include "actors/bots/fighters/MeleeAttack.h"
#include "actors/interactions/PlayerInteractor.h"
#include "actors/interactions/VehicleSeat.h"
#include "actors/machinery/CraneObjectPlatform.h"
#include "actors/machinery/MachineryCrane.h"
#include "actors/machinery/MachineryExcavator.h"
#include "actors/machinery/MachineryMiniLoader.h"
#include "actors/machinery/Turntable.h"
#include "actors/navigation/NavMeshSourceTagRoot.h"
#include "actors/routes/RoutePoints.h"
#include "actors/traffic/BotCar.h"
#include "actors/traffic/BotCarDamage.h"
#include "actors/traffic/BotCarMove.h"
#include "actors/vehicles/Car.h"
#include "actors/vehicles/CarTextureSpeedHandler.h"
#include "actors/vehicles/EngineSound.h"
#include "actors/vehicles/WheelVehicle.h"
#include "actors/vehicles/damage/CarDamagable.h"
#include "actors/vehicles/damage/PlayerCarCollisionDetector.h"
#include "engine/scene/Registry.h"

namespace Code {

// The concrete classes are listed, not the bases they share: Helicopter and Airplane are here but
// Aircraft is not, and their mobile controllers are but FlightController is not. A new component
// of this kind needs its header above and its name in one of these calls.
void RegisterActorsComponents(engine::Registry& registry) {
    registry.Add<Logic::NavMeshSourceTagRoot>();
    registry.Add<Logic::NpcBotCharacter, Logic::BotEnemyFollower, Logic::BotGunman, Logic::MeleeAttack>();
    registry.Add<Logic::NpcBotAnimator, Logic::EnemyFollowerAnimator, Logic::EnemyGunmanAnimator>();
    registry.Add<Logic::BotCharacterMove, Logic::AnimatorEvents, Logic::AimIKComponents>();
    registry.Add<Logic::SkinRemover, Logic::CharacterBodyCollider, Logic::SkinnedMeshCollider>();
    registry.Add<Logic::BotCar, Logic::BotCarMove, Logic::PushableCar>();
    registry.Add<Logic::BotVehicleDamagable, Logic::BotCarCollisionDetector>();
    registry.Add<Logic::RoadPoint, Logic::WalkingPoint>();
    registry.Add<Logic::PlayerInteractor, Logic::CarSeat, Logic::HelicopterSeat, Logic::AirplaneSeat>();
    registry.Add<Logic::Car, Axlework::WheelVehicle, Logic::CarTextureSpeedHandler, Logic::EngineSound>();
    // A helicopter takes its controller from its own object unless told otherwise, so these types
    // are meant to sit side by side; the same holds for the airplane below.
    registry.Add<Logic::Helicopter, Logic::HelicopterMobileController, Logic::HelicopterDamagable>();
    registry.Add<Logic::Airplane, Logic::AirplaneMobileController, Logic::PlaneDamagable, Logic::Propeller>();
    // Kept apart from both kinds of aircraft because either can use them: Aircraft itself refers
    // to a FallingObject, and AirResistance works with any FlightController.
    registry.Add<Logic::FallingObject, Logic::AirResistance>();
    registry.Add<Logic::MachineryCrane, Logic::CraneObjectPlatform, Logic::Turntable>();
    registry.Add<Logic::MachineryExcavator, Logic::MachineryMiniLoader>();
    registry.Add<Logic::CarDamagable, Logic::PlayerCarCollisionDetector, Logic::VehicleBodyDetector>();
}

} // namespace Code
