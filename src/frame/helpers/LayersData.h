#pragma once

#include "engine/scene/Layers.h"

namespace Code::StaticData {

/// The physics layers. "Settings/Layers" holds the same names at the same indices.
enum class LayerType {
    Default = 0,
    TransparentFX = 1,
    IgnoreRaycast = 2,
    Water = 4,
    UI,
    Player,
    Empty_7,
    GWK_FPWeapon,
    GWK_Pickup,
    GWK_Player,
    GWK_NonPlayerCharacter,
    CameraControl,
    WorldUI,
    Ground,
    Door,
    Car,
    Environment,
    Building,
    Road,
    CarBot,
    Obstacle,
    Interior,
    Character,
    VehicleBody,
    BotVehicleBody,
    Hittable,
    Vehicle,
    CraneHookPreview,
};

/// Layer indices and masks. Mind the names: `LayerMaskBy…` gives an index and `LayerBy…` a mask.
struct LayersData {
    static constexpr int LayerMaskByType(LayerType type) { return static_cast<int>(type); }
    /// -1 when no layer has that name.
    static int LayerMaskByName(const engine::LayerTable& layers, std::string_view name) { return layers.IndexOf(name); }

    static constexpr engine::LayerMask LayerByType(LayerType type) {
        return engine::LayerMask::Of(LayerMaskByType(type));
    }

    static constexpr engine::LayerMask LayerByTypes(std::initializer_list<LayerType> types) {
        engine::LayerMask mask;
        for (const LayerType type : types)
            mask = mask | LayerByType(type);
        return mask;
    }

    /// What things stand and lie on: the ground, houses and other solid scenery.
    static constexpr engine::LayerMask SolidLayers() {
        return LayerByTypes({LayerType::Ground, LayerType::Building, LayerType::Environment});
    }
};

} // namespace Code::StaticData
