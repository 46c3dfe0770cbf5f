/*
 * Keeps an airplane and a helicopter moving for ever by laying small movements over one another.
 * Start gives each craft an endless bob and a coroutine for its larger swings, while Update spins
 * the rotors. Movements that run at the same time drive different objects, so they add up and do
 * not overwrite each other.
 */
#include "world/portals/AirVehiclesPortalOffer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Tweening.h"

namespace Code::Logic {

using engine::Ease;
namespace tween = engine::tween;

namespace {

enum Axis { X, Y, Z };

// Yoyo plays every second round backwards, so a full cycle lasts twice `seconds`: 3.2 s for the
// helicopter and 2.8 s for the airplane.
void Bob(engine::Object& object, float height, float seconds) {
    tween::LocalMoveAxis(object, Y, height, seconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(engine::Tween::Forever, engine::LoopType::Yoyo);
}

} // namespace

void AirVehiclesPortalOffer::Describe(engine::Fields& fields) {
    fields.Required("_planeBase", _planeBase);
    fields.Required("_planeRotation", _planeRotation);
    fields.Required("_planeVertMove", _planeVertMove);
    fields.Required("_planeHorizMove", _planeHorizMove);
    fields("_vertOffsetPlane", _vertOffsetPlane);
    fields("_horizOffsetPlane", _horizOffsetPlane);
    fields("_rotationPlane", _rotationPlane);
    fields.Required("_helicopterVertMove", _helicopterVertMove);
    fields.Required("_helicopterForwardMove", _helicopterForwardMove);
    fields.Required("_helicopterRotation", _helicopterRotation);
    fields.Required("_helicopterRotorMain", _helicopterRotorMain);
    fields.Required("_helicopterRotorBack", _helicopterRotorBack);
    fields("_rotarMainSpeed", _rotarMainSpeed);
    fields("_rotarBackSpeed", _rotarBackSpeed);
    fields("_vertOffsetHelicopter", _vertOffsetHelicopter);
}

void AirVehiclesPortalOffer::Start() {
    constexpr float HelicopterBobSeconds = 1.6f, PlaneBobHeight = 1.5f, PlaneBobSeconds = 1.4f;
    StartRoutine(RockHelicopter());
    Bob(*_helicopterVertMove, _vertOffsetHelicopter, HelicopterBobSeconds);
    StartRoutine(BankAirplane());
    Bob(*_planeBase, PlaneBobHeight, PlaneBobSeconds);
}

void AirVehiclesPortalOffer::Update() {
    // Scaled by the frame time to keep the speed even: at 200 degrees a second, a frame of 0.02 s
    // turns the rotor by 4 degrees.
    _helicopterRotorMain->Rotate({0, _rotarMainSpeed * Time().DeltaTime(), 0});
    _helicopterRotorBack->Rotate({_rotarBackSpeed * Time().DeltaTime(), 0, 0});
}

engine::Routine AirVehiclesPortalOffer::RockHelicopter() {
    constexpr float Reach = 0.5f, Pitch = 5, MoveSeconds = 2, RestSeconds = 4;
    for (bool forward = true;; forward = !forward) {
        tween::LocalMoveAxis(*_helicopterForwardMove, Z, forward ? Reach : 0, MoveSeconds);
        tween::LocalRotate(*_helicopterRotation, {forward ? Pitch : -Pitch, 0, 0}, MoveSeconds);
        // Tweens run on by themselves, so the wait has to cover the movement as well as the rest.
        // A new swing starts every 6 s, when the last one is long over.
        co_await engine::Seconds(MoveSeconds + RestSeconds);
    }
}

engine::Routine AirVehiclesPortalOffer::BankAirplane() {
    constexpr float MoveSeconds = 1.3f, DipSeconds = MoveSeconds / 2, RestSeconds = 1;
    // The sign swaps sides each round: with the default fields, x = 0.6 with a roll of 15 degrees,
    // then x = -0.6 with -15.
    for (float side = 1;; side = -side) {
        tween::LocalMoveAxis(*_planeVertMove, Y, -_vertOffsetPlane, DipSeconds).SetEase(Ease::InOutSine);
        // Both halves drive the same axis, so the second is held back by 0.65 s until the first is
        // done. The craft dips and rises again within the 1.3 s that it takes to cross over.
        tween::LocalMoveAxis(*_planeVertMove, Y, _vertOffsetPlane, DipSeconds)
            .SetEase(Ease::InOutSine)
            .SetDelay(DipSeconds);
        tween::LocalMoveAxis(*_planeHorizMove, X, side * _horizOffsetPlane, MoveSeconds).SetEase(Ease::InOutSine);
        tween::LocalRotate(*_planeRotation, {0, 0, side * _rotationPlane}, MoveSeconds).SetEase(Ease::InOutSine);
        co_await engine::Seconds(MoveSeconds + RestSeconds);
    }
}

} // namespace Code::Logic
