/*
 * Picks random points for bots, either a step away from the bot or spread around the world's
 * centre. The constructor derives the length of the step and the distance at which a bot is turned
 * back from the size of the world.
 */
#include "actors/routes/RandomTargetService.h"

#include "engine/scene/Engine.h"

namespace Code::Logic {

using engine::Vec3;

RandomTargetService::RandomTargetService(engine::Object& worldCenter, Vec3 extents)
    : _worldCenter(worldCenter), _random(worldCenter.GetEngine().Random()), _worldExtents(extents) {
    constexpr float LargeWorld = 100;
    constexpr float LargeWorldMargin = 51, SmallWorldMargin = 10;
    constexpr float SmallWorldMinOffset = 7, SmallWorldMaxOffset = 15;

    // The shorter side decides. Extents of 150 and 120 give 120, so bots turn back beyond 69 and
    // keep the default offsets; 60 gives a limit of 50 and offsets of 7 to 15.
    const float halfSide = std::min(extents.x, extents.z);
    if (halfSide > LargeWorld) {
        _maxDistance = halfSide - LargeWorldMargin;
    } else {
        _maxDistance = halfSide - SmallWorldMargin;
        _minOffset = SmallWorldMinOffset;
        _maxOffset = SmallWorldMaxOffset;
    }
}

Vec3 RandomTargetService::GetTargetPointForCharacter(const engine::Object& botCharacter) const {
    const Vec3 toCenter = _worldCenter->Position() - botCharacter.Position();
    // Only the way to the centre has unit length. A random (0.5, 0, 0) with an offset of 20 moves
    // the point by 10.
    const Vec3 direction = glm::length(toCenter) > _maxDistance ? engine::Normalized(toCenter) : RandomDirection();
    return botCharacter.Position() + direction * _random.Range(_minOffset, _maxOffset);
}

Vec3 RandomTargetService::GetTargetPointForCharacter(const engine::Object&, float offset) const {
    const Vec3 direction = RandomDirection();
    return _worldCenter->Position() +
           direction * Vec3{_random.Range(offset, _worldExtents.x), 0, _random.Range(offset, _worldExtents.z)};
}

Vec3 RandomTargetService::RandomDirection() const {
    return {_random.Range(-1.0f, 1.0f), 0, _random.Range(-1.0f, 1.0f)};
}

} // namespace Code::Logic
