#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {
class Object;
}

namespace Code::Services {
class IStaticDataService;
}

namespace Code::Infrastructure {

class IAssetProvider;

/// Makes the houses of residential plots.
class IBuildingsFactory {
public:
    virtual ~IBuildingsFactory() = default;

    /// Null for an id that the buildings data lacks.
    virtual engine::Object* CreateBuilding(std::string_view id, engine::Vec3 at, engine::Quat rotation) = 0;
};

/// Takes the templates from the static data.
class BuildingsFactory final : public IBuildingsFactory {
public:
    BuildingsFactory(IAssetProvider& assets, Services::IStaticDataService& staticDataService)
        : _assets(assets), _staticDataService(staticDataService) {}

    engine::Object* CreateBuilding(std::string_view id, engine::Vec3 at, engine::Quat rotation) override;

private:
    IAssetProvider& _assets;
    Services::IStaticDataService& _staticDataService;
};

} // namespace Code::Infrastructure
