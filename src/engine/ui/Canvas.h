#pragma once

#include "engine/ui/Rect.h"

namespace engine {

class Tween;

/// The root of a tree of rectangles. A screen canvas fills the screen, scaled so that it is at least `ReferenceSize`.
/// A world canvas is centred on its object, and reads the right way round from both sides.
class Canvas final : public EngineComponent {
public:
    static inline const Vec2 ReferenceSize{1280, 720};

    bool IsWorld() const { return _world; }
    /// Screen canvases with a higher order lie on top; within one order, those later in the hierarchy.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    /// In canvas units.
    Vec2 Size() const;
    /// The length of one canvas unit: pixels on the screen, or metres in the world.
    float Scale() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _world = false;
    int _sortOrder = 0;
    Vec2 _worldSize{200, 100};
    float _metresPerUnit = 0.01f;
};

/// Fades and switches off all that is at or below its object.
class CanvasGroup final : public EngineComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Without this, touches go through to what lies beneath.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Describe(Fields& fields) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Cuts what is below its object to its rectangle, for the eye and for the finger.
class Mask final : public EngineComponent {};

namespace tween {
/// `Kill(group)` stops it.
Tween& Fade(CanvasGroup& group, float alpha, float seconds);
} // namespace tween

} // namespace engine
