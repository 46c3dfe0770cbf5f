/*
 * Collects resource paths as compile-time strings, so that a factory names a constant instead of
 * repeating a literal. A path is matched to its resource only at run time: when a resource is
 * moved or renamed its string must change too, and the compiler notices no mismatch.
 */
#pragma once

namespace Code::Infrastructure {

/// The resource paths of the templates and materials that no data asset refers to.
struct AssetPath {
    // Being constexpr auto, the paths are plain const char pointers, the type that
    // FXFactory::Create takes.
    static constexpr auto CharacterPath = "PlayerCharacters/PlayerCharacter";
    static constexpr auto ResidentialPlotPath = "Plots/ResidentialPlot";

    static constexpr auto BuildingItemUIPath = "UI/Building/BuildingItem";
    static constexpr auto InventoryItemUIPath = "UI/Inventory/Item";
    static constexpr auto QuestItemUIPath = "UI/Quests/QuestItem";
    static constexpr auto MenuMapItemUIPath = "UI/Menu/SelectMapItem";
    static constexpr auto MenuSaveItemUIPath = "UI/Menu/SelectSaveItem";
    static constexpr auto CrosshairPath = "UI/Crosshair";
    static constexpr auto HealthBarPlayerPath = "UI/HealthBarPlayer";
    static constexpr auto FlyingMoneyEffectPath = "UI/FlyingMoneyEffect";
    static constexpr auto IndicatorUIPath = "UI/IndicatorUI";
    static constexpr auto AdTimerPopupPath = "UI/AdTimerPopup";

    /// Followed by the car's id.
    static constexpr auto CarBotPath = "Bots/Cars/Car_bot_";
    static constexpr auto GreenPreviewMaterialPath = "Materials/GreenPreview";
    static constexpr auto RedPreviewMaterialPath = "Materials/RedPreview";
    static constexpr auto GGunTargetTransformPath = "Prefabs/GGunTarget";
    static constexpr auto HookPreviewPath = "Prefabs/HookPreview";
    // GameFactory requires a CraneObjectPlatform component on the object made from this.
    static constexpr auto CraneObjectPlatformPath = "Prefabs/CranePlatform";

    // FXFactory requires a ParticleSystem on the object made from each of these effect templates;
    // an FX component is optional.
    static constexpr auto BloodSplatFXPath = "FX/BloodSplatDirectional";
    static constexpr auto BulletImpactFXPath = "FX/BulletImpactConcrete";
    // Also the effect that ProjectilesFactory hands to each rocket.
    static constexpr auto ExplosionBigFXPath = "FX/ExplosionSmokeBig_FX";
    static constexpr auto FireVehicleFXPath = "FX/FireSmoke_Vehicle_FX";
    static constexpr auto SmokeBlackFXPath = "FX/SmokeBlack_FX";
};

} // namespace Code::Infrastructure
