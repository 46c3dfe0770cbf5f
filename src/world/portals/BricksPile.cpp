/*
 * Keeps no count of its own: how full the pile is follows from which bricks are active.
 */
#include "world/portals/BricksPile.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

bool BricksPile::IsFullShown() const {
    return std::ranges::all_of(_bricks, &engine::Object::ActiveSelf);
}

bool BricksPile::IsFullHidden() const {
    return std::ranges::none_of(_bricks, &engine::Object::ActiveSelf);
}

void BricksPile::Describe(engine::Fields& fields) {
    fields.Required("_bricks", _bricks);
}

void BricksPile::Switch(int count, bool shown) {
    // Bricks already in the wanted state do not use up `count`: hiding 3 when the first 2 are
    // hidden takes the third to the fifth.
    for (engine::Object* brick : _bricks)
        if (brick->ActiveSelf() != shown && count-- > 0)
            brick->SetActive(shown);
}

} // namespace Code::Logic
