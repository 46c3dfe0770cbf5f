/*
 * Paints a ghost with one of two materials that are loaded once, in the constructor.
 * SetPreviewObject gathers what is to be painted, and SetSkin then repaints it, along with the
 * facing arrows if the ghost is a building.
 */
#include "world/placing/ObjectPreviewSkinHandler.h"

#include "engine/render/effects/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "frame/factories/AssetPath.h"
#include "world/buildings/Building.h"
#include "world/buildings/FacingArrows.h"

namespace Code::Logic {

using Infrastructure::AssetPath;

ObjectPreviewSkinHandler::ObjectPreviewSkinHandler(engine::Content& content)
    : _green(content.Load<engine::Material>(AssetPath::GreenPreviewMaterialPath)),
      _red(content.Load<engine::Material>(AssetPath::RedPreviewMaterialPath)) {}

void ObjectPreviewSkinHandler::Cleanup() {
    _building = nullptr;
    _renderers.clear();
    _skin = PreviewSkinType::None;
}

void ObjectPreviewSkinHandler::SetPreviewObject(engine::Object& ghost) {
    // Going back to None lets the first SetSkin on the new ghost through, even if it asks for the
    // colour that the last ghost ended on.
    Cleanup();
    _building = ghost.Get<Building>();
    // Sprite renderers are left out, so they keep their own materials.
    for (engine::Renderer* renderer : ghost.GetAllInChildren<engine::Renderer>())
        if (!dynamic_cast<engine::SpriteRenderer*>(renderer))
            _renderers.emplace_back(renderer);
}

void ObjectPreviewSkinHandler::SetSkin(PreviewSkinType skin) {
    // Stores the new skin and compares the old one in a single step: Green after Green stops here,
    // Green after Red goes on.
    if (std::exchange(_skin, skin) == skin)
        return;
    const bool green = skin == PreviewSkinType::Green;
    for (engine::Renderer* renderer : _renderers)
        if (renderer)
            renderer->FillSharedMaterials(green ? _green : _red);
    if (_building && green)
        _building->GetFacingArrows().SetGreenColor();
    else if (_building)
        _building->GetFacingArrows().SetRedColor();
}

} // namespace Code::Logic
