/*
 * Declares how placing code colours a ghost. The ghost is handed over first, and green or red can
 * then be asked for as often as needed, since both requests end in one private method that
 * remembers the last skin.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Content.h"

namespace engine {
class Renderer;
struct Material;
} // namespace engine

namespace Code::Logic {

class Building;

// None marks a ghost that has not been coloured yet; no public method asks for it as a colour.
enum class PreviewSkinType { None, Green, Red };

/// Shows by the ghost's colour whether it fits.
class IObjectPreviewSkinHandler {
public:
    virtual ~IObjectPreviewSkinHandler() = default;

    virtual void Cleanup() = 0;
    virtual void SetGreenSkin() = 0;
    virtual void SetPreviewObject(engine::Object& ghost) = 0;
    virtual void SetRedSkin() = 0;
};

/// Swaps all the ghost's materials, and only when the colour changes.
class ObjectPreviewSkinHandler final : public IObjectPreviewSkinHandler {
public:
    explicit ObjectPreviewSkinHandler(engine::Content& content);

    void Cleanup() override;
    void SetGreenSkin() override { SetSkin(PreviewSkinType::Green); }
    void SetPreviewObject(engine::Object& ghost) override;
    void SetRedSkin() override { SetSkin(PreviewSkinType::Red); }

private:
    void SetSkin(PreviewSkinType skin);

    engine::Asset<engine::Material> _green;
    engine::Asset<engine::Material> _red;
    // Null when the ghost has no Building, and then only the renderers change.
    engine::Ref<Building> _building;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    PreviewSkinType _skin = PreviewSkinType::None;
};

} // namespace Code::Logic
