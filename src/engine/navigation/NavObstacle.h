#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A box, given by "center" and "size", that agents steer round. It does not change the mesh or any path.
class NavObstacle final : public EngineComponent {
public:
    void Describe(Fields& fields) override;

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 _center;
    Vec3 _size{1};
};

} // namespace engine
