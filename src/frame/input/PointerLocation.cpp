/*
 * Walks the UI hits at a point and returns the first on the wanted layer, skipping hits on other
 * layers; without a Ui object the answer is null.
 */
#include "frame/input/PointerLocation.h"

#include "engine/ui/Ui.h"

namespace Code::Helpers {

engine::Object* PointerLocation::FirstOn(StaticData::LayerType layer, engine::Vec2 position) const {
    if (const auto* ui = _engine.Find<engine::Ui>())
        for (const engine::UiHit& hit : ui->Raycast(position))
            if (hit.layer == StaticData::LayersData::LayerMaskByType(layer))
                return hit.object;
    return nullptr;
}

} // namespace Code::Helpers
