#pragma once

#include "player/kit/utils/SharedSettings.h"

namespace engine {
struct Material;
struct RaycastHit;
struct TerrainLayer;
} // namespace engine

namespace Gunwright {

/// Names the surface of a collider whose look does not tell.
class CustomSurface final : public engine::Component {
public:
    const std::string& SurfaceName() const { return _surfaceName; }

    void Describe(engine::Fields& fields) override;

private:
    std::string _surfaceName;
};

/// What is drawn at the point of a hit; null where that cannot be told.
struct RaycastHitExtensions {
    static engine::Asset<engine::Material> GetMaterial(const engine::RaycastHit& hit);
    /// The layer that makes up more than half of the ground there.
    static engine::Asset<engine::TerrainLayer> GetTerrainTexture(const engine::RaycastHit& hit);
};

/// Names surfaces by their material, their terrain layer or their `CustomSurface`, in that order.
class SurfaceDetector final : public SharedSettings<SurfaceDetector> {
public:
    static constexpr std::string_view UNKNOWN = "UNKNOWN";

    explicit SurfaceDetector(engine::Engine& engine);

    std::string GetSurface(const engine::RaycastHit& hit) const;
    std::string GetSurface(const engine::Asset<engine::Material>& material) const { return NameOf(material); }
    std::string GetSurface(const engine::Asset<engine::TerrainLayer>& texture) const { return NameOf(texture); }

    std::optional<std::string> TryGetSurface(const auto& thing) const {
        std::string name = GetSurface(thing);
        return name == UNKNOWN ? std::nullopt : std::optional(std::move(name));
    }

    const std::vector<std::string>& AllNames() const { return _names; }
    /// Whether its data was found.
    bool IsValid() const { return _isValid; }

    void Describe(engine::Fields& fields);

private:
    std::string NameOf(const engine::Asset<void>& asset) const;

    std::vector<std::string> _names;
    /// Materials and terrain layers, by identity.
    std::unordered_map<engine::Asset<void>, std::string> _surfaces;
    bool _isValid;
};

} // namespace Gunwright
