#pragma once

#include "engine/scene/Content.h"
#include "player/weapons/BaseWeapon.h"

namespace engine {
class Renderer;
struct Material;
} // namespace engine

namespace Code::Logic {

/// The gravity gun in the player's hand. It has no trigger: grabbing is its mode service's work.
class GravityGun final : public BaseWeapon {
public:
    /// "Yellow" or "Blue"; any other leaves the gun as it is.
    void SetColor(std::string_view color);

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Renderer> _meshRenderer;
    engine::Asset<engine::Material> _yellowGunMaterial;
    engine::Asset<engine::Material> _blueGunMaterial;
};

} // namespace Code::Logic
