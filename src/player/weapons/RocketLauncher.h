#pragma once

#include "player/weapons/Firearm.h"

namespace Code::Infrastructure {
class IProjectilesFactory;
}

namespace Code::Logic {

/// Sends a rocket at what is under the crosshair. It never counts as a weapon used: only the explosion tells.
class RocketLauncher final : public Firearm {
public:
    using Firearm::Initialize;
    void Initialize(Infrastructure::IProjectilesFactory& projectilesFactory) {
        _projectilesFactory = &projectilesFactory;
    }

    void Describe(engine::Fields& fields) override;

private:
    void Shoot() override;
    engine::Vec3 GetWorldTargetPosition() const;

    Infrastructure::IProjectilesFactory* _projectilesFactory = nullptr;
    std::vector<engine::Ref<engine::Object>> _projectilePoints;
    std::size_t _currentProjectileIndex = 0;
    /// In the rocket's own unit, `RocketProjectile::SpeedScale` metres a second.
    float _launchSpeed = 80;
};

} // namespace Code::Logic
