/*
 * Switches furniture on or off by the player's distance, taking houses in turn from a list that
 * comes from the fields or is filled on waking.
 */
#include "world/buildings/BuildingsInteriorHandler.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

void BuildingsInterior::Describe(engine::Fields& fields) {
    fields.Required("Building", Building);
    fields.Required("InteriorHolder", InteriorHolder);
}

void BuildingsInteriorHandler::FillDataEditor() {
    if (!std::exchange(_execute, false))
        return;
    // An object itself named Furniture becomes both halves of its pair; one without furniture is
    // skipped.
    for (engine::Object* building : _buildings)
        if (engine::Object* furniture = building->Name() == "Furniture" ? building : building->Find("Furniture"))
            _buildingsInterior.push_back({building, furniture});
}

void BuildingsInteriorHandler::Describe(engine::Fields& fields) {
    fields("_buildings", _buildings);
    fields("_buildingsInterior", _buildingsInterior);
    fields.Required("_player", _player);
    fields("_visibleDistance", _visibleDistance);
    fields("_execute", _execute);
}

void BuildingsInteriorHandler::Update() {
    if (_buildingsInterior.empty())
        return;
    // The remainder wraps the turn: with 60 houses, each is looked at once in 60 frames.
    _index %= _buildingsInterior.size();
    const BuildingsInterior& house = _buildingsInterior[_index++];
    house.InteriorHolder->SetActive(glm::distance(house.BuildingPosition(), _player->Position()) <= _visibleDistance);
}

} // namespace Code::Logic
