/*
 * Moves the player on foot and turns his view. `WalkTo` and `LookAt` are feedback loops over the
 * `Driver`: each pass measures what is left and sends a stick push or a drag to match. `Bearing`
 * gives both of them their angles. `Teleport` skips the controls and is meant for setting a scene.
 */
#include "support/game/Play.h"

#include "engine/render/Camera.h"
#include "player/camera/PlayerCamera.h"
#include "player/character/PlayerCharacter.h"

namespace support {

using engine::Horizontal;
using engine::Vec2;
using engine::Vec3;

namespace {

/// Yaw to the right and pitch upward, in degrees.
Vec2 Bearing(Vec3 direction) {
    // Straight along +x gives (90, 0), and (0, 1, 1) gives yaw 0 and pitch 45.
    return glm::degrees(
        Vec2{std::atan2(direction.x, direction.z), std::atan2(direction.y, glm::length(Horizontal(direction)))});
}

} // namespace

Gunwright::PlayerCharacter& Play::Hero() {
    return *engine::Ref(GetScene().FindFirst<Gunwright::PlayerCharacter>());
}

Vec3 Play::HeroPosition() {
    return Hero().GetObject().Position();
}

Code::Logic::PlayerCamera& Play::HeroCamera() {
    return engine::Ref(engine::Camera::Main(GetEngine()))->GetObject().Require<Code::Logic::PlayerCamera>();
}

void Play::Teleport(Vec3 position, float heading) {
    constexpr int FramesToSettle = 6;
    engine::Object& body = Hero().GetObject();
    body.SetPositionAndRotation(position, engine::Euler(0, heading, 0));
    HeroCamera().ChangeCameraViewToPlayer(body);
    Player().Step(FramesToSettle);
}

void Play::WalkTo(Vec3 position, const std::function<bool()>& until, Driver::Where where) {
    constexpr float Near = 0.2f, SlowingDistance = 1.5f, GentlestPush = 0.3f;
    constexpr float SlowestPace = 2, SpareSeconds = 2;
    constexpr int FramesToStop = 3;
    const engine::Ref body = Hero().GetObject();
    const auto wayLeft = [&] { return Horizontal(position - body->Position()); };
    // Ten metres allow 10 / 2 + 2 = 7 seconds.
    const double deadline = GetEngine().Time().RealNow() + glm::length(wayLeft()) / SlowestPace + SpareSeconds;
    bool pushed = false;
    // His object goes inactive when he gets into a vehicle, so that counts as an arrival and not
    // as being stuck.
    while (glm::length(wayLeft()) > Near && body->ActiveSelf() && !(until && until())) {
        if (GetEngine().Time().RealNow() > deadline)
            throw DriverError(fmt::format("The player is stuck {:.1f} m from his goal", glm::length(wayLeft())), where);
        const float heading = Bearing(HeroCamera().GetObject().Forward()).x;
        // The stick works relative to the view, so the way is turned back by the camera's yaw.
        // With the camera facing +x and the goal 3 m off along +x, it becomes (0, 0, 3), which is
        // stick straight forward.
        const Vec3 way = engine::Euler(0, -heading, 0) * wayLeft();
        // From 1.5 m on he slows to avoid overshooting: 0.75 m left gives half a push. At 0.3 m
        // the result of 0.2 is raised to 0.3, so that he still gets there.
        const float push = glm::clamp(glm::length(way) / SlowingDistance, GentlestPush, 1.0f);
        Player().Push({"JoystickCanvas/Stick", where}, engine::Normalized(Vec2{way.x, way.z}) * push);
        pushed = true;
    }
    if (pushed)
        Player().Release("JoystickCanvas/Stick");
    Player().Step(FramesToStop);
}

// The camera orbits as it turns, so each drag leaves a little for the next.
void Play::LookAt(Vec3 point) {
    constexpr int MostDrags = 24;
    constexpr float LongestDrag = 250, CloseEnough = 0.25f, DragSeconds = 0.05f;
    const Code::Logic::PlayerCamera& camera = HeroCamera();
    for (int drags = 0; drags < MostDrags; ++drags) {
        const engine::Object& eye = camera.GetObject();
        const Vec3 forward = eye.Forward();
        // The point on the view's axis that is level with the look target. The camera orbits about
        // there, so a bearing from it shifts less during a drag than one from the eye.
        const Vec3 pivot =
            eye.Position() + forward * glm::dot(camera.LookTarget().Position() - eye.Position(), forward);
        const Vec2 wanted = Bearing(point - pivot), now = Bearing(forward);
        // The clamps count downward pitch as positive and `Bearing` counts upward, so they change
        // sign and places: a top of 70 and a bottom of -30 allow -70 to 30.
        const float pitch = glm::clamp(wanted.y, -camera.TopClamp(), -camera.BottomClamp());
        // `DeltaAngle` takes the short way round, so from 170 to -170 degrees is a drag of 20, not
        // -340.
        const Vec2 pixels = Vec2{engine::DeltaAngle(now.x, wanted.x), pitch - now.y} / camera.DegreesPerPixel();
        if (glm::length(pixels) < CloseEnough)
            return;
        Player().DragView(glm::clamp(pixels, -LongestDrag, LongestDrag), DragSeconds);
    }
}

} // namespace support
