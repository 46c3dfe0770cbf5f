#include "frame/GameComponents.h"

#include "actors/interactions/PlayerInteractor.h"
#include "actors/interactions/VehicleSeat.h"
#include "actors/navigation/NavMeshSourceTagRoot.h"
#include "actors/routes/RoutePoints.h"
#include "actors/vehicles/Car.h"
#include "actors/vehicles/CarTextureSpeedHandler.h"
#include "actors/vehicles/EngineSound.h"
#include "actors/vehicles/WheelVehicle.h"
#include "actors/vehicles/damage/CarDamagable.h"
#include "actors/vehicles/damage/PlayerCarCollisionDetector.h"
#include "engine/scene/Registry.h"

namespace Code {

void RegisterActorsComponents(engine::Registry& registry) {
    registry.Add<Logic::NavMeshSourceTagRoot>();
    registry.Add<Logic::RoadPoint>();
    registry.Add<Logic::WalkingPoint>();
    registry.Add<Logic::PlayerInteractor, Logic::CarSeat, Logic::HelicopterSeat, Logic::AirplaneSeat>();
    registry.Add<Logic::Car, Axlework::WheelVehicle, Logic::CarTextureSpeedHandler, Logic::EngineSound>();
    registry.Add<Logic::CarDamagable, Logic::PlayerCarCollisionDetector, Logic::VehicleBodyDetector>();
}

} // namespace Code
