#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Content.h"

namespace engine {

class DrawList;

/// Base of everything that is drawn in the world.
class Renderer : public EngineComponent {
public:
    /// One for each sub-mesh.
    const std::vector<Asset<Material>>& SharedMaterials() const { return _sharedMaterials; }
    /// The first; null when there is none.
    Asset<Material> SharedMaterial() const { return _sharedMaterials.empty() ? nullptr : _sharedMaterials.front(); }
    /// These three drop the renderer's own instances. The last material also serves any further sub-meshes.
    void SetSharedMaterials(std::vector<Asset<Material>> materials);
    void SetSharedMaterial(Asset<Material> first);
    void FillSharedMaterials(const Asset<Material>& everySlot);

    /// This renderer's own copies of its materials, made at the first call. Changes to them show at once.
    const std::vector<std::shared_ptr<Material>>& Materials();
    /// What a sub-mesh is drawn with.
    const Material& DrawnMaterial(std::size_t slot) const;

    /// Around what is drawn, in world space.
    virtual Bounds WorldBounds() const = 0;
    /// Hands over what is to be drawn in this picture.
    virtual void Submit(DrawList& list) const = 0;
    /// Appends the boxes, in the world, that lie inside what it draws opaque and so hide what stands behind them.
    virtual void AddBlocks(std::vector<Block>& blocks) const { (void)blocks; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Takes the renderer out of the static scenery for good, since it has proved to change.
    void LeaveBatch();

private:
    friend class Rendering;

    std::vector<Asset<Material>> _sharedMaterials;
    std::vector<std::shared_ptr<Material>> _instances;
    /// Its place in the list of batched or of unbatched renderers, or -1.
    int _listIndex = -1;
    bool _changes = false;
};

} // namespace engine
