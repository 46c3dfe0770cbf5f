#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A box that agents steer round: "center" and "size", or else the `BoxCollider` declared before it. It does not change
/// the mesh or any path.
class NavObstacle final : public EngineComponent {
public:
    void Describe(Fields& fields) override;

private:
    friend class Crowd;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 _center;
    Vec3 _size{1};
    bool _sized = false;
};

} // namespace engine
