#pragma once

#include "engine/scene/Object.h"

namespace Code::Logic {

/// Places for a bot to wander to. The caller puts them on the ground and checks that they can be reached.
class ITargetPointService {
public:
    virtual ~ITargetPointService() = default;

    /// Some way from the bot; towards the centre when it has strayed too far.
    virtual engine::Vec3 GetTargetPointForCharacter(const engine::Object& botCharacter) const = 0;
    /// Around the centre, wherever the bot is.
    virtual engine::Vec3 GetTargetPointForCharacter(const engine::Object& botCharacter, float offset) const = 0;
};

/// Draws them at random inside a box. It lives with its map, so bots and factories hold it by `Ref`.
class RandomTargetService final : public ITargetPointService, public engine::Referable {
public:
    RandomTargetService(engine::Object& worldCenter, engine::Vec3 extents);

    engine::Vec3 GetTargetPointForCharacter(const engine::Object& botCharacter) const override;
    engine::Vec3 GetTargetPointForCharacter(const engine::Object& botCharacter, float offset) const override;

private:
    /// Each side in [-1, 1], x drawn first.
    engine::Vec3 RandomDirection() const;

    engine::Ref<engine::Object> _worldCenter;
    engine::Rng& _random;
    engine::Vec3 _worldExtents;
    float _maxDistance = 0;
    float _minOffset = 15;
    float _maxOffset = 25;
};

} // namespace Code::Logic
