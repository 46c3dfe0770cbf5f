/*
 * Flies an aircraft to a point and brings it down, correcting the stick from the way that is left
 * on each pass. `IsHelicopter` picks the controls: a helicopter holds buttons for climbing and
 * descending, while other aircraft use a throttle slider and the stick's vertical axis. `FlyTo`
 * ends in the air and still moving, so `Land` has to follow for a stop.
 */
#include "support/game/Play.h"

#include "actors/aircraft/Aircraft.h"
#include "engine/physics/RigidBody.h"

namespace support {

using Code::Logic::Vehicle;
using engine::Horizontal;
using engine::Vec3;

namespace {

bool IsHelicopter(const Vehicle& aircraft) {
    return aircraft.GetObject().Get<Code::Logic::Helicopter>();
}

} // namespace

void Play::FlyTo(const Vehicle& aircraft, Vec3 position, Driver::Where where) {
    constexpr float Near = 6, FullStickDegrees = 40, FullStickMetres = 4, SlowestPace = 3, SpareSeconds = 8;
    const engine::Ref body = aircraft.GetObject();
    const auto wayLeft = [&] { return position - body->Position(); };
    const double deadline = GetEngine().Time().RealNow() + glm::length(wayLeft()) / SlowestPace + SpareSeconds;
    const bool helicopter = IsHelicopter(aircraft);
    if (!helicopter)
        Player().SetSlider({"Throttle", where}, 1);
    bool climbing = false;
    // Height is not part of the test, so the flight can end above or below the goal.
    while (glm::length(Horizontal(wayLeft())) > Near) {
        if (GetEngine().Time().RealNow() > deadline)
            throw DriverError(fmt::format("The aircraft is {:.1f} m from its goal", glm::length(wayLeft())), where);
        // For other aircraft `low` stays false, so the button is never touched. A helicopter lets
        // go once it is level with the goal.
        if (const bool low = helicopter && wayLeft().y > 0; std::exchange(climbing, low) != low)
            low ? Player().Hold({"Climb", where}) : Player().Release("Climb");
        const float turn = engine::SignedAngle(Horizontal(body->Forward()), Horizontal(wayLeft()), engine::axis::Up);
        // A turn of 20 degrees gives half stick, and one of 60 gives 1.5, clamped to 1. An
        // aeroplane 2 m too low pulls up by half.
        const engine::Vec2 stick{turn / FullStickDegrees, helicopter ? 1 : wayLeft().y / FullStickMetres};
        Player().Push({"JoystickCanvas/Stick", where}, glm::clamp(stick, -1.0f, 1.0f));
    }
    Player().ReleaseAll();
}

void Play::Land(const Vehicle& aircraft, Driver::Where where) {
    constexpr float GlidingThrottle = 0.08f, Touching = 0.1f, Still = 0.1f;
    constexpr double LongestSeconds = 30;
    const bool helicopter = IsHelicopter(aircraft);
    helicopter ? Player().Hold({"Descend", where}) : Player().SetSlider({"Throttle", where}, GlidingThrottle);
    // Touchdown is judged by world height, so the ground has to lie at about y = 0.
    Player().WaitUntil([&] { return aircraft.GetObject().Position().y < Touching; }, LongestSeconds, "the touchdown",
                       where);
    helicopter ? Player().Release("Descend") : Player().SetSlider({"Throttle", where}, 0);
    Player().WaitUntil([&] { return glm::length(aircraft.Body().Velocity()) < Still; }, LongestSeconds,
                       "the aircraft to stop", where);
}

} // namespace support
