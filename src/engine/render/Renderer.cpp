/*
 * Keeps a renderer's shared materials and its own copies of them, and lists it with `Rendering`
 * while it is enabled. A change of material marks it as changing and moves it from the batched
 * list to the other.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Rendering.h"
#include "engine/scene/Fields.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<Asset<Material>> materials) {
    std::erase(materials, nullptr);
    _sharedMaterials = std::move(materials);
    _instances.clear();
    // While disabled it is in no list, so materials set before it is enabled do not cost it its
    // place in a batch.
    if (IsActiveAndEnabled())
        LeaveBatch();
}

void Renderer::SetSharedMaterial(Asset<Material> first) {
    std::vector<Asset<Material>> materials = _sharedMaterials;
    // Makes sure of a first slot to replace; any further slots keep their materials.
    materials.resize(std::max<std::size_t>(materials.size(), 1));
    materials.front() = std::move(first);
    SetSharedMaterials(std::move(materials));
}

void Renderer::FillSharedMaterials(const Asset<Material>& everySlot) {
    SetSharedMaterials(std::vector(std::max<std::size_t>(_sharedMaterials.size(), 1), everySlot));
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials() {
    if (_instances.empty()) {
        for (const Asset<Material>& shared : _sharedMaterials)
            _instances.push_back(std::make_shared<Material>(*shared));
        // The caller may change the copies at any time without a word, so the renderer leaves as
        // soon as they are handed out.
        LeaveBatch();
    }
    return _instances;
}

const Material& Renderer::DrawnMaterial(std::size_t slot) const {
    static constexpr Material Plain;
    if (_sharedMaterials.empty())
        return Plain;
    // With two materials, slot 3 is drawn with the one in slot 1.
    slot = std::min(slot, _sharedMaterials.size() - 1);
    return _instances.empty() ? *_sharedMaterials[slot] : *_instances[slot];
}

void Renderer::Describe(Fields& fields) {
    if (const Node* material = fields.Take("material"))
        FillSharedMaterials(material->As<Asset<Material>>());
    fields("materials", _sharedMaterials);
}

void Renderer::OnEnable() {
    GetEngine().Get<Rendering>().Add(*this);
}

void Renderer::OnDisable() {
    GetEngine().Get<Rendering>().Remove(*this);
}

void Renderer::LeaveBatch() {
    // The mark is set even when the renderer is in no list, so that the next `OnEnable` finds it.
    // Later calls stop here.
    if (std::exchange(_changes, true) || _listIndex < 0)
        return;
    // The qualified calls only list the renderer anew, without running what a derived class does
    // when it is switched off and on.
    Renderer::OnDisable();
    Renderer::OnEnable();
}

} // namespace engine
