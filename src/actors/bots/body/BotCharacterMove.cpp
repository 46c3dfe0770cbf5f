/*
 * Moves a bot through its navigation agent but turns the object by hand, since Start() takes
 * rotation away from the agent. While the bot travels, Update() faces it along its velocity. While
 * it stands, RotateToTarget() turns it a step per call, and RotateSlowlyTo() runs a routine to the
 * end of the turn. Setting off stops that routine, so that it does not compete with Update() for
 * the rotation.
 */
#include "actors/bots/body/BotCharacterMove.h"

#include "engine/scene/Tweening.h"

namespace Code::Logic {

using engine::Horizontal;
using engine::LookRotation;
using engine::Vec3;

void BotCharacterMove::MoveAlongPath(const engine::NavPath& path) {
    SetOff();
    Agent().SetPath(path);
}

bool BotCharacterMove::TryMoveTo(Vec3 position) {
    const engine::NavPath path = Agent().CalculatePath(position);
    if (path.IsComplete())
        MoveAlongPath(path);
    return path.IsComplete();
}

void BotCharacterMove::MoveInDirection(Vec3 moveVector) {
    // A bot that counts as stopped would slide there without turning.
    Agent().SetStopped(false);
    // The old path goes first, or the agent would keep steering along it against the given
    // velocity.
    Agent().ResetPath();
    Agent().SetVelocity(moveVector);
}

void BotCharacterMove::RotateToTarget(Vec3 position) {
    constexpr float DegreesPerSecond = 500;
    // The height difference is dropped to keep the bot upright. A frame of 0.02 s turns it by at
    // most 10 degrees.
    TurnTowards(LookRotation(Horizontal(position - GetObject().Position())), DegreesPerSecond);
}

void BotCharacterMove::RotateSlowlyTo(const engine::Object& target) {
    _rotateSlowlyRoutine.Stop();
    // The rotation is worked out once, so the bot ends up facing where the target stood at the
    // call, even if it has moved since.
    _rotateSlowlyRoutine =
        StartRoutine(RotateSlowly(LookRotation(engine::Normalized(target.Position() - GetObject().Position()))));
}

void BotCharacterMove::OnPushed(Vec3 direction, float power) {
    constexpr float ShoveSeconds = 0.3f;
    engine::Object& bot = GetObject();
    // An earlier shove is ended first; otherwise two tweens would both write the position.
    engine::tween::Kill(bot);
    engine::tween::Move(bot, bot.Position() + direction * power, ShoveSeconds).SetEase(engine::Ease::Linear);
}

void BotCharacterMove::Update() {
    constexpr float SlowestTurningSpeed = 0.02f;
    if (!IsStopped() && CurrentSpeed() > SlowestTurningSpeed)
        GetObject().SetRotation(LookRotation(Horizontal(Agent().Velocity())));
}

void BotCharacterMove::SetOff() {
    _rotateSlowlyRoutine.Stop();
    AgentMove::SetOff();
}

void BotCharacterMove::TurnTowards(engine::Quat rotation, float degreesPerSecond) {
    GetObject().SetRotation(
        engine::RotateTowards(GetObject().Rotation(), rotation, degreesPerSecond * Time().DeltaTime()));
}

engine::Routine BotCharacterMove::RotateSlowly(engine::Quat rotation) {
    constexpr float DegreesPerSecond = 600, NearEnoughDegrees = 0.05f, NearEnoughDot = 0.999999f;
    // Either test ends the turn. The dot product is taken without its sign because q and -q are
    // the same rotation; 0.999999 corresponds to about 0.16 degrees, so rounding in the angle
    // cannot keep the loop alive.
    while (engine::AngleBetween(GetObject().Rotation(), rotation) > NearEnoughDegrees &&
           glm::abs(glm::dot(GetObject().Rotation(), rotation)) <= NearEnoughDot) {
        TurnTowards(rotation, DegreesPerSecond);
        co_await engine::NextFrame();
    }
}

} // namespace Code::Logic
