#pragma once

#include "engine/scene/Object.h"

namespace Code::Logic {

/// One of a map's own houses, and the object that holds its furniture.
struct BuildingsInterior {
    engine::Ref<engine::Object> Building;
    engine::Ref<engine::Object> InteriorHolder;

    engine::Vec3 BuildingPosition() const { return Building->Position(); }
    void Describe(engine::Fields& fields);
};

/// Shows the furniture of the map's own houses only near the player. It looks at one house a frame.
class BuildingsInteriorHandler final : public engine::Component {
public:
    /// With "_execute" set, pairs each of "_buildings" with its "Furniture", once. It runs when the handler wakes.
    void FillDataEditor();

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override { FillDataEditor(); }
    void Update() override;

    std::vector<engine::Ref<engine::Object>> _buildings;
    std::vector<BuildingsInterior> _buildingsInterior;
    engine::Ref<engine::Object> _player;
    float _visibleDistance = 50;
    bool _execute = false;
    std::size_t _index = 0;
};

} // namespace Code::Logic
