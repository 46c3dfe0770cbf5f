/*
 * Records the base colours of the materials under the object, then paints them red or back. Both
 * skins are worked out from the recorded colours, not from those on screen, so repeating or
 * swapping them loses nothing. `Initialize` has to run first, and `Awake` sees to that.
 */
#include "world/removing/ObjectSelectionSkin.h"

#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "frame/staticdata/ColorStaticData.h"

namespace Code::Logic {

namespace {
constexpr std::string_view BaseColor = "_BaseColor";
}

void ObjectSelectionSkin::Initialize() {
    _parts.clear();
    for (engine::Renderer* renderer : GetObject().GetAllInChildren<engine::Renderer>()) {
        // Sprites and lines are left out, so neither skin touches them.
        if (dynamic_cast<engine::SpriteRenderer*>(renderer) || renderer->GetObject().Get<engine::LineRenderer>())
            continue;
        Part& part = _parts.emplace_back(renderer);
        // Asking for the renderer's own materials would copy them, and copies are not drawn together.
        for (std::size_t slot = 0; slot < renderer->SharedMaterials().size(); ++slot)
            part.colors.push_back(renderer->DrawnMaterial(slot).GetColor(BaseColor));
    }
}

void ObjectSelectionSkin::ChangeSkinToRed() {
    const engine::Color red = StaticData::ColorStaticData::RedSelectionMaterialColor();
    // Translucent parts stay translucent: a collected alpha of 0.4 gives red at 0.4, while 1 gives
    // the red unchanged.
    Tint([red](engine::Color collected) { return collected.a == 1 ? red : red.WithAlpha(collected.a); });
}

void ObjectSelectionSkin::ChangeSkinToDefault() {
    Tint(std::identity());
}

void ObjectSelectionSkin::Tint(const std::function<engine::Color(engine::Color)>& colorFor) {
    for (const auto& [renderer, colors] : _parts) {
        if (!renderer)
            continue;
        const auto& materials = renderer->Materials();
        // The material count may have changed since the colours were collected, so only slots
        // known to both are painted.
        for (std::size_t slot = 0; slot < std::min(materials.size(), colors.size()); ++slot)
            materials[slot]->SetColor(BaseColor, colorFor(colors[slot]));
    }
}

} // namespace Code::Logic
