/*
 * Works out canvas sizes and scales, and keeps the Ui's list of enabled canvases current.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Ui.h"

namespace engine {

Vec2 Canvas::Size() const {
    return _world ? _worldSize : Vec2(GetEngine().ScreenSize()) / Scale();
}

// The smaller ratio wins, so neither side falls below the reference: 2400 x 1080 pixels give
// min(1.875, 1.5) = 1.5 and a size of 1600 x 720 units.
float Canvas::Scale() const {
    if (_world)
        return _metresPerUnit;
    const Vec2 ratio = Vec2(GetEngine().ScreenSize()) / ReferenceSize;
    return glm::min(ratio.x, ratio.y);
}

void Canvas::Describe(Fields& fields) {
    fields("world", _world);
    fields("order", _sortOrder);
    fields("size", _worldSize);
    fields("metresPerUnit", _metresPerUnit);
}

void Canvas::OnEnable() {
    GetEngine().Get<Ui>()._canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(GetEngine().Get<Ui>()._canvases, this);
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", _interactable);
    fields("blocksRaycasts", _blocksRaycasts);
}

// Goes through SetAlpha, so easing that overshoots is cut to the range 0 to 1.
Tween& tween::Fade(CanvasGroup& group, float alpha, float seconds) {
    return group.GetEngine().GetTweens().To(
        group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha, seconds);
}

} // namespace engine
