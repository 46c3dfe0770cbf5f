#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Node;
class Tween;

/// An upright rectangle.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at that fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Area Grown(float by) const { return {min - by, max + by}; }
    Area Moved(Vec2 by) const { return {min + by, max + by}; }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Union(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// Where an object lies in its parent on a canvas, in canvas units with y up. The object's local scale and z rotation
/// apply about the pivot; its local position does not count. An object without a `Rect` fills its parent.
class Rect final : public EngineComponent {
public:
    /// Fractions of the parent.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorsKeepingPlace(Vec2 min, Vec2 max);
    /// A fraction of its own size.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position) { _position = position; }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 size) { _sizeDelta = size; }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return _position - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Of the pivot: pixels on a screen canvas, metres on a world canvas.
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);

    /// The rectangle within its parent's, before scale and rotation.
    Area Within(const Area& parent) const;

    void Describe(Fields& fields) override;

private:
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _position;
    Vec2 _sizeDelta;
};

/// Reads "center", "top", "bottom-left" and so on as fractions of a rectangle.
struct Alignment {
    Vec2 fraction{0.5f};

    void Read(const Node& node);
};

namespace tween {
/// It belongs to the rectangle's object, so `Kill(object)` stops it along with the scale and rotation tweens.
Tween& AnchoredMove(Rect& rect, Vec2 position, float seconds);
} // namespace tween

} // namespace engine
